#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Entity.h"
#include "engine/core/Scene.h"
#include "engine/core/Scenes.h"
#include "engine/core/Transform.h"
#include "engine/routines/Routines.h"
#include "engine/time/Time.h"
#include "game/GameComponentTypes.h"
#include "game/combat/Building.h"
#include "game/combat/BuildingPiece.h"
#include "game/combat/Unit.h"
#include "game/combat/UnitSpawnPoint.h"
#include "game/core/Configs/BuildingsBank.h"
#include "game/core/Configs/CardConfig.h"
#include "game/core/Configs/UnitsBank.h"
#include "game/core/EventBus.h"
#include "game/core/GeneralParameters.h"
#include "game/core/Global.h"
#include "game/match/Level.h"
#include "game/match/LevelController.h"
#include "game/match/RoundController.h"
#include "game/match/UnitsSpawner.h"
#include "tests/game/core/TestAssets.h"
#include "tests/support/CaseName.h"

using Tarvolin::Flow::LevelController;
using Tarvolin::Flow::RoundController;
using Tarvolin::Gameplay::EUnitTeam;
using Tarvolin::Gameplay::Level;
using Tarvolin::Gameplay::UnitsSpawner;
using Tarvolin::Gameplay::Units::Unit;

namespace {

constexpr float Frame = 1.f / 60;  // the fixture's fixed frame time

/// The match's scene services over the authored banks: a level, a round controller and a spawner, past their first
/// frame, and both sides' building chosen (the bank's first). Units are the bank's first kind; what is checked is
/// where and when they come, never their authored values.
class MatchSceneTest : public Tarvolin::Testing::GameCoreTest {
protected:
    void SetUp() override {
        GameCoreTest::SetUp();
        Tarvolin::GameComponentTypes::Register();
        level = &Engine::Entity::Create("Level").Add<Level>();
        round = &Engine::Entity::Create("RoundController").Add<RoundController>();
        spawner = &Engine::Entity::Create("UnitsSpawner").Add<UnitsSpawner>();
        kind = Tarvolin::Global::UnitsBank().Items().front().ID();
        RoundController::PlayerBuildingID = Tarvolin::Global::BuildingsBank().Items().front().ID();
        RoundController::EnemyBuildingID = RoundController::PlayerBuildingID;
        Frames(1);
    }

    /// The side's units in the scene, in creation order, whether or not their first frame has run.
    static std::vector<Unit*> UnitsOf(EUnitTeam team) {
        std::vector<Unit*> units;
        for (Engine::Entity* root : Engine::Scenes::Current().Roots())
            if (Unit* unit = root->Find<Unit>(); unit && !unit->GetEntity().IsDestroying() && unit->Team() == team)
                units.push_back(unit);
        return units;
    }

    /// Runs frames until `routine` ends (at most `seconds`), noting the game time each unit of `team` beyond the
    /// first `before` appeared; those made as the routine started are noted at once.
    std::vector<double> CreationTimes(const Engine::RoutineHandle& routine, EUnitTeam team, size_t before,
                                      float seconds) {
        std::vector<double> times;
        auto note = [&] {
            for (size_t now = UnitsOf(team).size(); before < now; ++before) times.push_back(Engine::Time::TimeSinceStart());
        };
        note();
        double end = Engine::Time::TimeSinceStart() + seconds;
        while (routine.IsRunning() && Engine::Time::TimeSinceStart() < end) {
            Frames(1);
            note();
        }
        return times;
    }

    Level* level = nullptr;
    RoundController* round = nullptr;
    UnitsSpawner* spawner = nullptr;
    int kind = 0;
};

struct SpawnCardCase {
    const char* name;
    int unitsCount;
    std::vector<float> offsets;
};

class SpawnCard : public MatchSceneTest, public testing::WithParamInterface<SpawnCardCase> {};

struct RespawnCase {
    const char* name;
    int remembered;
    float spacing;
    float inAll;
};

class Respawn : public MatchSceneTest, public testing::WithParamInterface<RespawnCase> {};

struct DoublingCase {
    const char* name;
    int units;
    float spacing;
};

class Doubling : public MatchSceneTest, public testing::WithParamInterface<DoublingCase> {};

}  // namespace

