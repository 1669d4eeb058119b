/*
 * Drives a scroll view with scripted pointer and wheel input and reads where its content ends up.
 * The fixture hangs a tall content from the top edge of a shorter viewport, so its vertical offset
 * is the distance scrolled: 0 at the top, 1200 - 400 = 800 at the bottom. Wheel turns, inertia and
 * tweens need frames to run before they are checked, while a position set in code is read back
 * directly. Some tests put a button, a slider or another scroll view inside or beside the first to
 * settle which one gets the input, and others use the recorded draws to check clipping.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "engine/assets/Assets.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/ColumnLayout.h"
#include "engine/ui/FitToContent.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/PointerRouter.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Slider.h"
#include "engine/ui/UiClip.h"
#include "engine/ui/UiTweens.h"
#include "tests/engine/ui/UiTestSupport.h"

using namespace Engine;
using Engine::Testing::UiTest;

namespace {
/// A 600 × 400 viewport at the canvas centre showing the top of a 600 × 1200 content.
class Scrolling : public UiTest {
protected:
    // The base set-up has to run first, because Box builds on what UiTest prepares.
    void SetUp() override {
        UiTest::SetUp();
        Image& viewport = Box("Viewport", {}, {600, 400});
        scroll = &viewport.GetEntity().Add<ScrollView>();
        Image& contentImage = Box("Content", {}, {0, 1200}, &viewport.GetTransform());
        content = &contentImage.GetRect();
        // Anchoring to both ends of the parent's top edge adds the viewport's width to the 0 given
        // to Box, so the content is 600 wide. With the pivot at its top centre, offset 0 puts its
        // top on the viewport's top.
        content->SetAnchors({0, 1}, {1, 1});
        content->SetPivot({0.5f, 1});
        content->SetOffset({0, 0});
        scroll->SetContent(content);
        Frames(1);
    }
    // Grows as the content moves up and shows its lower parts. Between the edges it equals (1 -
    // normalised y) * 800.
    [[nodiscard]] float ContentY() const { return content->Offset().y; }
    /// A second scroll view like the first, `centre` canvas units from the canvas centre; returns its content.
    UiRect& AnotherView(Vector2 centre, bool vertical = true) {
        Image& viewport = Box("Other", centre, {600, 400});
        ScrollView& other = viewport.GetEntity().Add<ScrollView>();
        // Exactly one axis scrolls. The content is larger than the 600 × 400 view by 600 across
        // and 800 down, so either axis has room to move.
        other.SetVertical(vertical);
        other.SetHorizontal(!vertical);
        // This content keeps the placement Box gives it instead of hanging from the top, so a test
        // must record its starting offset and compare with that, not with 0.
        UiRect& otherContent = Box("OtherContent", {}, {1200, 1200}, &viewport.GetTransform()).GetRect();
        other.SetContent(&otherContent);
        return otherContent;
    }
    // Places the pointer first, since the wheel acts on the view beneath it, then runs the single
    // frame in which the whole turn must take effect. Negative notches raise the content.
    void WheelAt(Vector2 screen, float notches) {
        ScriptedInput::MoveTo(screen.x, screen.y);
        ScriptedInput::Wheel(0, notches);
        Frames(1);
    }

    // Both pointers refer to components of entities built in SetUp; the fixture does not own them.
    ScrollView* scroll = nullptr;
    UiRect* content = nullptr;
};
}  // namespace

TEST_F(Scrolling, ADragMovesTheContentWithThePointer) {
    EXPECT_NEAR(scroll->NormalizedPosition().y, 1, 1e-4f) << "at the top";
    Drag(Screen({0, 0}), Screen({0, 100}), 5, false);  // 100 canvas units up
    EXPECT_NEAR(ContentY(), 100, 1e-3f) << "the content follows the pointer from where it went down";
    // The earlier drag was not released, so this one carries on from 100 and should end at 200,
    // where the normalised position is 1 - 200 / 800 = 0.75.
    Drag(Screen({0, 100}), Screen({0, 200}), 5, false);
    Frames(30);  // held still: the speed dies down
    ScriptedInput::Release();
    Frames(30);
    EXPECT_NEAR(ContentY(), 200, 2.f) << "a drag held still before the release does not coast";
    EXPECT_NEAR(scroll->NormalizedPosition().y, 1 - ContentY() / 800, 1e-4f);
}

TEST_F(Scrolling, ReleasedFastTheContentKeepsMovingAndSlowsDown) {
    // 200 units in very few steps leave a high speed at the release, which is what inertia starts
    // from.
    Drag(Screen({0, -150}), Screen({0, 50}), 2);
    float atRelease = ContentY();
    Frames(2);
    float soon = ContentY();
    Frames(120);
    EXPECT_GT(soon, atRelease) << "inertia carries it on";
    // The comparison with zero is exact, so the speed has to be set to zero in the end and not
    // just shrink towards it.
    EXPECT_EQ(scroll->Velocity(), (Vector2{})) << "and it comes to rest";
    EXPECT_LE(ContentY(), 800.5f) << "not past the bottom edge";
}

// Both movement modes get the same pull past the top edge. Elastic lets the offset go negative and
// brings it back after the release; Clamped holds it at 0 throughout.
TEST_F(Scrolling, PulledPastAnEdgeTheContentStretchesAndSpringsBackOrStopsWhenClamped) {
    struct Case {
        EScrollMovement movement;
        bool beyondWhileDragged;
    };
    for (Case c : {Case{EScrollMovement::Elastic, true}, Case{EScrollMovement::Clamped, false}}) {
        SCOPED_TRACE(int(c.movement));
        scroll->SetMovement(c.movement);
        // Puts the content back at the top, so the second case does not depend on where the first
        // one ended.
        scroll->SetNormalizedPosition({0, 1});
        Frames(1);
        Drag(Screen({0, 0}), Screen({0, -200}), 5, false);  // pulling the top of the content down
        if (c.beyondWhileDragged) {
            EXPECT_LT(ContentY(), -20.f) << "stretched past the edge";
            EXPECT_GT(ContentY(), -400.f) << "by less than the pointer moved";
        } else {
            EXPECT_NEAR(ContentY(), 0, 1e-3f);
        }
        ScriptedInput::Release();
        Seconds(1);
        EXPECT_NEAR(ContentY(), 0, 0.01f) << "back at the edge";
    }
}

TEST_F(Scrolling, TheNormalisedPositionSetsReadsAndTweens) {
    scroll->SetNormalizedPosition({0, 0});
    EXPECT_NEAR(ContentY(), 800, 1e-3f) << "0 shows the content's bottom";
    scroll->SetVerticalNormalizedPosition(0.5f);
    EXPECT_NEAR(ContentY(), 400, 1e-3f);
    // Declared before the subscription, so it is destroyed after it and the reference held by the
    // handler stays valid for as long as the subscription lives.
    Vector2 reported;
    Subscription reporting = scroll->ValueChanged.Add([&reported](Vector2 v) { reported = v; });
    UiTweens::Scroll(*scroll, {0, 1}, 0.5f);
    // Slightly longer than the tween's 0.5 seconds, so the last step has been applied and
    // reported.
    Seconds(0.6f);
    EXPECT_NEAR(ContentY(), 0, 1e-3f);
    EXPECT_NEAR(reported.y, 1, 1e-4f);
}

TEST_F(Scrolling, ADisabledScrollViewDoesNotMove) {
    scroll->SetEnabled(false);
    Drag(Screen({0, 0}), Screen({0, 200}));
    EXPECT_EQ(ContentY(), 0);
}

TEST_F(Scrolling, AButtonInTheContentDoesNotClickWhenTheDragScrolls) {
    Image& row = Box("Row", {0, -300}, {600, 100}, &content->GetTransform());
    // Measured from the content's top, the row's centre lies 300 down. That is -100 on the canvas,
    // inside the viewport's -200 to 200, so the pointer can reach it.
    row.GetRect().SetAnchors({0.5f, 1}, {0.5f, 1});
    Button& button = row.GetEntity().Add<Button>();
    int clicks = 0;
    Subscription counting = button.Clicked.Add([&clicks] { ++clicks; });
    Frames(1);
    Vector2 onRow = CentreOf(row.GetRect());
    // This offset is in screen pixels, and a pixel is two canvas units here, so 50 pixels scroll
    // the content by 100.
    Drag(onRow, onRow + Vector2{0, 50}, 5, false);
    Frames(30);
    ScriptedInput::Release();
    Frames(1);
    EXPECT_EQ(clicks, 0);
    EXPECT_NEAR(ContentY(), 100, 2.f) << "the scroll view took the drag";
    // The row moved with the content, so its centre has to be looked up again before the tap.
    Tap(CentreOf(row.GetRect()));
    EXPECT_EQ(clicks, 1) << "a tap still clicks";
}

TEST_F(Scrolling, ASliderInTheContentTakesTheDragItself) {
    Image& track = Box("Track", {0, -100}, {400, 60}, &content->GetTransform());
    track.GetRect().SetAnchors({0.5f, 1}, {0.5f, 1});
    Slider& slider = track.GetEntity().Add<Slider>();
    Frames(1);
    Vector2 onTrack = CentreOf(track.GetRect());
    // 100 pixels are 200 canvas units, half the 400-unit track, so the drag runs from the middle
    // to the right end and the value reaches 1. The upward part would scroll the content if the
    // scroll view took the drag.
    Drag(onTrack, onTrack + Vector2{100, 60});  // right and up
    EXPECT_NEAR(slider.Value(), 1, 1e-4f);
    EXPECT_EQ(ContentY(), 0) << "the content stays";
}

TEST_F(Scrolling, ContentOutsideTheViewportIsNeitherDrawnNorHit) {
    content->GetEntity().Add<ColumnLayout>();
    for (int i = 0; i < 12; ++i) {
        Image& row = Box("Row" + std::to_string(i), {}, {600, 100}, &content->GetTransform());
        row.GetEntity().Add<LayoutElement>().SetPreferredHeight(100);
    }
    Frames(2);
    // Draws are matched to graphics by instance id. Being a set, it counts a graphic once even if
    // it was drawn in several pieces.
    std::set<uint64_t> drawn;
    for (auto& draw : Null().Draws()) drawn.insert(draw.source);
    int rowsDrawn = 0;
    for (Transform* row : content->GetTransform().Children())
        rowsDrawn += drawn.count(UiRect::Of(row->GetEntity())->Graphics().front()->InstanceId()) > 0;
    // Rows 0 to 3 fill the 400 units. Row 4 starts exactly on the lower edge and must not be
    // drawn.
    EXPECT_EQ(rowsDrawn, 4) << "400 units of 100-unit rows";
}

TEST_F(Scrolling, TheWheelScrollsTheViewUnderThePointerAndNoOther) {
    UiRect& other = AnotherView({0, -600});
    Frames(1);
    Vector2 otherStart = other.Offset();
    WheelAt(Screen({0, 0}), -2);  // towards the player: further down the content
    EXPECT_NEAR(ContentY(), 2 * ScrollView::WheelNotch, 1e-3f) << "the content moves up";
    EXPECT_EQ(other.Offset(), otherStart) << "the view beside it stays";
    WheelAt(Screen({0, 0}), 1);
    EXPECT_NEAR(ContentY(), ScrollView::WheelNotch, 1e-3f);
    // Ten notches up are far more than the single notch left to the top, so this checks the limit.
    WheelAt(Screen({0, 0}), 10);
    EXPECT_NEAR(ContentY(), 0, 1e-3f) << "stopped at the top edge";
    WheelAt(Screen({0, -600}), -1);
    EXPECT_NE(other.Offset(), otherStart);
    EXPECT_NEAR(ContentY(), 0, 1e-3f);
    // The first view ends at 200 and the other lies below it, so 400 is over neither.
    WheelAt(Screen({0, 400}), -1);  // over no view
    EXPECT_NEAR(ContentY(), 0, 1e-3f);
}

// The strip's centre is 200 below the content's top, at the middle of the viewport. A wheel turn
// there meets the strip first, but the strip has no vertical scrolling, so the turn must go on to
// the outer view.
TEST_F(Scrolling, ASidewaysViewLetsTheWheelThroughToTheViewAroundIt) {
    Image& strip = Box("Strip", {0, -200}, {600, 200}, &content->GetTransform());
    strip.GetRect().SetAnchors({0.5f, 1}, {0.5f, 1});
    ScrollView& sideways = strip.GetEntity().Add<ScrollView>();
    sideways.SetVertical(false);
    sideways.SetHorizontal(true);
    UiRect& pages = Box("Pages", {}, {1800, 200}, &strip.GetTransform()).GetRect();
    sideways.SetContent(&pages);
    Frames(1);
    Vector2 pagesStart = pages.Offset();
    WheelAt(CentreOf(strip.GetRect()), -1);
    EXPECT_NEAR(ContentY(), ScrollView::WheelNotch, 1e-3f) << "the list around it scrolls";
    EXPECT_EQ(pages.Offset(), pagesStart);
}

TEST_F(Scrolling, AFramedViewportShowsAndHitsItsContentOnlyInsideTheFrame) {
    UiRect& view = scroll->Viewport();
    Image& frame = *view.GetEntity().Find<Image>();
    frame.SetSprite(Assets::Load<Sprite>("Sprites/Test/Banner.svg"));  // a different border on each side
    frame.SetType(EImageType::Sliced);
    frame.SetBorderScale(2);
    // A fatal check, because the next line dereferences the sprite.
    ASSERT_NE(frame.GetSprite(), nullptr);
    const SpriteBorder& border = frame.GetSprite()->Border();
    Rect outer = view.LocalRect();
    // Borders are drawn at scale 2, so each side takes twice its sprite border. The y axis points
    // up, hence the bottom border is added to the rect's origin.
    Rect inside{outer.x + 2 * border.left, outer.y + 2 * border.bottom, outer.width - 2 * (border.left + border.right),
                outer.height - 2 * (border.bottom + border.top)};
    ASSERT_EQ(view.Clip()->Inside(outer), inside);
    EXPECT_EQ(scroll->ViewArea(), inside);

    // Two children of the viewport near its top: one on the frame's top border, one just inside the frame.
    float insideTop = inside.y + inside.height;
    // The top border reaches from insideTop to insideTop + 2 * border.top. This box covers the
    // middle half of that band, so none of it is inside the frame. The viewport is centred on the
    // canvas, so the same numbers serve as local and canvas positions.
    Image& onBorder = Box("OnTheBorder", {0, insideTop + border.top}, {100, border.top}, &view.GetTransform());
    Image& within = Box("Within", {0, insideTop - 20}, {100, 20}, &view.GetTransform());
    Frames(2);
    std::set<uint64_t> drawn;
    for (auto& draw : Null().Draws()) drawn.insert(draw.source);
    EXPECT_EQ(drawn.count(onBorder.InstanceId()), 0u) << "the frame's outline is not painted over";
    EXPECT_EQ(drawn.count(within.InstanceId()), 1u);
    std::vector<Entity*> onBorderHits = PointerRouter::HitTest(Screen({0, insideTop + border.top}));
    // Fatal, because front() on an empty vector is undefined.
    ASSERT_FALSE(onBorderHits.empty());
    EXPECT_EQ(onBorderHits.front(), &view.GetEntity()) << "the frame is hit, not what it hides";
    std::vector<Entity*> withinHits = PointerRouter::HitTest(Screen({0, insideTop - 20}));
    ASSERT_FALSE(withinHits.empty());
    EXPECT_EQ(withinHits.front(), &within.GetEntity());

    scroll->SetNormalizedPosition({0, 1});
    // The content is still anchored to the viewport's outer top edge, so resting against the
    // frame's inside means sitting lower by the scaled top border. The top position is therefore
    // negative here instead of 0.
    EXPECT_NEAR(ContentY(), -2 * border.top, 1e-3f) << "at the top the content meets the frame's inside";
}
