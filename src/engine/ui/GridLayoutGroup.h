#pragma once

#include "engine/math/Vec2.h"
#include "engine/ui/LayoutGroup.h"

namespace engine {

// Children in cells of one size, filled row by row from the top-left (or column by column with
// startAxis Vertical). The number of columns comes from the box's width (Flexible) or is fixed
// (FixedColumnCount, or derived from FixedRowCount). The grid as a whole is placed by childAlignment.
class GridLayoutGroup : public LayoutGroup {
public:
    enum class Constraint { Flexible, FixedColumnCount, FixedRowCount };
    enum class Axis { Horizontal, Vertical };

    Vec2 cellSize{100.0f, 100.0f};
    Vec2 spacing{0.0f, 0.0f};
    Axis startAxis = Axis::Horizontal;
    Constraint constraint = Constraint::Flexible;
    int constraintCount = 2;

    LayoutSizes ComputeSizes() override;
    void SetChildren(const RectF& box) override;

    // Columns and rows for `count` children in a box `width` wide.
    void GridShape(int count, float width, int& columns, int& rows) const;
};

}  // namespace engine
