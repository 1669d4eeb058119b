/*
 * Checks the hint popup: its text and shadow, the arrow that follows a target, and the looping
 * drag demonstration. Each test starts with a new interface and an open HintScreen, calls its
 * methods, lets frames or seconds pass and reads the popup's child entities by path. Positions are
 * compared either in the world, which for this canvas means screen pixels, or as offsets in canvas
 * units, and OnScreen converts from units to pixels.
 */
#include <gtest/gtest.h>

#include "engine/anim/Animator.h"
#include "engine/core/Entity.h"
#include "engine/render/Camera.h"
#include "engine/time/Time.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiGroup.h"
#include "engine/ui/UiRect.h"
#include "game/ui/HintScreen.h"
#include "game/ui/common/UITrail.h"
#include "tests/game/ui/UiTest.h"

using Tarvolin::UI::HintScreen;

namespace {

class HintScreenTest : public Tarvolin::Testing::UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        ui = &CreateUi();
        hint = ui->ShowPopup<HintScreen>();
        ASSERT_NE(hint, nullptr);
        Frames(1);
    }
    // The path must exist in the popup, as the result is dereferenced unchecked. Inactive parts
    // are found too, which the first test relies on.
    [[nodiscard]] Engine::Entity& Part(std::string_view path) const {
        return hint->GetTransform().FindChild(path)->GetEntity();
    }
    [[nodiscard]] Engine::UiRect& Rect(std::string_view path) const { return *Engine::UiRect::Of(Part(path)); }
    /// The canvas's world is the screen, at 0.5 pixels per canvas unit on the headless view.
    static Engine::Vector2 OnScreen(Engine::Vector2 canvasUnits) { return canvasUnits * 0.5f; }

    Tarvolin::UI::UIController* ui = nullptr;
    HintScreen* hint = nullptr;
};

void ExpectNear(Engine::Vector2 actual, Engine::Vector2 expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-3f);
    EXPECT_NEAR(actual.y, expected.y, 1e-3f);
}

}  // namespace

TEST_F(HintScreenTest, WhenCreatedOnlyTheArrowIsUpAndSetTextShowsTheText) {
    for (std::string_view hidden : {"TextRoot", "Shadow", "PointerRoot/Hand", "Circle"})
        EXPECT_FALSE(Part(hidden).IsActive()) << hidden;
    EXPECT_FALSE(LoggedProblems());
    hint->SetText("Drag a card onto the field");
    EXPECT_TRUE(Part("TextRoot").IsActive());
    EXPECT_EQ(Part("TextRoot/Text").Find<Engine::Text>()->GetText(), "Drag a card onto the field");
    hint->ToggleShadowVisibility(true);
    EXPECT_TRUE(Part("Shadow").IsActive());
}

TEST_F(HintScreenTest, TheArrowFollowsATargetElementEveryFrameShiftedByTheOffset) {
    Engine::Entity& target = FromJson(R"({"name": "Target", "components": [
        {"type": "UiRect", "offset": [100, 200], "size": [50, 50]}]})",
                                      &ui->PopupsLayer()->GetTransform());
    Frames(1);
    hint->SetTarget(target, {0, 60}, 0);
    Frames(1);
    Engine::UiRect& arrow = Rect("Arrow");
    // The offset of 60 canvas units is 60 × 0.5 = 30 pixels here.
    ExpectNear(arrow.WorldPosition().XY(), Engine::UiRect::Of(target)->WorldPosition().XY() + OnScreen({0, 60}));
    EXPECT_FLOAT_EQ(arrow.GetEntity().Find<Engine::UiGroup>()->Opacity(), 1) << "made visible";

    // SetTarget is not called again, so the arrow has to pick up the new place by itself on the
    // next frame.
    Engine::UiRect::Of(target)->SetOffset({-300, -100});
    Frames(1);
    ExpectNear(arrow.WorldPosition().XY(), Engine::UiRect::Of(target)->WorldPosition().XY() + OnScreen({0, 60}));
    hint->ToggleArrowVisibility(false);
    // The arrow is hidden through its group's opacity, and at once, since no frame has run.
    EXPECT_FLOAT_EQ(arrow.GetEntity().Find<Engine::UiGroup>()->Opacity(), 0);
}

TEST_F(HintScreenTest, AWorldTargetIsSeenThroughTheMainCameraAndAnAngleTurnsTheArrow) {
    Engine::Entity& eye = Engine::Entity::Create("Camera");
    eye.GetTransform().SetPosition({0, 0, -10});
    Engine::Camera& camera = eye.Add<Engine::Camera>();
    // This target has no UiRect, so its position is in the game world and must pass through the
    // camera to become a place on the screen.
    Engine::Entity& target = Engine::Entity::Create("Unit");
    target.GetTransform().SetPosition({2, 3, 0});
    hint->SetTarget(target, {0, 0}, 90);
    Frames(1);
    ExpectNear(Rect("Arrow").WorldPosition().XY(), camera.WorldToScreenPoint({2, 3, 0}).XY());
    EXPECT_FLOAT_EQ(Rect("Arrow").GetTransform().Rotation(), 90);
}

TEST_F(HintScreenTest, TheDragDemonstrationLoopsEveryTwoAndAHalfGameSeconds) {
    // The points are fractions of the canvas: 0.25 becomes (0.25 - 0.5) × 1080 = -270 across and
    // (0.25 - 0.5) × 1920 = -480 in height.
    hint->SlidePointer({0.25f, 0.25f}, {0.75f, 0.75f});
    // The canvas is 1080 × 1920 units: the viewport points are a quarter of it either side of the centre.
    const Engine::Vector2 start{-270, -480}, end{270, 480};
    Engine::UiRect& hand = Rect("PointerRoot/Hand");
    Engine::Entity& pointerRoot = Part("PointerRoot");
    auto* trail = Part("PointerRoot/Trail").Find<Tarvolin::UI::UITrail>();
    Frames(1);
    EXPECT_TRUE(Part("Circle").IsActive());
    EXPECT_TRUE(hand.GetEntity().IsActiveInTree());
    ExpectNear(hand.Offset(), start);
    ExpectNear(Rect("Circle").Offset(), start);
    EXPECT_EQ(hand.GetEntity().Find<Engine::Animator>()->CurrentStateName(), "Slide");

    Seconds(1.0f);
    EXPECT_GT(hand.Offset().x, start.x) << "moving between 0.7 s and 1.4 s";
    EXPECT_LT(hand.Offset().x, end.x);
    EXPECT_GE(trail->Points().size(), 2u) << "the trail follows the hand";
    // About 1.5 s in all: the slide ended at 1.4 s and the hiding at 2 s has not come yet.
    Seconds(0.5f);
    ExpectNear(hand.Offset(), end);
    Seconds(0.6f);  // 2.1 s
    EXPECT_FALSE(pointerRoot.IsActive()) << "hidden from 2 s";
    EXPECT_TRUE(trail->Points().empty()) << "and the trail cleared";
    Seconds(0.5f);  // 2.6 s: the second loop
    EXPECT_TRUE(pointerRoot.IsActive());
    // The second loop is only 2.6 - 2.5 = 0.1 s old, and the hand does not leave the start before
    // 0.7 s.
    ExpectNear(hand.Offset(), start);

    // Frames go on while game time stands still, so the hand stays in its wait at the start
    // however many are run.
    Engine::Time::SetTimeScale(0);
    Frames(120);
    ExpectNear(hand.Offset(), start);  // on game time: a paused game holds it
}
