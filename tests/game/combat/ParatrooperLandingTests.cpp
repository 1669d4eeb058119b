/*
 * Checks where a paratrooper comes down on an opposing building, first by drawing landing points
 * directly and then by letting one make its whole jump. The setup writes a small hut to a
 * temporary assets folder, lays a floor, and has a Level raise the hut as the enemy's building.
 * The hut has two top roofs of nearly equal height and a lower porch and base, so a landing on the
 * wrong piece shows in its height or its name.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>
#include <set>
#include <string>

#include "engine/assets/Fields.h"
#include "engine/assets/JsonValue.h"
#include "engine/assets/Template.h"
#include "engine/assets/Templates.h"
#include "engine/core/Entity.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "game/combat/Building.h"
#include "game/combat/BuildingPiece.h"
#include "game/combat/CombatComponentTypes.h"
#include "game/combat/Paratrooper.h"
#include "game/core/Configs/UnitConfig.h"
#include "game/match/Level.h"
#include "game/match/RoundController.h"
#include "tests/game/core/GameCoreTest.h"
#include "tests/game/core/TestAssets.h"

using Engine::Entity;
using Engine::Ref;
using Tarvolin::Flow::RoundController;
using Tarvolin::Gameplay::EUnitTeam;
using Tarvolin::Gameplay::Level;
using Tarvolin::Gameplay::Buildings::Building;
using Tarvolin::Gameplay::Units::Paratrooper;

namespace {

/// Tops of the hut's pieces (world units above the building's root): two roofs 0.1 apart, both "the top", and a
/// porch at the back 0.25 below the higher roof, too low to land on.
constexpr float HighRoofTop = 1.25f;
constexpr float LowRoofTop = 1.15f;
constexpr float PorchTop = 1.0f;
/// Where the Level raises the opponent's building by default: the floor's top.
constexpr float GroundY = -4;

// Takes the height of the top edge, while the transform needs the centre, hence top - height / 2.
// The high roof with its top at 1.25 and a height of 0.75 is centred at 0.875 and reaches down to
// 0.5, the top of the base.
std::string Piece(const char* name, float x, float top, float width, float height) {
    return R"({"name": ")" + std::string(name) + R"(", "transform": {"position": [)" + std::to_string(x) + ", " +
           std::to_string(top - height / 2) + R"(]}, "components": [{"type": "BoxCollider", "size": [)" +
           std::to_string(width) + ", " + std::to_string(height) +
           R"(]}, {"type": "BuildingPiece", "upgradesParameters": [{"health": 100}]}]})";
}

/// The opponent's hut, from an assets folder of the test's own, standing on a floor under a Level.
class ParatrooperLandingTest : public Tarvolin::Testing::GameCoreTest {
protected:
    void SetUp() override {
        GameCoreTest::SetUp();
        Tarvolin::Gameplay::CombatComponentTypes::Register();
        assets.emplace();
        // The bank and the template must be on disk before the Level is asked for a building. The
        // id 1 here is the one given to EnemyBuildingID below.
        assets->Write("DataBanks/BuildingsBank.json",
                      R"({"items": [{"id": 1, "name": "Hut", "template": "Templates/Hut"}]})");
        assets->Write("Templates/Hut.json", R"({"name": "Hut", "components": [{"type": "Building"}], "children": [)" +
                                                Piece("Base", 0, 0.5f, 2, 0.5f) + "," +
                                                Piece("HighRoof", -0.4f, HighRoofTop, 0.6f, 0.75f) + "," +
                                                Piece("LowRoof", 0.4f, LowRoofTop, 0.6f, 0.65f) + "," +
                                                Piece("Porch", -1.3f, PorchTop, 0.5f, 1) + "]}");
        // Centred at -4.5 and 1 high, so its top is at -4, which is GroundY.
        Copy(R"({"name": "Floor", "transform": {"position": [0, -4.5]},
                 "components": [{"type": "BoxCollider", "size": [30, 1]}]})");
        // The progress and EnemyBuildingID are static and outlive a single test, so both are set
        // here before the building is made.
        Level::ClearProgress();
        level = &Entity::Create("Level").Add<Level>();
        RoundController::EnemyBuildingID = 1;
        level->CreateBuilding(EUnitTeam::Enemy, false);
        Frames(1);
        hut = level->GetBuilding(EUnitTeam::Enemy);
        ASSERT_NE(hut, nullptr);
    }

    // The engine is taken down first, so the assets folder is still there while it shuts down.
    void TearDown() override {
        GameCoreTest::TearDown();
        assets.reset();
    }

    static Entity& Copy(const std::string& json) {
        std::string error;
        auto document = Engine::JsonValue::Parse(json, error);
        EXPECT_TRUE(document) << error;
        return Engine::Templates::Copy(*Engine::Template::FromJson(*document, "Templates/Test.json"));
    }

    /// The roof piece whose top the point lies on (within the bounds' width), or null.
    [[nodiscard]] const Entity* RoofUnder(Engine::Vector2 point) const {
        // The tops lie at least 0.1 apart, so a tolerance of 1e-3 cannot confuse two pieces. Porch
        // and Base are listed too, so that a landing on them is reported by name instead of as no
        // roof at all.
        for (const char* name : {"HighRoof", "LowRoof", "Porch", "Base"}) {
            const Entity& piece = hut->GetTransform().FindChild(name)->GetEntity();
            Engine::BoundingBox bounds = piece.Find<Engine::Collider>()->Bounds();
            if (point.x >= bounds.min.x && point.x <= bounds.max.x && std::abs(point.y - bounds.max.y) < 1e-3f)
                return &piece;
        }
        return nullptr;
    }

    std::optional<Tarvolin::Testing::TestAssets> assets;
    Level* level = nullptr;
    Building* hut = nullptr;
};

TEST_F(ParatrooperLandingTest, LandingPointsLieOnTheHighestPiecesOnlyAndUseEachOfThem) {
    std::set<std::string> roofs;
    // One point can only show one roof, so many are drawn and the names gathered. The set must
    // then hold both roofs and nothing else.
    for (int draw = 0; draw < 200; ++draw) {
        Engine::Vector2 point = Paratrooper::ChooseLandingPoint(*hut);
        const Entity* roof = RoofUnder(point);
        ASSERT_NE(roof, nullptr) << "(" << point.x << ", " << point.y << ") is on no piece's top";
        roofs.insert(roof->Name());
    }
    EXPECT_EQ(roofs, (std::set<std::string>{"HighRoof", "LowRoof"}));
}

TEST_F(ParatrooperLandingTest, RocketJumpEndsStandingOnATopPieceOfTheOpposingBuilding) {
    // The capsule is 0.8 high and centred at -3.6, so its feet start on the floor at -4. Gravity
    // stays on here, as the unit has to come down from its jump and stand.
    Entity& body = Copy(R"({"name": "Paratrooper", "transform": {"position": [-2, -3.6]}, "components": [
        {"type": "PhysicsBody", "mass": 1, "freezeRotation": true}, {"type": "CapsuleCollider", "size": [0.5, 0.8]},
        {"type": "UnitAnimator"},
        {"type": "Paratrooper", "attackRange": 0.5, "attackCooldown": 1, "jumpProbability": 0,
         "startJumpTimeRange": [1, 1.2]}],
        "children": [{"name": "S0", "components": [{"type": "UnitSkin"}, {"type": "Animator", "graph": "Animations/Units/Footman"},
                      {"type": "AnimationEventsInterceptor"}]}]})");
    auto& paratrooper = *body.Find<Paratrooper>();
    Tarvolin::Gameplay::Units::UnitConfig config;
    std::string error;
    ASSERT_TRUE(Engine::Fields::Read(*Engine::JsonValue::Parse(R"({"id": 1, "levelValues": [{"health": 100, "damage": 1}]})", error), config)) << error;
    paratrooper.SetTeam(EUnitTeam::Player);
    paratrooper.SetConfig(config);
    Frames(1);
    paratrooper.Activate();
    // The launch waits 0.5 to 2 s and the flight takes 1 to 1.2 s: once it fights, it has landed.
    for (int frame = 0; frame < 4 * 60 && !paratrooper.IsActive(); ++frame) Frames(1);
    // The loop above gives up after 240 frames, or 4 s, against at most 2 + 1.2 = 3.2 s for the
    // wait and the flight. Without that limit, a unit that never lands would hang the test.
    ASSERT_TRUE(paratrooper.IsActive()) << "the paratrooper never landed";
    Engine::BoundingBox feet = paratrooper.Col2D()->Bounds();
    float x = (feet.min.x + feet.max.x) / 2;
    // The limit is -4 + 1 + 0.05 = -2.95. Standing on the low roof puts the feet near -2.85 and
    // standing on the porch near -3, so it falls between the two.
    EXPECT_GT(feet.min.y, GroundY + PorchTop + 0.05f) << "it came down lower than the top pieces";
    // Starting from the infinities lets the first roof set both ends, and the second can only
    // widen the span.
    float left = std::numeric_limits<float>::infinity(), right = -left;
    for (const char* name : {"HighRoof", "LowRoof"}) {
        Engine::BoundingBox roof = hut->GetTransform().FindChild(name)->GetEntity().Find<Engine::Collider>()->Bounds();
        left = std::min(left, roof.min.x);
        right = std::max(right, roof.max.x);
    }
    // Half a body's width of slack: a capsule on a roof's edge still stands on it.
    EXPECT_GE(x, left - 0.25f);
    // The span runs from the outer edge of one roof to that of the other, so the gap of 0.2
    // between them counts as inside. It is narrower than the body's 0.5.
    EXPECT_LE(x, right + 0.25f);
}

}  // namespace