TEST_P(SpawnCard, PlacesItsUnitsHalfAUnitApartAroundOneSpawnPoint) {
    const SpawnCardCase& c = GetParam();
    auto card = std::make_shared<Tarvolin::Meta::Cards::CardConfig>();
    Tarvolin::Testing::ReadInto(*card, R"({"id": 90, "cardType": "UnitSpawn", "unitID": {"id": )" +
                                           std::to_string(kind) + R"(}, "unitsCount": )" +
                                           std::to_string(c.unitsCount) + "}");
    level->CreateBuilding(EUnitTeam::Player, false);

    round->SelectCard(*card, EUnitTeam::Player);

    const std::vector<RoundController::SpawnedUnit>& memory = RoundController::GetSpawnedUnits(EUnitTeam::Player);
    std::vector<Unit*> units = UnitsOf(EUnitTeam::Player);
    ASSERT_EQ(memory.size(), c.offsets.size());
    ASSERT_EQ(units.size(), c.offsets.size());
    // The centre is the mean of the positions, so it must be one of the building's points for the kind.
    Engine::Vector3 centre{};
    for (const RoundController::SpawnedUnit& record : memory) centre = centre + record.Position;
    centre = centre * (1.f / static_cast<float>(memory.size()));
    bool onAPoint = false;
    for (auto* point : level->GetBuilding(EUnitTeam::Player)->GetEntity().FindAllBelow<
                       Tarvolin::Gameplay::Buildings::UnitSpawnPoint>())
        if (point->UnitType() == units.front()->UnitType()) {
            Engine::Vector3 at = point->GetTransform().Position();
            onAPoint = onAPoint || (std::abs(at.x - centre.x) < 1e-4f && std::abs(at.y - centre.y) < 1e-4f);
        }
    EXPECT_TRUE(onAPoint) << "centred on (" << centre.x << ", " << centre.y << ")";
    for (size_t i = 0; i < memory.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_NEAR(memory[i].Position.x - centre.x, c.offsets[i], 1e-4f);
        EXPECT_FLOAT_EQ(memory[i].Position.y, centre.y);
        EXPECT_EQ(memory[i].UnitID, kind);
        EXPECT_EQ(memory[i].UpgradeLevel, -1);
        EXPECT_NEAR(units[i]->GetTransform().Position().x, memory[i].Position.x, 1e-4f);
    }
}

INSTANTIATE_TEST_SUITE_P(Counts, SpawnCard,
                         testing::Values(SpawnCardCase{"one unit on the point", 1, {0}},
                                         SpawnCardCase{"two units either side", 2, {-0.25f, 0.25f}},
                                         SpawnCardCase{"three units", 3, {-0.5f, 0, 0.5f}}),
                         Tarvolin::Testing::ByName{});

TEST_P(Respawn, ComesBackOneUnitAtATimeWithinItsTimeAndRemembersNothingMore) {
    const RespawnCase& c = GetParam();
    for (int i = 0; i < c.remembered; ++i)
        round->AddUnit(EUnitTeam::Player, kind, -1, {static_cast<float>(i) * 0.2f - 2, 0, 0});

    double start = Engine::Time::TimeSinceStart();
    Engine::RoutineHandle respawn = Engine::StartRoutine(*spawner, spawner->RespawnUnits());
    std::vector<double> times = CreationTimes(respawn, EUnitTeam::Player, 0, 5);

    ASSERT_EQ(times.size(), static_cast<size_t>(c.remembered));
    for (size_t i = 0; i < times.size(); ++i) {
        SCOPED_TRACE(i);
        // Each creation is seen at the frame it happens on, at most a frame after its time.
        EXPECT_NEAR(times[i] - start, c.spacing * static_cast<float>(i), Frame + 1e-4);
    }
    EXPECT_FALSE(respawn.IsRunning());
    // The last wait ends on time; joining the two sides' routines takes a frame each.
    EXPECT_NEAR(Engine::Time::TimeSinceStart() - start, c.inAll, 3 * Frame + 1e-4) << "the whole respawn";
    EXPECT_EQ(RoundController::GetSpawnedUnits(EUnitTeam::Player).size(), static_cast<size_t>(c.remembered));
    EXPECT_TRUE(UnitsOf(EUnitTeam::Enemy).empty());
}

