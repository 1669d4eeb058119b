#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <optional>
#include <string>

#include "engine/assets/Assets.h"
#include "engine/assets/JsonValue.h"
#include "engine/assets/Template.h"
#include "engine/assets/Templates.h"
#include "engine/core/Entity.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/render/Camera.h"
#include "game/GameComponentTypes.h"
#include "game/combat/Building.h"
#include "game/combat/Unit.h"
#include "game/combat/UnitSpawnPoint.h"
#include "game/core/Configs/BuildingsBank.h"
#include "game/core/Configs/CardsBank.h"
#include "game/core/Configs/UnitsBank.h"
#include "game/core/Global.h"
#include "game/core/ObjectsManager.h"
#include "game/match/UnitsSpawner.h"
#include "game/match/Level.h"
#include "game/match/LevelController.h"
#include "game/match/RoundController.h"
#include "tests/game/core/GameCoreTest.h"

using Tarvolin::Flow::RoundController;
using Tarvolin::Gameplay::DamageableBase;
using Tarvolin::Meta::Cards::ECardType;
using Tarvolin::Gameplay::EUnitTeam;
using Tarvolin::Gameplay::Level;
using Tarvolin::Gameplay::Buildings::UnitSpawnPoint;
using Tarvolin::Gameplay::Units::EUnitType;
using Tarvolin::Gameplay::Units::Unit;

namespace {

/// The gameplay scene's camera and level, copied from Scenes/Gameplay.json without the rest of the scene (which
/// would start a match), on the headless portrait view.
class AuthoredBuildingsTest : public Tarvolin::Testing::GameCoreTest {
protected:
    void SetUp() override {
        GameCoreTest::SetUp();
        Tarvolin::GameComponentTypes::Register();
        std::optional<Engine::JsonValue> scene = Engine::Assets::ReadJson("Scenes/Gameplay.json");
        ASSERT_TRUE(scene);
        for (const Engine::JsonValue& entry : scene->Find("entities")->Items()) {
            const Engine::JsonValue* name = entry.Find("name");
            if (!name || !name->IsString() || (name->AsString() != "Main Camera" && name->AsString() != "Level")) continue;
            std::shared_ptr<Engine::Template> source = Engine::Template::FromJson(entry, "Scenes/Gameplay.json");
            ASSERT_TRUE(source);
            Engine::Templates::Copy(*source);
        }
        Frames(1);
        ASSERT_NE(Engine::Camera::Main(), nullptr);
        ASSERT_NE(Level::Instance(), nullptr);
    }

    /// Units of `team` still standing.
    static int UnitsLeft(EUnitTeam team) {
        int left = 0;
        for (const auto& entry : Tarvolin::ObjectsManager<DamageableBase>::GetList())
            if (auto* unit = dynamic_cast<Unit*>(entry.Get()); unit && !unit->IsDead() && unit->Team() == team) ++left;
        return left;
    }

    /// The most units one spawn card places, the spread RoundController gives them around a spawn point.
    static int LargestCardCount() {
        int largest = 1;
        for (const auto& card : Tarvolin::Global::CardsBank().Items()) largest = std::max(largest, card.UnitsCount());
        return largest;
    }
    /// Half the width of the widest collider among the bank's kinds placed at points of `type`, in world units.
    static float WidestHalfWidth(EUnitType type) {
        float widest = 0;
        for (const auto& unit : Tarvolin::Global::UnitsBank().Items()) {
            std::shared_ptr<Engine::Template> authored = unit.Template().Get();
            std::unique_ptr<Unit> kind = authored ? authored->Peek<Unit>() : nullptr;
            std::unique_ptr<Engine::CapsuleCollider> capsule = authored ? authored->Peek<Engine::CapsuleCollider>() : nullptr;
            if (kind && capsule && kind->UnitType() == type)
                widest = std::max(widest, capsule->Size().x * std::abs(authored->Root().scale.x));
        }
        return widest / 2;
    }
};

}  // namespace

