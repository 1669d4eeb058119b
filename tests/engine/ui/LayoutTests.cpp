/*
 * Checks where column, row and grid layouts put their children, and how an element can take its
 * size from them. Each test builds a panel of equal boxes with `Panel`, adds a layout component,
 * and compares the laid out rects after frames have run or a refresh was forced. `ExpectBox`
 * states positions as right and down from the panel's top left corner, so the expected numbers can
 * be worked out from padding, spacing and sizes alone. That corner is fixed at the one of a 400 ×
 * 600 panel in the centre, so position checks hold only while the panel keeps that size.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/ColumnLayout.h"
#include "engine/ui/FitToContent.h"
#include "engine/ui/GridLayout.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/RowLayout.h"
#include "engine/ui/Text.h"
#include "tests/engine/ui/UiTestSupport.h"

using namespace Engine;
using Engine::Testing::UiTest;

namespace {
class Layouts : public UiTest {
protected:
    /// A 400 × 600 panel at the canvas centre with `count` 100 × 50 children.
    Image& Panel(int count) {
        Image& panel = Box("Panel", {}, {400, 600});
        // Children are stored in creation order, which is also their sibling order, so
        // `children[i]` is the i-th box the layout meets.
        for (int i = 0; i < count; ++i) children.push_back(&Box("Child" + std::to_string(i), {}, {100, 50}, &panel.GetTransform()).GetRect());
        return panel;
    }
    /// A child's top-left corner, right and down from the panel's top-left, after the last layout pass.
    [[nodiscard]] Vector2 Offset(const UiRect& child) const {
        const Rect& r = child.LaidOutRect();
        // Local y runs up, so the top edge is y plus height.
        Vector2 topLeft = child.LocalToScreen({r.x, r.y + r.height});
        Vector2 panelTopLeft = Screen({-200, 300});
        // A screen pixel is two canvas units, hence the doubling. The y difference is taken the
        // other way round so that down counts as positive.
        return {(topLeft.x - panelTopLeft.x) * 2, (panelTopLeft.y - topLeft.y) * 2};
    }
    void ExpectBox(const UiRect& child, Vector2 offset, Vector2 size) const {
        Vector2 at = Offset(child);
        EXPECT_NEAR(at.x, offset.x, 1e-2f) << child.GetEntity().Name();
        EXPECT_NEAR(at.y, offset.y, 1e-2f) << child.GetEntity().Name();
        EXPECT_NEAR(child.LaidOutRect().width, size.x, 1e-3f) << child.GetEntity().Name();
        EXPECT_NEAR(child.LaidOutRect().height, size.y, 1e-3f) << child.GetEntity().Name();
    }
    std::vector<UiRect*> children;
};
}  // namespace

TEST_F(Layouts, AColumnStacksChildrenFromTheTopWithPaddingAndSpacing) {
    auto& column = Panel(3).GetEntity().Add<ColumnLayout>();
    column.SetPadding({10, 20, 30, 0});
    column.SetSpacing(5);
    Frames(1);
    // The padding reads left, right, top, bottom: the column starts 10 in and 30 down, and each
    // child follows 50 + 5 = 55 below the one before.
    for (int i = 0; i < 3; ++i) ExpectBox(*children[size_t(i)], {10, 30 + 55.f * float(i)}, {100, 50});

    column.SetChildAlignment(EAlignment::UpperCenter);
    column.SetControlChildWidth(true);
    column.SetExpandWidth(true);
    Frames(1);
    // The width becomes 400 - 10 - 20 = 370. The height stays at 50, because only the width was
    // handed to the column.
    ExpectBox(*children[1], {10, 85}, {370, 50});
}

TEST_F(Layouts, ARowSharesItsSpareRoomWhenItExpandsItsChildren) {
    auto& row = Panel(2).GetEntity().Add<RowLayout>();
    row.SetSpacing(20);
    row.SetChildAlignment(EAlignment::MiddleRight);
    Frames(1);
    // The block is 100 + 20 + 100 = 220 wide, so it starts at 400 - 220 = 180, and (600 - 50) / 2
    // = 275 centres it vertically.
    ExpectBox(*children[0], {180, 275}, {100, 50});  // the block of 220 sits on the right, centred vertically
    ExpectBox(*children[1], {300, 275}, {100, 50});
    row.SetControlChildWidth(true);
    row.SetControlChildHeight(true);
    row.SetExpandWidth(true);
    row.SetExpandHeight(true);
    children[0]->GetEntity().Add<LayoutElement>().SetPreferredWidth(60);
    Frames(1);
    // Preferred widths 60 and 0 (nothing asked for), 20 of spacing: 320 to share.
    Frames(2);
    // The spare 320 is split evenly, 160 each, on top of what each child prefers: 60 + 160 = 220
    // and 0 + 160 = 160. The second starts after the first and the spacing, at 240.
    ExpectBox(*children[0], {0, 0}, {220, 600});
    ExpectBox(*children[1], {240, 0}, {160, 600});
}

TEST_F(Layouts, AGridFillsRowsFromTheTopLeft) {
    auto& grid = Panel(5).GetEntity().Add<GridLayout>();
    grid.SetCellSize({120, 80});
    grid.SetSpacing({10, 10});
    Frames(1);
    // Three cells and two gaps take 380; a fourth would need 510. Child 3 therefore opens the
    // second row, 80 + 10 = 90 down.
    EXPECT_EQ(grid.ColumnCount(), 3) << "as many 120-unit cells as fit 400";
    ExpectBox(*children[3], {0, 90}, {120, 80});
    ExpectBox(*children[4], {130, 90}, {120, 80});
    grid.SetConstraint(EGridConstraint::FixedColumns, 2);
    Frames(1);
    // With two columns, child 4 is the first of the third row, 2 × 90 = 180 down.
    ExpectBox(*children[4], {0, 180}, {120, 80});
}

TEST_F(Layouts, FitToContentSizesTheElementToWhatItsChildrenNeed) {
    Image& panel = Panel(4);
    auto& column = panel.GetEntity().Add<ColumnLayout>();
    column.SetSpacing(10);
    auto& fit = panel.GetEntity().Add<FitToContent>();
    fit.SetFitWidth(true);
    Frames(1);
    // Only the width fit is switched on here, yet the height is checked as well: fitting the
    // height is the default.
    EXPECT_NEAR(panel.GetRect().Width(), 100, 1e-3f) << "children keep their own sizes";
    EXPECT_NEAR(panel.GetRect().Height(), 4 * 50 + 3 * 10, 1e-3f);

    column.SetControlChildWidth(true);
    column.SetExpandWidth(true);
    // Once the column controls widths, the boxes no longer count with their own 100. The text is
    // then the widest request and sets the panel's width, which the boxes are stretched to.
    Text& label = Text::Create(panel.GetTransform(), {10, 50}, "A longer line of text", 40);
    Frames(2);
    EXPECT_GT(panel.GetRect().Width(), 300.f) << "a text asks for its measured width";
    EXPECT_NEAR(panel.GetRect().Width(), label.BlockSize().x, 1.f);
    EXPECT_NEAR(children[0]->Width(), panel.GetRect().Width(), 1e-3f) << "boxes asking nothing take the column's width";
}

TEST_F(Layouts, ALayoutSwitchedOffAfterARefreshLeavesItsChildrenWhereTheyAre) {
    Image& panel = Panel(3);
    auto& column = panel.GetEntity().Add<ColumnLayout>();
    column.SetSpacing(10);
    column.RefreshNow();  // placed at once, before any frame
    // Two children of 50 and two gaps of 10 put the third at 120, with no frame run yet.
    EXPECT_NEAR(Offset(*children[2]).y, 120, 1e-2f);
    column.SetEnabled(false);
    children[0]->SetSize({100, 200});  // would push the others down if the column still ran
    Box("Late", {}, {100, 50}, &panel.GetTransform());
    Frames(2);
    // Both stay where the refresh put them, although the first child is now 200 tall and the panel
    // has gained a child.
    ExpectBox(*children[1], {0, 60}, {100, 50});
    ExpectBox(*children[2], {0, 120}, {100, 50});
}

TEST_F(Layouts, IgnoredAndInactiveChildrenAreLeftOut) {
    Image& panel = Panel(3);
    panel.GetEntity().Add<ColumnLayout>();
    children[0]->GetEntity().Add<LayoutElement>().SetIgnoreLayout(true);
    children[1]->GetEntity().Activate(false);
    Frames(1);
    // Neither of the first two takes up room, so the third child moves to the very top.
    ExpectBox(*children[2], {0, 0}, {100, 50});
    ExpectBox(*children[0], {150, 275}, {100, 50});  // still at its own anchors: the panel's centre
}