INSTANTIATE_TEST_SUITE_P(Memories, Respawn,
                         testing::Values(RespawnCase{"twenty units in one and a half seconds", 20, 0.075f, 1.5f},
                                         RespawnCase{"four units", 4, 0.15f, 0.6f}),
                         Tarvolin::Testing::ByName{});

TEST_F(MatchSceneTest, ASideWithNoMemoryIsDoneAtOnceAndTheRespawnWaitsForTheOther) {
    round->AddUnit(EUnitTeam::Enemy, kind, -1, {2, 0, 0});
    round->AddUnit(EUnitTeam::Enemy, kind, -1, {3, 0, 0});

    Engine::RoutineHandle player = Engine::StartRoutine(*spawner, spawner->RespawnExistedUnits(EUnitTeam::Player));
    EXPECT_FALSE(player.IsRunning()) << "nothing to place: done without a frame";

    Engine::RoutineHandle both = Engine::StartRoutine(*spawner, spawner->RespawnUnits());
    Frames(1);
    EXPECT_TRUE(both.IsRunning()) << "the opponent's second unit is still to come";
    Seconds(0.35f);
    EXPECT_FALSE(both.IsRunning());
    EXPECT_EQ(UnitsOf(EUnitTeam::Enemy).size(), 2u);
    EXPECT_TRUE(UnitsOf(EUnitTeam::Player).empty());
}

TEST_P(Doubling, CopiesEachUnitAboveItWithItsLevelAndRemembersTheCopies) {
    const DoublingCase& c = GetParam();
    int highest = round->MaxUpgradeLevel(kind);
    for (int i = 0; i < c.units; ++i)
        spawner->SpawnUnitAtPosition(EUnitTeam::Player, kind, {static_cast<float>(i) - 2, 2, 0},
                                     std::min(i % 3 - 1, highest));  // fresh and upgraded units
    Frames(1);  // the units join the registry the doubling reads
    std::vector<Unit*> originals = UnitsOf(EUnitTeam::Player);
    ASSERT_EQ(originals.size(), static_cast<size_t>(c.units));

    double start = Engine::Time::TimeSinceStart();
    Engine::RoutineHandle doubling = Engine::StartRoutine(*spawner, spawner->DoubleUnits(kind, EUnitTeam::Player));
    std::vector<double> times;
    std::vector<Engine::Vector3> originalsAtCopy;
    size_t seen = originals.size();
    auto noteCopies = [&] {
        for (size_t now = UnitsOf(EUnitTeam::Player).size(); seen < now; ++seen) {
            times.push_back(Engine::Time::TimeSinceStart());
            // Copies are made at the routines stage, after the frame's physics: the original stands where it was.
            originalsAtCopy.push_back(originals[seen - originals.size()]->GetTransform().Position());
        }
    };
    noteCopies();  // the first copy comes with the card
    while (doubling.IsRunning() && Engine::Time::TimeSinceStart() < start + 3) {
        Frames(1);
        noteCopies();
    }

    const std::vector<RoundController::SpawnedUnit>& memory = RoundController::GetSpawnedUnits(EUnitTeam::Player);
    ASSERT_EQ(times.size(), static_cast<size_t>(c.units)) << "one copy each, copies are not copied again";
    ASSERT_EQ(memory.size(), static_cast<size_t>(2 * c.units));
    std::vector<Unit*> units = UnitsOf(EUnitTeam::Player);
    for (int i = 0; i < c.units; ++i) {
        SCOPED_TRACE(i);
        const RoundController::SpawnedUnit& copy = memory[c.units + i];
        EXPECT_NEAR(times[i] - start, c.spacing * static_cast<float>(i), Frame + 1e-4);
        EXPECT_NEAR(copy.Position.x, originalsAtCopy[i].x, 1e-4f);
        EXPECT_NEAR(copy.Position.y, originalsAtCopy[i].y + UnitsSpawner::DoubleHeight, 1e-4f);
        EXPECT_EQ(copy.UpgradeLevel, originals[i]->UpgradeLevel());
        EXPECT_EQ(units[c.units + i]->UpgradeLevel(), originals[i]->UpgradeLevel());
    }
    EXPECT_EQ(RoundController::DoublersCount(EUnitTeam::Player), 1);
    EXPECT_EQ(RoundController::DoublersCount(EUnitTeam::Enemy), 0);
}

