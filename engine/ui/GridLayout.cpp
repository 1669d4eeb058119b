/*
 * Places children in equal cells, filling each row from the left before starting the next one
 * down. ColumnsFor turns the constraint into a column count, from which both Arrange and
 * PreferredSize derive the rows, so placing and measuring agree on the grid. Arrange then aligns
 * the whole block inside the padding, while PreferredSize adds the padding to the block.
 */
#include "engine/ui/GridLayout.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/assets/Fields.h"
#include "engine/ui/UiRect.h"

namespace Engine {

std::span<const std::string_view> EnumNames(EGridConstraint) {
    static constexpr std::string_view names[] = {"Flexible", "FixedColumns", "FixedRows"};
    return names;
}

void GridLayout::SetConstraint(EGridConstraint value, int count) {
    constraint = value;
    constraintCount = std::max(1, count);
}

int GridLayout::ColumnsFor(size_t childCount) const {
    int count = std::max(1, constraintCount);
    switch (constraint) {
        case EGridConstraint::FixedColumns: return count;
        // Rounds up: 7 children in 3 rows take (7 + 2) / 3 = 3 columns. At least 1 is returned
        // even without children, because callers divide by it.
        case EGridConstraint::FixedRows: return std::max(1, int((childCount + size_t(count) - 1) / size_t(count)));
        case EGridConstraint::Flexible: break;
    }
    float step = cellSize.x + spacing.x;
    // The last column needs no spacing after it, so one spacing is added to the width first: 320
    // wide with cells of 100 and spacing 10 gives 330 / 110 = 3 columns. A step of zero or less
    // cannot divide and means one column.
    return step > 0 ? Math::ClampToInt(std::floor((InnerSize().x + spacing.x) / step), 1, std::numeric_limits<int>::max()) : 1;
}

int GridLayout::ColumnCount() const { return ColumnsFor(ArrangedChildren().size()); }

void GridLayout::Arrange() {
    std::vector<UiRect*> children = ArrangedChildren();
    if (children.empty()) return;
    int columns = ColumnsFor(children.size());
    int rows = int((children.size() + size_t(columns) - 1) / size_t(columns));
    Vector2 block{float(columns) * cellSize.x + float(columns - 1) * spacing.x,
                  float(rows) * cellSize.y + float(rows - 1) * spacing.y};
    Rect own = GetRect().LocalRect();
    Vector2 inner = InnerSize();
    Vector2 align = AlignmentFraction(childAlignment);
    // Offsets run down from the top while align.y runs up from the bottom, hence 1 - align.y. A
    // block larger than the space has no slack to share and starts at the padding.
    Vector2 start{padding.left + std::max(0.f, inner.x - block.x) * align.x,
                  padding.top + std::max(0.f, inner.y - block.y) * (1 - align.y)};
    for (size_t i = 0; i < children.size(); ++i) {
        int column = int(i % size_t(columns)), row = int(i / size_t(columns));
        Vector2 offset = start + Vector2{float(column) * (cellSize.x + spacing.x), float(row) * (cellSize.y + spacing.y)};
        PlaceChild(*children[i], own, offset, cellSize);
    }
}

Vector2 GridLayout::PreferredSize() {
    size_t count = ArrangedChildren().size();
    int columns = ColumnsFor(count);
    int rows = int((count + size_t(columns) - 1) / size_t(columns));
    // Counts only columns that hold a child: 2 children under 5 fixed columns measure 2 wide,
    // though Arrange aligns a block of all 5.
    int shownColumns = std::min(columns, int(count));
    Vector2 block{shownColumns > 0 ? float(shownColumns) * cellSize.x + float(shownColumns - 1) * spacing.x : 0,
                  rows > 0 ? float(rows) * cellSize.y + float(rows - 1) * spacing.y : 0};
    return block + Vector2{padding.left + padding.right, padding.top + padding.bottom};
}

void GridLayout::Reflect(Fields& f) {
    LayoutGroup::Reflect(f);
    f.Field("cellSize", cellSize);
    f.Field("spacing", spacing);
    f.Field("constraint", constraint);
    f.Field("constraintCount", constraintCount);
    // Reading fills the field directly, past the clamp in SetConstraint, so the lower bound is
    // applied again here.
    if (f.IsReading() && constraintCount < 1) {
        f.Warning("constraintCount below 1; using 1");
        constraintCount = 1;
    }
}

}  // namespace Engine
