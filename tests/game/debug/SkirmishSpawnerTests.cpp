/*
 * Loads the Skirmish scene and checks how far its ranks of units spread, with and without
 * buildings in the way. The fixture registers the component types, makes the scene current and
 * keeps its spawner; a test then sets the spawner up and runs one frame to have the units placed.
 * The two tests belong together: the second shows that the same number of units would reach past
 * the walls if nothing held them back.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/assets/JsonValue.h"
#include "engine/assets/Template.h"
#include "engine/assets/Templates.h"
#include "engine/core/Entity.h"
#include "engine/core/Scenes.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "game/combat/Building.h"
#include "game/combat/BuildingPiece.h"
#include "game/combat/CombatComponentTypes.h"
#include "game/combat/Unit.h"
#include "game/core/CoreComponentTypes.h"
#include "game/debug/SandboxTypes.h"
#include "game/debug/SkirmishSpawner.h"
#include "game/ui/UIComponentTypes.h"
#include "tests/game/core/GameCoreTest.h"

using Tarvolin::Debug::SkirmishSpawner;
using Tarvolin::Gameplay::EUnitTeam;
using Tarvolin::Gameplay::Buildings::Building;

namespace {

/// The Skirmish scene on its flat ground, with wide one-piece walls of the test's own standing in for buildings.
class SkirmishSpawnerTest : public Tarvolin::Testing::GameCoreTest {
protected:
    void SetUp() override {
        GameCoreTest::SetUp();
        Tarvolin::CoreComponentTypes::Register();
        Tarvolin::UI::UIComponentTypes::Register();
        Tarvolin::Gameplay::CombatComponentTypes::Register();
        // All types are registered before the scene loads, because its entities are built from
        // type names.
        Tarvolin::Debug::SandboxTypes::Register();
        Engine::Scene* scene = Engine::Scenes::LoadNow("Scenes/Skirmish");
        // A fatal failure in SetUp makes GoogleTest skip the test body, so the tests can use
        // `spawner` without checking it.
        ASSERT_NE(scene, nullptr);
        Engine::Scenes::SetCurrent(*scene);
        spawner = SkirmishSpawner::Instance();
        ASSERT_NE(spawner, nullptr);
    }

    /// A 2 × 3 wall whose inner face is `innerX` from the centre, on the ground's top.
    static Building& Wall(EUnitTeam team, float innerX) {
        std::string error;
        auto document = Engine::JsonValue::Parse(
            R"({"name": "Wall", "components": [{"type": "Building"}], "children": [{"name": "Piece",
                "transform": {"position": [0, 1.5]}, "components": [{"type": "BoxCollider", "size": [2, 3]},
                {"type": "BuildingPiece", "upgradesParameters": [{"health": 100}]}]}]})",
            error);
        EXPECT_TRUE(document) << error;
        auto authored = Engine::Template::FromJson(*document, "Templates/Test/Wall.json");
        Engine::Entity& copy = Engine::Templates::Copy(*authored);
        float side = team == EUnitTeam::Player ? -1.f : 1.f;
        // The wall is 2 wide, so its centre lies 1 beyond the inner face: innerX 2.5 puts the
        // enemy's centre at 3.5 and the player's at -3.5. The piece is 3 high and raised by 1.5,
        // so its foot rests at y = -4.
        copy.GetTransform().SetPosition({side * (innerX + 1), -4, 0});
        auto& building = *copy.Find<Building>();
        building.SetTeam(team);
        return building;
    }

    SkirmishSpawner* spawner = nullptr;
};

TEST_F(SkirmishSpawnerTest, RanksKeepClearOfBuildingsTheCallerPlacedOnTheFlatGround) {
    Building& player = Wall(EUnitTeam::Player, 2.5f);
    Building& enemy = Wall(EUnitTeam::Enemy, 2.5f);
    spawner->SetUnitsPerSide(20);
    // Given before the first frame, since the ranks are laid out during it.
    spawner->SetBuildings(&player, &enemy);
    Frames(1);
    std::vector<Tarvolin::Gameplay::Units::Unit*> units = spawner->Units();
    // 20 for each side. It also keeps the loop from passing on an empty list.
    ASSERT_EQ(units.size(), 40u);
    for (const Tarvolin::Gameplay::Units::Unit* unit : units) {
        Engine::BoundingBox body = unit->Col2D()->Bounds();
        // Both walls are checked for every unit, whichever side it fights for.
        EXPECT_LT(body.max.x, 2.5f) << unit->GetEntity().Name() << " stands in the opponent's wall";
        EXPECT_GT(body.min.x, -2.5f) << unit->GetEntity().Name() << " stands in the player's wall";
    }
}

TEST_F(SkirmishSpawnerTest, WithoutBuildingsTheRanksRunTheirAuthoredLength) {
    // The same count as in the test with walls, so the buildings are the only difference.
    spawner->SetUnitsPerSide(20);
    Frames(1);
    // Starts at the centre and looks only to the right, where one rank passing 2.5 is proof
    // enough.
    float farthest = 0;
    for (const Tarvolin::Gameplay::Units::Unit* unit : spawner->Units())
        farthest = std::max(farthest, unit->Col2D()->Bounds().max.x);
    EXPECT_GT(farthest, 2.5f) << "the ranks are as short as with walls; the first test would prove nothing";
}

}  // namespace
