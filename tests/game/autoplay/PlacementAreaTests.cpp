/*
 * Checks that the screen reader finds where units can be placed and gives it as a rectangle in
 * screen pixels. Areas are built by hand in front of a camera, and the expected rectangle is
 * projected through that same camera, so the test does not depend on the size of the view. Hidden
 * and destroyed areas must not be reported.
 */
#include <gtest/gtest.h>

#include "engine/core/Entity.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteVisual.h"
#include "game/autoplay/ScreenReader.h"
#include "game/combat/CombatComponentTypes.h"
#include "game/combat/SpawnBox.h"
#include "tests/support/EngineTest.h"

using Engine::BoxCollider;
using Engine::Camera;
using Engine::Entity;
using Engine::SpriteVisual;
using Engine::Vector3;
using Tarvolin::Autoplay::ScreenReader;
using Tarvolin::Gameplay::Buildings::SpawnBox;

namespace {
/// The gameplay camera's view (half-height 10 at z -10) and placement areas of 2 × 1 units.
class FindingThePlacementArea : public Tarvolin::Testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        Entity& eye = Entity::Create("Camera");
        eye.GetTransform().SetPosition({0, 0, -10});
        camera = &eye.Add<Camera>();
    }
    Entity& MakeArea(const char* name, Vector3 at) {
        Entity& area = Entity::Create(name);
        area.GetTransform().SetPosition(at);
        BoxCollider& box = area.Add<BoxCollider>();
        // The box is the only part given a size, and the tests expect the rectangle to match these
        // 2 × 1 units.
        box.SetSize({2, 1});
        box.SetSensor(true);
        area.Add<SpriteVisual>();
        area.Add<SpawnBox>();
        return area;
    }
    Camera* camera = nullptr;
};
}  // namespace

TEST_F(FindingThePlacementArea, SeesTheActiveAreaThroughTheCameraAndSkipsTheHiddenOne) {
    // The hidden area is made first, so a reader that took the first one it met would fail.
    MakeArea("OpponentArea", {3.8f, -2}).Activate(false);
    MakeArea("PlayerArea", {-3.8f, -2});
    Frames(1);
    auto area = ScreenReader::PlacementArea();
    ASSERT_TRUE(area);
    Vector3 centre = camera->WorldToScreenPoint({-3.8f, -2, 0});
    // The upper right corner lies half the box from the centre: -3.8 + 1 = -2.8 and -2 + 0.5 =
    // -1.5. Twice its distance from the centre on screen gives the full width and height.
    Vector3 corner = camera->WorldToScreenPoint({-2.8f, -1.5f, 0});
    EXPECT_NEAR(area->Center().x, centre.x, 0.5f);
    EXPECT_NEAR(area->Center().y, centre.y, 0.5f);
    EXPECT_NEAR(area->width, 2 * (corner.x - centre.x), 0.5f);
    EXPECT_NEAR(area->height, 2 * (corner.y - centre.y), 0.5f);
}

TEST_F(FindingThePlacementArea, FindsNoneOnceTheAreaIsGone) {
    Entity& area = MakeArea("PlayerArea", {-3.8f, -2});
    Frames(1);
    // Shows that the area was found before, so the empty answer below comes from destroying it.
    ASSERT_TRUE(ScreenReader::PlacementArea());
    Engine::Destroy(&area);
    Frames(1);
    EXPECT_FALSE(ScreenReader::PlacementArea());
}
