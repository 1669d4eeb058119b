/*
 * Checks the small helpers around the interface: the quality drop on slow frames, the scroll
 * position that centres an item, scale animations, canvas coordinates, and components that adapt a
 * camera, a rectangle, a parent or a drifting cloud. The tests do not depend on one another. Each
 * builds a few entities, by hand or from an inline template, lets frames run where the helper
 * needs them, and compares the result with numbers worked out from the set-up. The headless view
 * is 540 × 960 pixels and the canvas has twice as many units, so one canvas unit is half a pixel.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "engine/core/Entity.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/time/FrameLoop.h"
#include "engine/time/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiRect.h"
// UiRect first: ScrollView.h uses it complete.
#include "engine/ui/ScrollView.h"
#include "game/flow/GameController.h"
#include "game/ui/lobby/LobbyCloud.h"
#include "game/ui/UIExtensions.h"
#include "game/ui/common/CameraAspect.h"
#include "game/ui/common/ParentChanger.h"
#include "game/ui/common/QualityChanger.h"
#include "game/ui/common/SafeAreaFitter.h"
#include "game/ui/common/ScrollViewScrollCalculator.h"
#include "tests/game/ui/UiTest.h"

using Tarvolin::UIExtensions;
using Tarvolin::Testing::UiTest;

namespace {

using UtilitiesTest = UiTest;

// Compares each component within 1e-4, because animated and transformed values carry float
// rounding that an exact comparison would reject.
void ExpectNear(Engine::Vector3 actual, Engine::Vector3 expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-4f);
    EXPECT_NEAR(actual.y, expected.y, 1e-4f);
    EXPECT_NEAR(actual.z, expected.z, 1e-4f);
}

// One run of 40 frames of equal length. The name becomes part of the gtest case name, so it must
// be unique and made of letters and digits.
struct QualityCase {
    const char* name;
    bool withGameController;
    float frameSeconds;
    bool dropsToLow;
};
// gtest finds this by argument-dependent lookup, so it has to stay in the namespace of
// QualityCase. Without it a failure would print the raw bytes of the struct.
void PrintTo(const QualityCase& c, std::ostream* out) { *out << c.name; }

class QualityChangerTest : public UiTest, public ::testing::WithParamInterface<QualityCase> {};

}  // namespace

TEST_P(QualityChangerTest, DropsTheQualityOnlyAfterASustainedLowFrameRateWhileTheGameRuns) {
    const QualityCase& c = GetParam();
    // Without a GameController the quality must stay full however slow the frames are, which the
    // NoGameController case checks.
    if (c.withGameController) Engine::Entity::Create("Game").Add<Tarvolin::Flow::GameController>();
    Engine::Entity& entity = FromJson(R"({"name": "Quality", "components": [
        {"type": "QualityChanger", "lowFPSTriggerValue": 20, "lowFPSDuration": 1, "frameRange": 10}]})");
    // A Ref, because the component removes itself after lowering the quality and the test then
    // asks whether it still exists.
    Engine::Ref<Tarvolin::Utilities::QualityChanger> changer = entity.Find<Tarvolin::Utilities::QualityChanger>();
    // Ticks directly instead of using Frames(), which has a fixed frame length. In the slow case
    // 0.1 s per frame is 10 frames per second, under the trigger of 20, and 40 frames last 4 s:
    // enough to fill the range of 10 frames and then the 1 s duration.
    for (int i = 0; i < 40; ++i) Engine::Tick(c.frameSeconds);
    EXPECT_EQ(Engine::Renderer::Quality(), c.dropsToLow ? Engine::ERenderQuality::Low : Engine::ERenderQuality::Full);
    EXPECT_EQ(static_cast<bool>(changer), !c.dropsToLow) << "it removes itself once it acted";
}

// ZeroLengthFramesAreSkipped passes a frame time of 0, from which no frame rate can be computed;
// such frames must not count as slow ones.
INSTANTIATE_TEST_SUITE_P(Cases, QualityChangerTest,
                         ::testing::Values(QualityCase{"SlowFrames", true, 0.1f, true},
                                           QualityCase{"FastFrames", true, 1.f / 60, false},
                                           QualityCase{"ZeroLengthFramesAreSkipped", true, 0, false},
                                           QualityCase{"NoGameController", false, 0.1f, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(UtilitiesTest, AFastFrameStartsTheLowRateCountAgain) {
    Engine::Entity::Create("Game").Add<Tarvolin::Flow::GameController>();
    (void)FromJson(R"({"name": "Quality", "components": [
        {"type": "QualityChanger", "lowFPSTriggerValue": 20, "lowFPSDuration": 1, "frameRange": 1}]})");
    // Five rounds hold 40 slow frames, 4 s in total and well over the 1 s needed. The quality
    // stays full only if the count starts again after each fast frame instead of adding up across
    // rounds.
    for (int round = 0; round < 5; ++round) {
        for (int i = 0; i < 8; ++i) Engine::Tick(0.1f);  // 0.7 s counted: under the 1 s needed
        // 60 frames per second, above the trigger of 20. With a frameRange of 1 this single frame
        // is enough to end the slow stretch.
        Engine::Tick(1.f / 60);
    }
    EXPECT_EQ(Engine::Renderer::Quality(), Engine::ERenderQuality::Full);
}

namespace {

// The focus is a point in content coordinates, measured from the bottom left corner of the
// content. A negative expectedY can serve as a marker because a normalized position lies between 0
// and 1.
struct FocusCase {
    const char* name;
    Engine::Vector2 focus;
    bool vertical;
    float contentHeight;
    float expectedY;  // negative: the current position stays
};
// Gives failures the case name instead of a byte dump; it must stay next to FocusCase to be found.
void PrintTo(const FocusCase& c, std::ostream* out) { *out << c.name; }

class FocusedScrollPosition : public UiTest, public ::testing::WithParamInterface<FocusCase> {};

}  // namespace

TEST_P(FocusedScrollPosition, CentresTheFocusOnTheAxesThatScrollAndKeepsTheOthers) {
    const FocusCase& c = GetParam();
    Engine::Entity& root = FromJson(R"({"name": "Canvas", "components": [{"type": "Canvas"}], "children": [{
        "name": "Scroll", "components": [{"type": "UiRect", "size": [400, 400]},
                                         {"type": "ScrollView", "content": "Scroll/Content", "horizontal": true}],
        "children": [{"name": "Content", "components": [{"type": "UiRect", "size": [400, 1000]}]}]}]})");
    auto* scroll = root.GetTransform().FindChild("Scroll")->GetEntity().Find<Engine::ScrollView>();
    // Each case sets its own scroll axis and content height over the same template, and the frame
    // after that lets the layout take them in before a position is set.
    scroll->SetVertical(c.vertical);
    scroll->Content()->SetExtraSize({400, c.contentHeight});
    Frames(1);
    // An uneven start, so that an axis that was kept can be told from one that was reset to 0, 0.5
    // or 1.
    scroll->SetNormalizedPosition({0.3f, 0.4f});
    // Read back rather than assumed to be 0.3 and 0.4, since the view decides what it reports for
    // an axis that has no room to scroll.
    Engine::Vector2 before = scroll->NormalizedPosition();
    Engine::Vector2 position =
        Tarvolin::Utilities::ScrollViewScrollCalculator::CalculateFocusedScrollPosition(c.focus, *scroll);
    EXPECT_NEAR(position.y, c.expectedY < 0 ? before.y : c.expectedY, 1e-4f);
    // The content is 400 wide in a view of 400, so nothing can scroll sideways even though the
    // template sets horizontal to true.
    EXPECT_NEAR(position.x, before.x, 1e-4f) << "the content fits across: x stays";
}

// The view is 400 high, so a focus is centred by subtracting 200 and dividing by the scroll range,
// 1000 - 400 = 600. A focus at 700 gives 500 / 600, about 0.83; one at 50 gives -0.25 and clamps
// to 0; one at 990 gives about 1.32 and clamps to 1. Content 300 high fits into the view, so the
// position stays.
INSTANTIATE_TEST_SUITE_P(
    Cases, FocusedScrollPosition,
    ::testing::Values(FocusCase{"Middle", {200, 700}, true, 1000, (700.f - 200) / 600},
                      FocusCase{"NearTheBottomClamps", {200, 50}, true, 1000, 0},
                      FocusCase{"NearTheTopClamps", {200, 990}, true, 1000, 1},
                      FocusCase{"AxisThatDoesNotScroll", {200, 700}, false, 1000, -1},
                      FocusCase{"ContentThatFits", {200, 100}, true, 300, -1}),
    [](const auto& info) { return std::string(info.param.name); });

// The content's pivot is at its top, while the item is anchored 700 above its bottom edge. The
// calculator must measure from the bottom whatever the pivot is, and so reach the same 500 / 600
// as the Middle case above.
TEST_F(UtilitiesTest, AnItemIsFocusedByItsCentreInContentCoordinates) {
    Engine::Entity& root = FromJson(R"({"name": "Canvas", "components": [{"type": "Canvas"}], "children": [{
        "name": "Scroll", "components": [{"type": "UiRect", "size": [400, 400]},
                                         {"type": "ScrollView", "content": "Scroll/Content"}],
        "children": [{"name": "Content", "components": [{"type": "UiRect", "pivot": [0.5, 1], "size": [400, 1000]}],
          "children": [{"name": "Item", "components": [
             {"type": "UiRect", "anchorMin": [0.5, 0], "anchorMax": [0.5, 0], "offset": [0, 700], "size": [100, 100]}]}]}]}]})");
    auto* scroll = root.GetTransform().FindChild("Scroll")->GetEntity().Find<Engine::ScrollView>();
    Frames(1);
    auto* item = Engine::UiRect::Of(root.GetTransform().FindChild("Scroll/Content/Item")->GetEntity());
    Engine::Vector2 position = Tarvolin::Utilities::ScrollViewScrollCalculator::CalculateFocusedScrollPosition(*item, *scroll);
    EXPECT_NEAR(position.y, (700.f - 200) / 600, 1e-3f);
}

TEST_F(UtilitiesTest, ScaleAnimationsOfTheInterfaceRunOnRealTimeAndTheYAppearOnGameTime) {
    Engine::Entity& a = Engine::Entity::Create("Appear");
    Engine::Entity& d = Engine::Entity::Create("Disappear");
    Engine::Entity& y = Engine::Entity::Create("AppearY");
    // Starts inactive and at an unusual scale, to show that appearing activates the entity and
    // grows back to its own scale of 2 rather than to 1.
    a.Activate(false);
    a.GetTransform().SetLocalScale({2, 2, 1});
    int completed = 0;
    UIExtensions::ScaleAppear(a.GetTransform(), 0.2f, [&] { ++completed; });
    UIExtensions::ScaleDisappear(d.GetTransform(), 0.2f, true, [&] { ++completed; });
    UIExtensions::ScaleAppearY(y.GetTransform(), 0.2f, [&] { ++completed; });
    EXPECT_TRUE(a.IsActive()) << "appearing activates";
    // Checked before a frame has run: the start scales are applied inside the calls, so the entity
    // is not seen at full size for a frame. The height-only version starts at a tenth instead of
    // at zero.
    ExpectNear(a.GetTransform().LocalScale(), {0, 0, 0});
    ExpectNear(y.GetTransform().LocalScale(), {1, 0.1f, 1});
    // Separates the two clocks. With game time stopped, 0.3 s of real time finishes the two 0.2 s
    // animations that run on real time and leaves the third at its start.
    Engine::Time::SetTimeScale(0);
    RealSeconds(0.3f);
    ExpectNear(a.GetTransform().LocalScale(), {2, 2, 1});
    ExpectNear(d.GetTransform().LocalScale(), {1, 1, 1});  // reset to its scale, as asked
    // One callback from appearing and one from disappearing; the third animation has not ended.
    EXPECT_EQ(completed, 2);
    EXPECT_LT(y.GetTransform().LocalScale().y, 0.2f) << "paused with the game";
    // Game time runs again, so the waiting animation can finish and bring the count to 3.
    Engine::Time::SetTimeScale(1);
    Seconds(0.3f);
    ExpectNear(y.GetTransform().LocalScale(), {1, 1, 1});
    EXPECT_EQ(completed, 3);
}

// The width of 3 and the depth of 1 must survive: (3, 2, 1) ends as (3, 0, 1).
TEST_F(UtilitiesTest, ScaleDisappearYFlattensOnlyTheHeight) {
    Engine::Entity& e = Engine::Entity::Create("Bar");
    e.GetTransform().SetLocalScale({3, 2, 1});
    UIExtensions::ScaleDisappearY(e.GetTransform(), 0.2f);
    RealSeconds(0.3f);
    ExpectNear(e.GetTransform().LocalScale(), {3, 0, 1});
}

// The canvas measures 1080 × 1920 units with its origin in the centre. Viewport point (1, 0) gives
// (1 - 0.5) * 1080 = 540 and (0 - 0.5) * 1920 = -960. Screen point (540, 960) gives (540 - 270) *
// 2 = 540 and (960 - 480) * 2 = 960.
TEST_F(UtilitiesTest, ViewportAndScreenPointsBecomePositionsFromTheCanvasCentre) {
    auto& canvas = Engine::Entity::Create("Canvas").Add<Engine::Canvas>();
    ExpectNear(UIExtensions::ViewportToCanvasPosition(canvas, {0.5f, 0.5f}), {0, 0, 0});
    ExpectNear(UIExtensions::ViewportToCanvasPosition(canvas, {1, 0}), {540, -960, 0});
    ExpectNear(UIExtensions::ScreenToCanvasPosition(canvas, {540, 960}), {540, 960, 0});
    // A world position has to pass through a camera first, so one is created here, looking at the
    // plane z = 0 from 10 units in front of it.
    Engine::Entity& eye = Engine::Entity::Create("Camera");
    eye.GetTransform().SetPosition({0, 0, -10});
    eye.Add<Engine::Camera>();
    ExpectNear(UIExtensions::WorldToCanvasPosition(canvas, {0, 10, 0}), {0, 960, 0});  // the top edge of the view
}

TEST_F(UtilitiesTest, GetWorldRectSpansTheElementsCorners) {
    Engine::Entity& root = FromJson(R"({"name": "Canvas", "components": [{"type": "Canvas"}], "children": [
        {"name": "Box", "components": [{"type": "UiRect", "offset": [100, 0], "size": [200, 100]}]}]})");
    Frames(1);
    // The offset of 100 units moves the centre 50 pixels to the right, to x = 320. The box is 100
    // × 50 pixels, so its lower left corner is at (270, 455).
    Engine::Rect r = UIExtensions::GetWorldRect(*Engine::UiRect::Of(root.GetTransform().FindChild("Box")->GetEntity()));
    // The canvas's world is the 540 × 960 screen at half a pixel per unit.
    EXPECT_NEAR(r.x, 270 + 50 - 50, 1e-3f);
    EXPECT_NEAR(r.y, 480 - 25, 1e-3f);
    EXPECT_NEAR(r.width, 100, 1e-3f);
    EXPECT_NEAR(r.height, 50, 1e-3f);
}

TEST_F(UtilitiesTest, CameraAspectKeepsTheVisibleWidthOfANineBySixteenView) {
    // In a square view the visible width equals the visible height of 20, so the narrowing by the
    // component can be read directly from the width.
    Engine::Renderer::SetLetterboxAspect(1);  // a square game view
    Engine::Entity& eye = Engine::Entity::Create("Camera");
    auto& camera = eye.Add<Engine::Camera>();
    EXPECT_NEAR(camera.VisibleWorldSize().x, 20, 1e-3f) << "without it a square view is 20 units wide";
    auto& aspect = eye.Add<Tarvolin::Utilities::CameraAspect>();
    // A view of nine by sixteen that is 20 high shows 20 * 9 / 16 = 11.25 units across, and that
    // width must hold in the square view too.
    EXPECT_NEAR(camera.VisibleWorldSize().x, 11.25f, 1e-3f);
    // Disabling the component has to give the camera its own view back.
    aspect.SetEnabled(false);
    EXPECT_NEAR(camera.VisibleWorldSize().x, 20, 1e-3f);
}

TEST_F(UtilitiesTest, SafeAreaFitterFillsTheWholeViewOnADesktop) {
    Engine::Entity& root = FromJson(R"({"name": "Canvas", "components": [{"type": "Canvas"}], "children": [
        {"name": "Safe", "components": [{"type": "UiRect", "size": [0, 0]}, {"type": "SafeAreaFitter"}]}]})");
    // The template gives the rectangle no size of its own; the fitter sets the anchors by the time
    // this frame is over.
    Frames(1);
    auto* rect = Engine::UiRect::Of(root.GetTransform().FindChild("Safe")->GetEntity());
    EXPECT_EQ(rect->AnchorMin(), (Engine::Vector2{0, 0}));
    EXPECT_EQ(rect->AnchorMax(), (Engine::Vector2{1, 1}));
}

TEST_F(UtilitiesTest, ParentChangerKeepsTheEntityInPlaceUnderANewParentAndRestoresIt) {
    Engine::Entity& home = Engine::Entity::Create("Home");
    home.GetTransform().SetPosition({1, 2, 0});
    home.GetTransform().SetLocalScale({2, 2, 1});
    Engine::Entity& item = Engine::Entity::Create("Item", &home.GetTransform());
    // The world position is home plus the scaled local one: 1 + 2 * 1 = 3 and 2 + 2 * 0 = 2, with
    // a world scale of 2.
    item.GetTransform().SetLocalPosition({1, 0, 0});
    Engine::Entity& overlay = Engine::Entity::Create("Overlay");
    overlay.GetTransform().SetLocalScale({0.5f, 0.5f, 1});
    auto& changer = item.Add<Tarvolin::Utilities::ParentChanger>();
    Engine::Ref<Tarvolin::Utilities::ParentChanger> ref = &changer;

    // To look the same under a parent of scale 0.5, the item needs a local scale of 4, since 4 *
    // 0.5 = 2.
    changer.SetNewParent(overlay.GetTransform());
    home.GetTransform().SetPosition({-5, 0, 0});  // what it left behind moves: it stays
    Frames(1);
    EXPECT_EQ(item.GetTransform().Parent(), &overlay.GetTransform());
    ExpectNear(item.GetTransform().Position(), {3, 2, 0});
    ExpectNear(item.GetTransform().LossyScale(), {2, 2, 1});

    // Goes back to the old parent but keeps the world position. Home has moved to (-5, 0) by now,
    // so the local position becomes (4, 1) and not the original (1, 0), while the local scale is 1
    // again.
    changer.SetDefaultParent();
    Frames(1);
    EXPECT_EQ(item.GetTransform().Parent(), &home.GetTransform());
    ExpectNear(item.GetTransform().Position(), {3, 2, 0});
    ExpectNear(item.GetTransform().LocalScale(), {1, 1, 1});
    EXPECT_FALSE(ref) << "removed once home";
}

TEST_F(UtilitiesTest, ALobbyCloudDriftsRightAtItsOwnSpeedAndComesBackOnTheLeft) {
    Engine::Entity& entity = Engine::Entity::Create("Cloud");
    entity.GetTransform().SetLocalPosition({7.9f, 3, 0});
    auto& cloud = entity.Add<Tarvolin::LobbyCloud>();
    // The speed is drawn at random within this range, so the test reads the actual value and
    // builds its expectation from it.
    EXPECT_GE(cloud.CurrentSpeed(), Tarvolin::LobbyCloud::Speed - Tarvolin::LobbyCloud::SpeedRandom);
    EXPECT_LE(cloud.CurrentSpeed(), Tarvolin::LobbyCloud::Speed + Tarvolin::LobbyCloud::SpeedRandom);
    // Starting at 7.9, the cloud crosses the right edge within this second and is moved back by
    // the 16 units subtracted below. The tolerance of 0.02 leaves room for stepping in whole
    // frames.
    Seconds(1);
    float x = entity.GetTransform().LocalPosition().x;
    EXPECT_NEAR(x, 7.9f + cloud.CurrentSpeed() * 1 - 16, 0.02f);
    EXPECT_FLOAT_EQ(entity.GetTransform().LocalPosition().y, 3);
}