// A card's units stand side by side around a random spawn point of their building; the opponent's building is the
// player's mirrored. Every unit of the largest card must start wholly on screen on either side, or it is removed
// as out of view before the fight. The positions are the designers'; only that they fit the view is checked.
TEST_F(AuthoredBuildingsTest, EveryUnitOfACardPlacedAtASpawnPointStartsInsideTheView) {
    const float halfView = Engine::Camera::Main()->VisibleWorldSize().x / 2;
    const int count = LargestCardCount();
    const float spread = RoundController::SpawnSpacing / 2 * float(count - 1);
    ASSERT_FALSE(Tarvolin::Global::BuildingsBank().Items().empty());
    for (const auto& building : Tarvolin::Global::BuildingsBank().Items()) {
        for (EUnitTeam team : {EUnitTeam::Player, EUnitTeam::Enemy}) {
            SCOPED_TRACE(building.Name() + (team == EUnitTeam::Player ? ", player's side" : ", opponent's side"));
            (team == EUnitTeam::Player ? RoundController::PlayerBuildingID : RoundController::EnemyBuildingID) =
                building.ID();
            Level::Instance()->CreateBuilding(team, false);
            auto* placed = Level::Instance()->GetBuilding(team);
            ASSERT_NE(placed, nullptr);
            auto points = placed->GetEntity().FindAllBelow<UnitSpawnPoint>(true);
            ASSERT_FALSE(points.empty());
            for (const UnitSpawnPoint* point : points) {
                float x = point->GetTransform().Position().x;
                float halfUnit = WidestHalfWidth(point->UnitType());
                if (halfUnit == 0) continue;  // no kind of the bank is ever placed there
                EXPECT_LE(std::abs(x) + spread + halfUnit, halfView) << point->GetEntity().Name() << " at x " << x;
            }
            Engine::Destroy(&placed->GetEntity());
            Frames(1);
        }
    }
}

// Before the fight a card's units wait where they were placed. None may be pushed off its building and out of the
// view, where it would die before its first fight (with no animator yet to play its death). Every spawn card is
// taken by the opponent three times running on each building of the first arena, as over a round's choices.
TEST_F(AuthoredBuildingsTest, NoUnitTheOpponentPlacesBeforeTheFightIsLost) {
    ASSERT_TRUE(Engine::Entity::Create("LevelController").Add<Tarvolin::Flow::LevelController>().LoadLevel());
    Engine::Entity::Create("RoundController").Add<RoundController>();
    Engine::Entity::Create("UnitsSpawner").Add<Tarvolin::Gameplay::UnitsSpawner>();
    constexpr int Placings = 3;
    for (const auto& building : Tarvolin::Global::BuildingsBank().Items()) {
        RoundController::EnemyBuildingID = building.ID();
        Level::Instance()->CreateBuilding(EUnitTeam::Enemy, false);
        for (const auto& card : Tarvolin::Global::CardsBank().Items()) {
            if (card.CardType() != ECardType::UnitSpawn) continue;
            SCOPED_TRACE(building.Name() + ", card " + card.Name());
            ClearLog();
            for (int i = 0; i < Placings; ++i) {
                RoundController::Instance()->SelectCard(card, EUnitTeam::Enemy);
                Seconds(3);
            }
            EXPECT_EQ(UnitsLeft(EUnitTeam::Enemy), Placings * card.UnitsCount());
            EXPECT_FALSE(HasLog(Engine::ELogLevel::Warning, {"has no animator"}));
            for (const auto& entry : Tarvolin::ObjectsManager<DamageableBase>::GetList())
                if (auto* unit = dynamic_cast<Unit*>(entry.Get())) Engine::Destroy(&unit->GetEntity());
            Frames(1);
        }
        Engine::Destroy(&Level::Instance()->GetBuilding(EUnitTeam::Enemy)->GetEntity());
        Frames(1);
    }
}
