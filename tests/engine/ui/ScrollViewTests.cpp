#include <gtest/gtest.h>

#include <set>
#include <string>

#include "engine/ui/Button.h"
#include "engine/ui/ColumnLayout.h"
#include "engine/ui/FitToContent.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Slider.h"
#include "engine/ui/UiTweens.h"
#include "tests/engine/ui/UiTestSupport.h"

using namespace Engine;
using Engine::Testing::UiTest;

namespace {
/// A 600 × 400 viewport at the canvas centre showing the top of a 600 × 1200 content.
class Scrolling : public UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        Image& viewport = Box("Viewport", {}, {600, 400});
        scroll = &viewport.GetEntity().Add<ScrollView>();
        Image& contentImage = Box("Content", {}, {0, 1200}, &viewport.GetTransform());
        content = &contentImage.GetRect();
        content->SetAnchors({0, 1}, {1, 1});
        content->SetPivot({0.5f, 1});
        content->SetOffset({0, 0});
        scroll->SetContent(content);
        Frames(1);
    }
    [[nodiscard]] float ContentY() const { return content->Offset().y; }

    ScrollView* scroll = nullptr;
    UiRect* content = nullptr;
};
}  // namespace

TEST_F(Scrolling, ADragMovesTheContentWithThePointer) {
    EXPECT_NEAR(scroll->NormalizedPosition().y, 1, 1e-4f) << "at the top";
    Drag(Screen({0, 0}), Screen({0, 100}), 5, false);  // 100 canvas units up
    EXPECT_NEAR(ContentY(), 100, 1e-3f) << "the content follows the pointer from where it went down";
    Drag(Screen({0, 100}), Screen({0, 200}), 5, false);
    Frames(30);  // held still: the speed dies down
    ScriptedInput::Release();
    Frames(30);
    EXPECT_NEAR(ContentY(), 200, 2.f) << "a drag held still before the release does not coast";
    EXPECT_NEAR(scroll->NormalizedPosition().y, 1 - ContentY() / 800, 1e-4f);
}

TEST_F(Scrolling, ReleasedFastTheContentKeepsMovingAndSlowsDown) {
    Drag(Screen({0, -150}), Screen({0, 50}), 2);
    float atRelease = ContentY();
    Frames(2);
    float soon = ContentY();
    Frames(120);
    EXPECT_GT(soon, atRelease) << "inertia carries it on";
    EXPECT_EQ(scroll->Velocity(), (Vector2{})) << "and it comes to rest";
    EXPECT_LE(ContentY(), 800.5f) << "not past the bottom edge";
}

TEST_F(Scrolling, PulledPastAnEdgeTheContentStretchesAndSpringsBackOrStopsWhenClamped) {
    struct Case {
        EScrollMovement movement;
        bool beyondWhileDragged;
    };
    for (Case c : {Case{EScrollMovement::Elastic, true}, Case{EScrollMovement::Clamped, false}}) {
        SCOPED_TRACE(int(c.movement));
        scroll->SetMovement(c.movement);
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
    Vector2 reported;
    scroll->ValueChanged.Add([&reported](Vector2 v) { reported = v; });
    UiTweens::Scroll(*scroll, {0, 1}, 0.5f);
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
    row.GetRect().SetAnchors({0.5f, 1}, {0.5f, 1});
    Button& button = row.GetEntity().Add<Button>();
    int clicks = 0;
    button.Clicked.Add([&clicks] { ++clicks; });
    Frames(1);
    Vector2 onRow = CentreOf(row.GetRect());
    Drag(onRow, onRow + Vector2{0, 50}, 5, false);
    Frames(30);
    ScriptedInput::Release();
    Frames(1);
    EXPECT_EQ(clicks, 0);
    EXPECT_NEAR(ContentY(), 100, 2.f) << "the scroll view took the drag";
    Tap(CentreOf(row.GetRect()));
    EXPECT_EQ(clicks, 1) << "a tap still clicks";
}

TEST_F(Scrolling, ASliderInTheContentTakesTheDragItself) {
    Image& track = Box("Track", {0, -100}, {400, 60}, &content->GetTransform());
    track.GetRect().SetAnchors({0.5f, 1}, {0.5f, 1});
    Slider& slider = track.GetEntity().Add<Slider>();
    Frames(1);
    Vector2 onTrack = CentreOf(track.GetRect());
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
    std::set<uint64_t> drawn;
    for (auto& draw : Null().Draws()) drawn.insert(draw.source);
    int rowsDrawn = 0;
    for (Transform* row : content->GetTransform().Children())
        rowsDrawn += drawn.count(UiRect::Of(row->GetEntity())->Graphics().front()->InstanceId()) > 0;
    EXPECT_EQ(rowsDrawn, 4) << "400 units of 100-unit rows";
}
