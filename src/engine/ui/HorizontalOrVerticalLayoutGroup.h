#pragma once

#include "engine/ui/LayoutGroup.h"

namespace engine {

// Children in one row (horizontal) or one column (vertical), `spacing` apart, in hierarchy order. Where
// the group controls a child's size along an axis it gives the child its preferred size, shares spare
// room among flexible children (childForceExpand makes every child flexible) and shrinks them towards
// their minimum when room is short; where it does not, the child keeps its own size. Content that does
// not fill the box is placed by childAlignment.
class HorizontalOrVerticalLayoutGroup : public LayoutGroup {
public:
    float spacing = 0.0f;
    bool childControlWidth = false;
    bool childControlHeight = false;
    bool childForceExpandWidth = false;
    bool childForceExpandHeight = false;

    LayoutSizes ComputeSizes() override;
    void SetChildren(const RectF& box) override;

protected:
    explicit HorizontalOrVerticalLayoutGroup(bool vertical) : vertical_(vertical) {}

private:
    // A child's figures along one axis as this group sees them.
    struct AxisSizes {
        float min = 0.0f;
        float preferred = 0.0f;
        float flexible = 0.0f;
    };
    AxisSizes ChildAxis(RectTransform& child, int axis) const;
    bool Controls(int axis) const { return axis == 0 ? childControlWidth : childControlHeight; }
    bool Expands(int axis) const { return axis == 0 ? childForceExpandWidth : childForceExpandHeight; }

    bool vertical_;
};

}  // namespace engine
