#pragma once
#include <span>
#include <string_view>

#include "engine/ui/LayoutGroup.h"

namespace Engine {

/// How a grid picks its number of columns: as many as fit the width, a fixed count, or enough for a fixed count
/// of rows.
enum class EGridConstraint { Flexible = 0, FixedColumns = 1, FixedRows = 2 };
std::span<const std::string_view> EnumNames(EGridConstraint);

/// Children in cells of one size, row by row from the top-left, `spacing` apart; every child is sized to the cell.
class GridLayout final : public LayoutGroup {
public:
    [[nodiscard]] Vector2 CellSize() const { return cellSize; }
    void SetCellSize(Vector2 value) { cellSize = value; }
    [[nodiscard]] Vector2 Spacing() const { return spacing; }
    void SetSpacing(Vector2 value) { spacing = value; }
    [[nodiscard]] EGridConstraint Constraint() const { return constraint; }
    /// `count` (at least 1) is the columns or rows of a fixed constraint.
    void SetConstraint(EGridConstraint value, int count = 1);
    /// The columns the grid uses for its current children and width.
    [[nodiscard]] int ColumnCount() const;

    void Arrange() override;
    [[nodiscard]] Vector2 PreferredSize() override;
    void Reflect(Fields& fields) override;
    const char* TypeName() const override { return "GridLayout"; }

private:
    [[nodiscard]] int ColumnsFor(size_t childCount) const;

    Vector2 cellSize{100, 100};
    Vector2 spacing{};
    EGridConstraint constraint = EGridConstraint::Flexible;
    int constraintCount = 2;
};

}  // namespace Engine
