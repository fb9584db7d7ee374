/*
 * Measures and places children in a grid of equal cells. ComputeSizes reports the room the grid
 * needs and SetChildren puts each child in its cell inside the given box. Both take their column
 * and row counts from GridShape, except that a vertical Flexible grid is placed with counts taken
 * from the box's height.
 */
#include "engine/ui/GridLayoutGroup.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace engine {

void GridLayoutGroup::GridShape(int count, float width, int& columns, int& rows) const {
    const int fixed = std::max(1, constraintCount);
    if (count <= 0) {
        columns = 0;
        rows = 0;
        return;
    }
    switch (constraint) {
        case Constraint::FixedColumnCount:
            columns = std::min(fixed, count);
            // Rounds up so a part-filled last row counts: 7 children in 3 columns give (7 + 2) / 3
            // = 3 rows.
            rows = (count + fixed - 1) / fixed;
            break;
        case Constraint::FixedRowCount:
            rows = std::min(fixed, count);
            columns = (count + fixed - 1) / fixed;
            break;
        case Constraint::Flexible: {
            const float inner = width - padding.left - padding.right;
            const float step = cellSize.x + spacing.x;
            // n cells have only n - 1 gaps, so one gap is added to the room before dividing: 320
            // inside with cells of 100 and gaps of 10 gives 330 / 110 = 3 columns. The 0.001 keeps
            // an exact fit from being rounded down a column. A step of zero or less cannot be
            // divided by, so everything goes in one row.
            int fit = step > 0.0f ? static_cast<int>(std::floor((inner + spacing.x + 0.001f) / step)) : count;
            fit = std::clamp(fit, 1, count);
            columns = fit;
            rows = (count + fit - 1) / fit;
            break;
        }
    }
}

LayoutSizes GridLayoutGroup::ComputeSizes() {
    const int count = static_cast<int>(LayoutChildren().size());
    const float padX = padding.left + padding.right;
    const float padY = padding.top + padding.bottom;
    auto span = [](int cells, float cell, float gap) {
        return cells > 0 ? static_cast<float>(cells) * cell + static_cast<float>(cells - 1) * gap : 0.0f;
    };
    int columns = 0;
    int rows = 0;
    LayoutSizes sizes;
    if (constraint == Constraint::Flexible) {
        // At least one column; it would like a square-ish grid.
        const int preferredColumns =
            count > 0 ? static_cast<int>(std::ceil(std::sqrt(static_cast<float>(count)))) : 0;
        sizes.min.x = padX + span(std::min(count, 1), cellSize.x, spacing.x);
        sizes.preferred.x = padX + span(preferredColumns, cellSize.x, spacing.x);
        const RectTransform* own = GetComponent<RectTransform>();
        // The height depends on how many columns fit, so it follows the group's current width;
        // without a RectTransform the preferred width stands in.
        GridShape(count, own ? own->Size().x : sizes.preferred.x, columns, rows);
    } else {
        GridShape(count, 0.0f, columns, rows);
        sizes.min.x = sizes.preferred.x = padX + span(columns, cellSize.x, spacing.x);
    }
    sizes.min.y = sizes.preferred.y = padY + span(rows, cellSize.y, spacing.y);
    return sizes;
}

void GridLayoutGroup::SetChildren(const RectF& box) {
    const std::vector<RectTransform*> children = LayoutChildren();
    const int count = static_cast<int>(children.size());
    // Leaving here keeps the clamp below valid (its upper bound is `count`) and the divisions by
    // columns and rows away from zero.
    if (count == 0) {
        return;
    }
    int columns = 0;
    int rows = 0;
    GridShape(count, box.w, columns, rows);
    if (startAxis == Axis::Vertical && constraint == Constraint::Flexible) {
        // Column by column: as many rows as fit the height.
        const float inner = box.h - padding.top - padding.bottom;
        const float step = cellSize.y + spacing.y;
        rows = std::clamp(
            step > 0.0f ? static_cast<int>(std::floor((inner + spacing.y + 0.001f) / step)) : count, 1,
            count);
        columns = (count + rows - 1) / rows;
    }
    const float usedW =
        static_cast<float>(columns) * cellSize.x + static_cast<float>(columns - 1) * spacing.x;
    const float usedH = static_cast<float>(rows) * cellSize.y + static_cast<float>(rows - 1) * spacing.y;
    const float innerW = box.w - padding.left - padding.right;
    const float innerH = box.h - padding.top - padding.bottom;
    // The grid moves as one block: 400 inside, 320 used and a fraction of 0.5 start it 40 past the
    // padding.
    const float startX = padding.left + (innerW - usedW) * AnchorFractionX(childAlignment);
    const float startY = padding.top + (innerH - usedH) * AnchorFractionFromTop(childAlignment);
    for (int i = 0; i < count; ++i) {
        // Child 5 lands in column 2, row 1 with three columns filled horizontally, and in column
        // 1, row 2 with three rows filled vertically.
        const int column = startAxis == Axis::Horizontal ? i % columns : i / rows;
        const int row = startAxis == Axis::Horizontal ? i / columns : i % rows;
        PlaceChild(*children[static_cast<size_t>(i)],
                   {startX + static_cast<float>(column) * (cellSize.x + spacing.x),
                    startY + static_cast<float>(row) * (cellSize.y + spacing.y)},
                   cellSize);
    }
}

}  // namespace engine
