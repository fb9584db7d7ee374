/*
 * Lays children out in a line, treating the two axes separately: along the line their sizes add
 * up, across it each child is handled alone. ComputeSizes reports the group's needs and
 * SetChildren divides a real box; both read a child through ChildAxis, so measuring and placing
 * see the same figures. Positions and sizes for both axes are gathered first, and the children are
 * placed at the end.
 */
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"

#include <algorithm>

#include "engine/scene/GameObject.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"

namespace engine {

namespace {

float Axis(Vec2 v, int axis) {
    return axis == 0 ? v.x : v.y;
}

}  // namespace

// An uncontrolled child reports its current size as both minimum and preferred, so shrinking
// cannot alter it. Force expand still makes it flexible: its slot may grow while the child itself
// does not.
HorizontalOrVerticalLayoutGroup::AxisSizes HorizontalOrVerticalLayoutGroup::ChildAxis(RectTransform& child,
                                                                                      int axis) const {
    AxisSizes sizes;
    if (Controls(axis)) {
        const LayoutSizes own = LayoutRebuilder::Sizes(child);
        sizes = {Axis(own.min, axis), Axis(own.preferred, axis), Axis(own.flexible, axis)};
    } else {
        const float size = Axis(child.Size(), axis);
        sizes = {size, size, 0.0f};
    }
    if (Expands(axis)) {
        sizes.flexible = std::max(sizes.flexible, 1.0f);
    }
    return sizes;
}

// For a horizontal group with children 50 and 80 wide, spacing 10 and padding 5 on each side, the
// width is 50 + 80 + 10 + 10 = 150, while the height comes from the tallest child plus padding.
LayoutSizes HorizontalOrVerticalLayoutGroup::ComputeSizes() {
    const std::vector<RectTransform*> children = LayoutChildren();
    const int mainAxis = vertical_ ? 1 : 0;
    LayoutSizes total;
    float* mins[2] = {&total.min.x, &total.min.y};
    float* prefs[2] = {&total.preferred.x, &total.preferred.y};
    float* flexes[2] = {&total.flexible.x, &total.flexible.y};
    for (int axis = 0; axis < 2; ++axis) {
        const float pad = axis == 0 ? padding.left + padding.right : padding.top + padding.bottom;
        float min = 0.0f;
        float preferred = 0.0f;
        float flexible = 0.0f;
        for (RectTransform* child : children) {
            const AxisSizes s = ChildAxis(*child, axis);
            if (axis == mainAxis) {
                min += s.min;
                preferred += s.preferred;
                flexible += s.flexible;
            } else {
                min = std::max(min, s.min);
                preferred = std::max(preferred, s.preferred);
                flexible = std::max(flexible, s.flexible);
            }
        }
        if (axis == mainAxis && children.size() > 1) {
            const float gaps = spacing * static_cast<float>(children.size() - 1);
            min += gaps;
            preferred += gaps;
        }
        *mins[axis] = min + pad;
        *prefs[axis] = preferred + pad;
        *flexes[axis] = flexible;
    }
    return total;
}

void HorizontalOrVerticalLayoutGroup::SetChildren(const RectF& box) {
    const std::vector<RectTransform*> children = LayoutChildren();
    // `n - 1` below is unsigned and would wrap round for an empty list.
    if (children.empty()) {
        return;
    }
    const int mainAxis = vertical_ ? 1 : 0;
    const int crossAxis = 1 - mainAxis;
    const size_t n = children.size();
    std::vector<Vec2> positions(n);
    std::vector<Vec2> sizes(n);

    // Across: each child on its own, placed by the alignment.
    {
        const float start = crossAxis == 0 ? padding.left : padding.top;
        const float inner =
            (crossAxis == 0 ? box.w - padding.left - padding.right : box.h - padding.top - padding.bottom);
        const float align =
            crossAxis == 0 ? AnchorFractionX(childAlignment) : AnchorFractionFromTop(childAlignment);
        for (size_t i = 0; i < n; ++i) {
            const AxisSizes s = ChildAxis(*children[i], crossAxis);
            float size = s.preferred;
            if (Controls(crossAxis)) {
                // With 100 inside, a child of minimum 20 and preferred 60 gets 60, or the full 100
                // if flexible; with 10 inside it keeps 20 and overflows. The inner max keeps the
                // upper bound from falling below the lower one, which std::clamp requires.
                size = std::clamp(inner, s.min, std::max(s.min, s.flexible > 0.0f ? inner : s.preferred));
            }
            const float pos = start + (inner - size) * align;
            (crossAxis == 0 ? positions[i].x : positions[i].y) = pos;
            (crossAxis == 0 ? sizes[i].x : sizes[i].y) = size;
        }
    }

    // Along: the children one after the other.
    {
        const float start = mainAxis == 0 ? padding.left : padding.top;
        const float inner =
            (mainAxis == 0 ? box.w - padding.left - padding.right : box.h - padding.top - padding.bottom);
        const float align =
            mainAxis == 0 ? AnchorFractionX(childAlignment) : AnchorFractionFromTop(childAlignment);
        std::vector<AxisSizes> axis(n);
        float totalMin = spacing * static_cast<float>(n - 1);
        float totalPreferred = totalMin;
        float totalFlexible = 0.0f;
        for (size_t i = 0; i < n; ++i) {
            axis[i] = ChildAxis(*children[i], mainAxis);
            totalMin += axis[i].min;
            totalPreferred += axis[i].preferred;
            totalFlexible += axis[i].flexible;
        }
        // Between min and preferred when room is short; spare room to the flexible ones.
        float shrink = 1.0f;
        // Children all give up the same share of the way from preferred to minimum: totals of 100
        // and 200 with 150 inside give 0.5. Spacing is in both totals, so it is never squeezed.
        // Equal totals are skipped, as they would divide by zero.
        if (inner < totalPreferred && totalPreferred > totalMin) {
            shrink = std::clamp((inner - totalMin) / (totalPreferred - totalMin), 0.0f, 1.0f);
        }
        const float spare = std::max(0.0f, inner - totalPreferred);
        const bool shareSpare = spare > 0.0f && totalFlexible > 0.0f;
        float used = 0.0f;
        std::vector<float> slot(n);
        std::vector<float> size(n);
        for (size_t i = 0; i < n; ++i) {
            float s = axis[i].min + (axis[i].preferred - axis[i].min) * shrink;
            // A spare 90 between children with flexible 1 and 2 is split 30 and 60. Spare room
            // exists only when nothing had to shrink, so the two adjustments never mix.
            float extra = shareSpare ? spare * axis[i].flexible / totalFlexible : 0.0f;
            size[i] = Controls(mainAxis) ? s + extra : axis[i].preferred;
            slot[i] = s + extra;
            used += slot[i];
        }
        used += spacing * static_cast<float>(n - 1);
        // Shared spare room already fills the box, leaving nothing to align. When the content is
        // too long, the max pins it to the starting padding, so it overflows at the far end.
        float pos = start + (shareSpare ? 0.0f : std::max(0.0f, inner - used) * align);
        for (size_t i = 0; i < n; ++i) {
            // Non-zero only where the slot outgrew the child: a child of 60 in a slot of 100 moves
            // by 20 at a fraction of 0.5.
            const float offset = (slot[i] - size[i]) * align;
            (mainAxis == 0 ? positions[i].x : positions[i].y) = pos + offset;
            (mainAxis == 0 ? sizes[i].x : sizes[i].y) = size[i];
            pos += slot[i] + spacing;
        }
    }

    // Placing waits until both axes are worked out, because ChildAxis reads the current sizes of
    // uncontrolled children.
    for (size_t i = 0; i < n; ++i) {
        PlaceChild(*children[i], positions[i], sizes[i]);
    }
}

}  // namespace engine