INSTANTIATE_TEST_SUITE_P(Armies, Doubling,
                         testing::Values(DoublingCase{"five units", 5, 0.15f},
                                         DoublingCase{"ten units in one second", 10, 0.1f}),
                         Tarvolin::Testing::ByName{});

TEST_F(MatchSceneTest, ASecondRoundAfterTheOpponentLostPlacesBothSidesAgainAndGivesItTheComeback) {
    const Tarvolin::Meta::Cards::CardConfig* spawnCard = nullptr;
    for (const auto& card : Tarvolin::Global::CardsBank().Items())
        if (!spawnCard && card.CardType() == Tarvolin::Meta::Cards::ECardType::UnitSpawn) spawnCard = &card;
    ASSERT_NE(spawnCard, nullptr);
    int lives = Tarvolin::Global::GeneralParameters().LivesCount();
    LevelController::PlayerLives = lives;
    LevelController::EnemyLives = lives - 1;
    RoundController::PreviousRoundLoser = EUnitTeam::Enemy;
    LevelController::EnemyCardsDeck.Set(Tarvolin::Meta::Cards::CardID(spawnCard->ID()), 0);
    for (int i = 0; i < 3; ++i) round->AddUnit(EUnitTeam::Player, kind, -1, {-3.f + static_cast<float>(i), 0, 0});
    for (int i = 0; i < 2; ++i) round->AddUnit(EUnitTeam::Enemy, kind, -1, {3.f + static_cast<float>(i), 0, 0});
    auto picks = [this] {
        int count = 0;
        for (const Engine::LogRecord& record : Logged()) count += record.message.starts_with("Enemy selected card: ");
        return count;
    };
    int picksAtFight = -1;
    Engine::Subscription started = Tarvolin::EventBus::GameStarted.Add([&] { picksAtFight = picks(); });

    Engine::RoutineHandle flow = Engine::StartRoutine(*round, round->RoundFlow());

    for (EUnitTeam team : {EUnitTeam::Player, EUnitTeam::Enemy}) {
        SCOPED_TRACE(team == EUnitTeam::Player ? "player" : "opponent");
        Tarvolin::Gameplay::Buildings::Building* building = level->GetBuilding(team);
        ASSERT_NE(building, nullptr) << "placed from the remembered identifier";
        // A construction would lift every piece above its place and let it drop in over seconds.
        std::vector<float> heights;
        for (const auto& piece : building->Pieces()) heights.push_back(piece->GetTransform().LocalPosition().y);
        Seconds(0.5f);
        for (size_t i = 0; i < heights.size(); ++i) {
            if (!building->Pieces()[i]) continue;
            EXPECT_NEAR(building->Pieces()[i]->GetTransform().LocalPosition().y, heights[i], 0.1f);
        }
    }
    Seconds(1);  // the settling pause and the respawn, before the opponent's first pick
    EXPECT_EQ(UnitsOf(EUnitTeam::Player).size(), 3u);
    EXPECT_EQ(UnitsOf(EUnitTeam::Enemy).size(), 2u);
    EXPECT_EQ(picks(), 0);

    for (int frame = 0; frame < 60 * 120 && picksAtFight < 0; ++frame) Frames(1);
    EXPECT_EQ(picksAtFight, Tarvolin::Global::GeneralParameters().SelectionsCount() + 1) << "one more: the comeback";
    EXPECT_EQ(RoundController::GetSpawnedUnits(EUnitTeam::Player).size(), 3u) << "a respawn remembers nothing more";
    EXPECT_TRUE(flow.IsRunning()) << "the fight is on";
}
