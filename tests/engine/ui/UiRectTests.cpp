/*
 * Checks where rects end up: canvas scaling, anchors and pivots, conversion to world and screen
 * points, and canvases drawn through a camera. Expected places are given in canvas units from the
 * canvas centre and turned into screen points by the test helpers. A rect's own offset and size
 * can be read right after they are set, while its laid-out place is checked once a frame has run
 * the layout.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/render/null/NullRenderBackend.h"
#include "engine/ui/UiLayout.h"
#include "tests/engine/ui/UiTestSupport.h"

using namespace Engine;
using Engine::Testing::UiTest;

namespace {
class UiRects : public UiTest {};

// A failure is reported at the lines in here and not at the caller, so `what` has to identify the
// case.
void ExpectNear(Vector2 actual, Vector2 expected, const char* what, float tolerance = 1e-3f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance) << what;
    EXPECT_NEAR(actual.y, expected.y, tolerance) << what;
}
}  // namespace

TEST_F(UiRects, CanvasScaleFollowsTheScreenFromTheReferencePortrait) {
    struct Case {
        Vector2 screen;
        float match;
        float scale;
    };
    const Case cases[] = {
        {{540, 960}, 0.5f, 0.5f},     // the reference shape at half size
        {{1080, 1920}, 0.f, 1.f},
        {{1080, 2400}, 0.f, 1.f},     // a taller phone keeping the reference width
        {{1080, 2400}, 1.f, 1.25f},   // ... or the reference height
        {{1080, 2400}, 0.5f, 1.1180340f},  // halfway, in log space: sqrt(1 · 1.25)
    };
    Renderer::SetLetterboxAspect(0);  // the whole target is the view, whatever its shape
    for (const Case& c : cases) {
        Renderer::Use(std::make_unique<NullRenderBackend>(c.screen));
        canvas->SetScaleByHeight(c.match);
        // The scale is the width ratio to the power (1 - match) times the height ratio to the
        // power match. For 1080 × 2400 these ratios are 1 and 2400 / 1920 = 1.25.
        EXPECT_NEAR(canvas->ScaleFactor(), c.scale, 1e-4f) << c.screen.x << " x " << c.screen.y << ", match " << c.match;
        // The canvas size is the screen in canvas units: at match 1 the tall phone gives 1080 /
        // 1.25 = 864 by 2400 / 1.25 = 1920.
        ExpectNear(canvas->Size(), c.screen / c.scale, "canvas size");
    }
}

TEST_F(UiRects, AnchorsPivotAndExtraSizePlaceTheRectInItsParent) {
    struct Case {
        const char* what;
        Vector2 anchorMin, anchorMax, pivot, position, extraSize;
        Vector2 size, centre;  // canvas units; the centre from the canvas centre
    };
    // The parent is 400 × 200 centred on the canvas: its local rect runs from (-200, -100) to (200, 100).
    const Case cases[] = {
        {"centred point anchors", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {10, 20}, {50, 30}, {50, 30}, {10, 20}},
        {"stretched with a margin", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-40, -20}, {360, 180}, {0, 0}},
        {"top-left corner, pivot at its own top-left", {0, 1}, {0, 1}, {0, 1}, {20, -30}, {100, 40}, {100, 40}, {-130, 50}},
        {"bottom band", {0, 0}, {1, 0}, {0.5f, 0}, {0, 10}, {0, 60}, {400, 60}, {0, -60}},
        {"right half", {0.5f, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}, {200, 200}, {100, 0}},
    };
    Image& parent = Box("Parent", {}, {400, 200});
    for (const Case& c : cases) {
        Image& child = Box(c.what, {}, {}, &parent.GetTransform());
        UiRect& rect = child.GetRect();
        rect.SetAnchors(c.anchorMin, c.anchorMax);
        rect.SetPivot(c.pivot);
        rect.SetOffset(c.position);
        rect.SetExtraSize(c.extraSize);
        ExpectNear(rect.Size(), c.size, c.what);
        // The size above needs no frame, but the laid-out rect does.
        Frames(1);
        ExpectNear(rect.LocalToScreen(rect.LaidOutRect().Center()), Screen(c.centre), c.what);
    }
}

TEST_F(UiRects, WorldCornersAndWorldPositionAreScreenPointsOnAnOverlayCanvas) {
    Image& box = Box("Box", {100, -200}, {80, 40});
    Frames(1);
    Vector3 corners[4];
    box.GetRect().WorldCorners(corners);
    // An 80 × 40 box around (100, -200) reaches 40 to each side and 20 up and down. Corner 0 is
    // the bottom-left and corner 2 the one diagonally opposite.
    ExpectNear(corners[0].XY(), Screen({60, -220}), "bottom-left");
    ExpectNear(corners[2].XY(), Screen({140, -180}), "top-right");

    box.GetRect().SetWorldPosition({Screen({-300, 400}).x, Screen({-300, 400}).y, 0});
    // The offset is right at once, before any layout. The drawn position is checked after the next
    // frame.
    ExpectNear(box.GetRect().Offset(), {-300, 400}, "offset after SetWorldPosition");
    Frames(1);
    ExpectNear(CentreOf(box.GetRect()), Screen({-300, 400}), "drawn where it was put");
}

TEST_F(UiRects, MovingTheTransformMovesTheOffsetAndSurvivesLayout) {
    Image& box = Box("Box", {50, 50}, {80, 40});
    Frames(1);
    Transform& transform = box.GetTransform();
    // The transform moves in canvas units, so (50, 50) + (30, -10) must become the offset (80,
    // 40).
    transform.SetLocalPosition(transform.LocalPosition() + Vector3{30, -10, 0});
    ExpectNear(box.GetRect().Offset(), {80, 40}, "read before the layout pass");
    // A layout pass places the transform from the offset, so it would undo the move if the offset
    // had not taken it over.
    Frames(2);
    ExpectNear(box.GetRect().Offset(), {80, 40}, "after layout passes");
    ExpectNear(CentreOf(box.GetRect()), Screen({80, 40}), "drawn there");
}

TEST_F(UiRects, ChildrenFollowTheirParentsSizeAtTheNextLayoutPass) {
    Image& parent = Box("Parent", {}, {400, 200});
    Image& badge = Box("Badge", {}, {40, 40}, &parent.GetTransform());
    badge.GetRect().SetAnchors({1, 1}, {1, 1});  // pinned to the parent's top-right corner
    Frames(1);
    ExpectNear(CentreOf(badge.GetRect()), Screen({200, 100}), "at the corner");
    // The badge itself is left untouched. Its anchor corner moves from half of 400 × 200 to half
    // of 600 × 300, and the next layout must carry it along.
    parent.GetRect().SetSize({600, 300});
    Frames(1);
    ExpectNear(CentreOf(badge.GetRect()), Screen({300, 150}), "at the grown corner");
}

TEST_F(UiRects, ACameraCanvasFillsItsCamerasViewAtThePlaneDistance) {
    Entity& eye = Entity::Create("Camera");
    eye.GetTransform().SetPosition({2, 1, -10});
    auto& camera = eye.Add<Camera>();
    Entity& backgroundEntity = Entity::Create("Background");
    Canvas& background = backgroundEntity.Add<Canvas>();
    background.SetMode(ECanvasMode::Camera);
    background.SetPlaneDistance(30);
    Image& corner = Box("Corner", {}, {100, 100}, &background.GetTransform());
    corner.GetRect().SetAnchors({1, 1}, {1, 1});
    // With anchor and pivot both at the top-right, the box's own corner lies exactly on the corner
    // of the view.
    corner.GetRect().SetPivot({1, 1});
    Frames(1);
    // Nothing here hands the camera to the canvas, so the canvas has to find it by itself.
    EXPECT_EQ(background.WorldCamera(), &camera);
    // The camera stands at z = -10 and the plane is 30 in front of it, which gives 20.
    EXPECT_NEAR(background.GetTransform().Position().z, 20, 1e-4f);
    Vector3 corners[4];
    corner.GetRect().WorldCorners(corners);
    // The view is 11.25 × 20 world units around (2, 1): its top-right corner is (7.625, 11).
    EXPECT_NEAR(corners[2].x, 7.625f, 1e-3f);
    EXPECT_NEAR(corners[2].y, 11, 1e-3f);
    // Half of the 100-unit box is 50 units, or 25 pixels on a 540 × 960 screen at scale 0.5.
    ExpectNear(CentreOf(corner.GetRect()), {540 - 25, 960 - 25}, "50 reference pixels in from the screen's corner", 0.01f);
}
