/*
 * Checks how a camera maps between world, screen and viewport points, how the portrait view is
 * letterboxed into a target, and which camera is the main one. Screen points have their origin at
 * the bottom left with y up, and their z is the distance in front of the camera. Most mappings are
 * tested in both directions, so an error in one of them shows.
 */
#include <gtest/gtest.h>

#include "tests/engine/render/RenderTestSupport.h"

using namespace Engine;
using Engine::Testing::RenderTest;

namespace {
class CameraView : public RenderTest {
protected:
    /// A target of another shape that fills the whole output (no letterbox).
    static void UseScreen(float width, float height) {
        Renderer::Use(std::make_unique<NullRenderBackend>(Vector2{width, height}));
        // An aspect of 0 turns the letterbox off, so the view takes the target's own shape.
        Renderer::SetLetterboxAspect(0);
    }
};

void ExpectNear(Vector3 actual, Vector3 expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-3f);
    EXPECT_NEAR(actual.y, expected.y, 1e-3f);
    EXPECT_NEAR(actual.z, expected.z, 1e-3f);
}
}  // namespace

TEST_F(CameraView, MapsThePortraitViewOntoTheScreen) {
    Camera& camera = MakeCamera();  // 540 × 960 pixels, half-height 10: 48 pixels per unit
    EXPECT_EQ(camera.VisibleWorldSize(), (Vector2{11.25f, 20}));
    struct Case {
        Vector3 world, screen;
    };
    // The last row has every part at work: x = 270 + 1 * 48 = 318, y = 480 - 2 * 48 = 384, and z =
    // 5 + 10 = 15 because the camera stands at z = -10.
    const Case cases[] = {
        {{0, 0, 0}, {270, 480, 10}},
        {{0, 10, 0}, {270, 960, 10}},
        {{-5.625f, -10, 0}, {0, 0, 10}},
        {{1, -2, 5}, {318, 384, 15}},
    };
    for (const Case& c : cases) {
        ExpectNear(camera.WorldToScreenPoint(c.world), c.screen);
        ExpectNear(camera.ScreenToWorldPoint(c.screen), c.world);
    }
    ExpectNear(camera.WorldToViewportPoint({5.625f, 10, 0}), {1, 1, 10});
}

TEST_F(CameraView, RoundTripsFromAnyPositionIncludingAShakeOffset) {
    Entity& rig = Entity::Create("Rig");
    rig.GetTransform().SetPosition({3, -1, 0});
    Camera& camera = MakeCamera();
    camera.GetTransform().SetParent(&rig.GetTransform(), false);
    camera.GetTransform().SetLocalPosition({0.25f, -0.1f, -10});  // a shake moves the local position
    const Vector3 points[] = {{0, 0, 0}, {7.5f, 3.25f, 2}, {-20, 40, -3}};
    for (Vector3 world : points) {
        ExpectNear(camera.ScreenToWorldPoint(camera.WorldToScreenPoint(world)), world);
        ExpectNear(camera.ViewportToWorldPoint(camera.WorldToViewportPoint(world)), world);
    }
    // The rig at (3, -1) plus the offset (0.25, -0.1) puts the camera at (3.25, -1.1), so that
    // world point lands at the centre of the screen.
    ExpectNear(camera.WorldToScreenPoint({3.25f, -1.1f, 0}), {270, 480, 10});
}

TEST_F(CameraView, AProjectionHookKeepsThePortraitWidthOnAnyShape) {
    const float portraitWidth = 2 * Camera::DefaultSize * 9.f / 16.f;
    const Vector2 shapes[] = {{1080, 1920}, {1080, 1080}, {1080, 2340}, {1920, 1080}};
    for (Vector2 shape : shapes) {
        SCOPED_TRACE(testing::Message() << shape.x << " x " << shape.y);
        UseScreen(shape.x, shape.y);
        Camera& camera = MakeCamera();
        // The hook returns half the visible height. On a square target that is 5.625 / 1, giving a
        // view of 11.25 by 11.25; a wider target gets a smaller height and the same width.
        camera.SetProjectionHook([portraitWidth](const Camera&, float aspect) { return portraitWidth / 2 / aspect; });
        EXPECT_NEAR(camera.VisibleWorldSize().x, portraitWidth, 1e-4f);
        EXPECT_NEAR(camera.VisibleWorldSize().x / camera.VisibleWorldSize().y, shape.x / shape.y, 1e-4f);
        ExpectNear(camera.ScreenToWorldPoint({shape.x, 0, 10}), {portraitWidth / 2, -camera.EffectiveSize(), 0});
        // Main is the first active camera, so one left over would stay the main camera in the next
        // round.
        DestroyNow(&camera.GetEntity());
    }
}

TEST_F(CameraView, LetterboxesThePortraitViewInsideAnyTarget) {
    Renderer::Use(std::make_unique<NullRenderBackend>(Vector2{1000, 1000}));
    // A 9:16 view 1000 high is 562.5 wide, rounded to 563. Half of the remaining 437 is 218.5, cut
    // to 218 for the left bar.
    EXPECT_EQ(Renderer::ViewRect(), (Rect{218, 0, 563, 1000}));
    EXPECT_EQ(Renderer::ScreenSize(), (Vector2{563, 1000}));
    EXPECT_EQ(Renderer::WindowToScreen({218, 0}), (Vector2{0, 1000})) << "the view's top-left corner";
    // Window points count y downwards and screen points upwards, so the window's bottom row
    // becomes y = 0; x is 500 - 218 = 282.
    EXPECT_EQ(Renderer::WindowToScreen({500, 1000}), (Vector2{282, 0}));
}

TEST_F(CameraView, MainIsTheFirstActiveCamera) {
    EXPECT_EQ(Camera::Main(), nullptr);
    Camera& first = MakeCamera();
    Camera& second = MakeCamera();
    EXPECT_EQ(Camera::Main(), &first);
    first.GetEntity().Activate(false);
    EXPECT_EQ(Camera::Main(), &second);
    DestroyNow(&second.GetEntity());
    // The first camera still exists but is inactive, so it does not take over again.
    EXPECT_EQ(Camera::Main(), nullptr);
}

TEST_F(CameraView, RefusesASizeThatIsNotPositive) {
    Camera& camera = MakeCamera();
    camera.SetSize(0);
    // The refused value changes nothing: the camera keeps the default size it was made with, and
    // the error log names the bad one.
    EXPECT_EQ(camera.Size(), Camera::DefaultSize);
    EXPECT_TRUE(HasLog(ELogLevel::Error, {"size 0"}));
}
