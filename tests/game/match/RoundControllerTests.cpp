#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "engine/core/Entity.h"
#include "engine/routines/Routines.h"
#include "engine/time/Time.h"
#include "game/combat/DamageableBase.h"
#include "game/combat/Unit.h"
#include "game/core/EventBus.h"
#include "game/core/ObjectsManager.h"
#include "game/match/LevelController.h"
#include "game/match/RoundController.h"
#include "game/match/UnitsSpawner.h"
#include "tests/game/core/TestAssets.h"
#include "tests/support/CaseName.h"

using Tarvolin::Flow::LevelController;
using Tarvolin::Flow::RoundController;
using Tarvolin::Gameplay::DamageableBase;
using Tarvolin::Gameplay::EUnitTeam;
using Tarvolin::Gameplay::UnitsSpawner;
using ObjectsManager = Tarvolin::ObjectsManager<DamageableBase>;

namespace {

/// A unit that only stands and counts: it registers like any damageable and needs no configuration item.
class StandingUnit final : public Tarvolin::Gameplay::Units::Unit {
public:
    [[nodiscard]] const char* TypeName() const override { return "TestStandingUnit"; }
    void OnFirstFrame() override { DamageableBase::OnFirstFrame(); }

protected:
    DamageableBase* GetTarget() override { return nullptr; }
    void PerformAttack() override {}
};

class RoundControllerTest : public Tarvolin::Testing::AuthoredAssetsTest {
protected:
    void SetUp() override {
        AuthoredAssetsTest::SetUp();
        Write("Parameters/GeneralParameters.json", R"({"livesCount": 4, "selectionsCount": 2, "maxFightDuration": 180,
            "roundDurationToScaleTime": 5, "roundIncreasedTimeScale": 3})");
    }

    /// Registered (past its first frame) with `health` left.
    template <typename T>
    void Place(EUnitTeam team, float health) {
        T& damageable = Engine::Entity::Create("Damageable").Add<T>();
        damageable.SetTeam(team);
        Frames(1);
        damageable.SetHealth(health);
    }
};

struct FightCase {
    const char* name;
    int playerUnits;
    int enemyUnits;
    double seconds;
    float playerPieceHealth;
    std::optional<EUnitTeam> loser;
};

class FightEnd : public RoundControllerTest, public testing::WithParamInterface<FightCase> {};

}  // namespace

TEST_P(FightEnd, DecidesTheRoundByTheUnitsLeftAndAfterTheLimitByHealth) {
    const FightCase& c = GetParam();
    for (int i = 0; i < c.playerUnits; ++i) Place<StandingUnit>(EUnitTeam::Player, 10);
    for (int i = 0; i < c.enemyUnits; ++i) Place<StandingUnit>(EUnitTeam::Enemy, 10);
    // Building pieces count towards the health left, not towards the units left.
    Place<DamageableBase>(EUnitTeam::Player, c.playerPieceHealth);
    Place<DamageableBase>(EUnitTeam::Enemy, 50);

    EXPECT_EQ(RoundController::FightLoser(c.seconds), c.loser);
}

INSTANTIATE_TEST_SUITE_P(
    Fights, FightEnd,
    testing::Values(FightCase{"both sides out in one frame the opponent loses", 0, 0, 1, 50, EUnitTeam::Enemy},
                    FightCase{"opponent out loses", 2, 0, 1, 50, EUnitTeam::Enemy},
                    FightCase{"player out loses", 0, 1, 1, 50, EUnitTeam::Player},
                    FightCase{"both with units the fight goes on", 1, 1, 179.9, 0, std::nullopt},
                    FightCase{"at the limit less health loses", 1, 3, 180, 50, EUnitTeam::Player},
                    FightCase{"at the limit the player ahead wins", 1, 1, 180, 500, EUnitTeam::Enemy},
                    FightCase{"at the limit a tie the opponent loses", 2, 2, 200, 50, EUnitTeam::Enemy}),
    Tarvolin::Testing::ByName{});

TEST_F(RoundControllerTest, TheLoserOfThePreviousRoundMakesOneChoiceMore) {
    Write("DataBanks/UnitsBank.json", R"({"items": [{"id": 1, "maxUnitsCount": 99}]})");
    Write("DataBanks/CardsBank.json", R"({"items": [{"id": 11, "cardType": "UnitSpawn", "unitID": {"id": 1}}]})");
    struct Case {
        const char* name;
        std::optional<EUnitTeam> previousLoser;
        int enemyChoices;
    };
    for (const Case& c : {Case{"first round", std::nullopt, 2}, Case{"player lost", EUnitTeam::Player, 2},
                          Case{"opponent lost", EUnitTeam::Enemy, 3}}) {
        SCOPED_TRACE(c.name);
        ClearLog();
        RoundController::PreviousRoundLoser = c.previousLoser;
        LevelController::EnemyCardsDeck.Set(Tarvolin::Meta::Cards::CardID(11), 0);
        RoundController& round = Engine::Entity::Create("RoundController").Add<RoundController>();
        Engine::RoutineHandle choices = Engine::StartRoutine(round, round.CardsSelection());
        Seconds(12);
        EXPECT_FALSE(choices.IsRunning());
        int picks = 0;
        for (const Engine::LogRecord& record : Logged()) picks += record.message.starts_with("Enemy selected card: ");
        EXPECT_EQ(picks, c.enemyChoices);
        Engine::DestroyNow(&round.GetEntity());
    }
}

TEST_F(RoundControllerTest, AnEmptyOfferSkipsTheChoiceOfEitherSide) {
    Write("DataBanks/CardsBank.json", R"({"items": [{"id": 30, "cardType": "ConstructionUpgrade"}]})");
    RoundController& round = Engine::Entity::Create("RoundController").Add<RoundController>();
    ASSERT_TRUE(round.GetCardsToSelect(EUnitTeam::Enemy).empty()) << "no unit yet: no building upgrade";
    Engine::RoutineHandle choices = Engine::StartRoutine(round, round.CardsSelection());
    Seconds(10);
    EXPECT_FALSE(choices.IsRunning());
    EXPECT_TRUE(HasLog(Engine::ELogLevel::Info, {"opponent has no card to choose from"}));
    EXPECT_TRUE(HasLog(Engine::ELogLevel::Info, {"player has no card to choose from"}));
    EXPECT_FALSE(HasLog(Engine::ELogLevel::Warning, {"CardsScreen"})) << "no card window for nothing";
}

TEST_F(RoundControllerTest, ALongFightIsSpedUpAfterTheAuthoredTime) {
    RoundController& round = Engine::Entity::Create("RoundController").Add<RoundController>();
    Engine::StartRoutine(round, round.RoundDurationCountdown());
    Seconds(4.9f);
    EXPECT_FLOAT_EQ(Engine::Time::TimeScale(), 1);
    Seconds(0.2f);
    EXPECT_FLOAT_EQ(Engine::Time::TimeScale(), 3);
}

TEST_F(RoundControllerTest, RespawnAndDoublingSpreadTheirUnitsOverAtMostTheirTime) {
    struct Case {
        const char* name;
        float delay;
        float inAll;
        size_t count;
        float expected;
    };
    const Case cases[] = {{"20 respawned", UnitsSpawner::RespawnDelay, UnitsSpawner::RespawnSecondsInAll, 20, 0.075f},
                          {"4 respawned", UnitsSpawner::RespawnDelay, UnitsSpawner::RespawnSecondsInAll, 4, 0.15f},
                          {"10 doubled", UnitsSpawner::DoubleDelay, UnitsSpawner::DoubleSecondsInAll, 10, 0.1f},
                          {"5 doubled", UnitsSpawner::DoubleDelay, UnitsSpawner::DoubleSecondsInAll, 5, 0.15f},
                          {"none", UnitsSpawner::RespawnDelay, UnitsSpawner::RespawnSecondsInAll, 0, 0.15f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_FLOAT_EQ(UnitsSpawner::StaggerDelay(c.delay, c.inAll, c.count), c.expected);
    }
}

TEST_F(RoundControllerTest, UpgradesAreCountedPerSideAndKind) {
    RoundController::AddAppliedUpgrade(EUnitTeam::Enemy, 3);
    RoundController::AddAppliedUpgrade(EUnitTeam::Enemy, 3);
    RoundController::AddAppliedUpgrade(EUnitTeam::Player, 3);
    int count = 0;
    EXPECT_TRUE(RoundController::HasUpgradeForUnit(EUnitTeam::Enemy, 3, count));
    EXPECT_EQ(count, 2);
    EXPECT_TRUE(RoundController::HasUpgradeForUnit(EUnitTeam::Player, 3, count));
    EXPECT_EQ(count, 1);
    EXPECT_FALSE(RoundController::HasUpgradeForUnit(EUnitTeam::Player, 4, count));
    EXPECT_EQ(count, -1);
    RoundController::ClearProgress();
    EXPECT_FALSE(RoundController::HasUpgradeForUnit(EUnitTeam::Enemy, 3, count));
}

TEST_F(RoundControllerTest, ALongFightRunsSpedUpUntilItEndsAndTheRoundEndsAtNormalSpeed) {
    LevelController::PlayerLives = 4;
    LevelController::EnemyLives = 4;
    RoundController& round = Engine::Entity::Create("RoundController").Add<RoundController>();
    Place<StandingUnit>(EUnitTeam::Player, 10);
    Place<StandingUnit>(EUnitTeam::Enemy, 10);
    auto* enemy = dynamic_cast<StandingUnit*>(ObjectsManager::GetList().back().Get());
    ASSERT_NE(enemy, nullptr);
    bool fighting = false;
    Engine::Subscription started = Tarvolin::EventBus::GameStarted.Add([&] { fighting = true; });

    Engine::RoutineHandle flow = Engine::StartRoutine(round, round.RoundFlow());
    for (int frame = 0; frame < 60 * 60 && !fighting; ++frame) Frames(1);
    ASSERT_TRUE(fighting) << "the choices (none to make here) lead to the fight";
    Seconds(5.1f);
    EXPECT_FLOAT_EQ(Engine::Time::TimeScale(), 3);
    Seconds(60);
    EXPECT_FLOAT_EQ(Engine::Time::TimeScale(), 3) << "still sped up while both sides stand";
    EXPECT_EQ(LevelController::EnemyLives, 4);

    enemy->TakeDamage(Tarvolin::Gameplay::Units::EAttackType::Archer, 1e6f);
    Frames(2);
    EXPECT_FLOAT_EQ(Engine::Time::TimeScale(), 1) << "back to normal once the fight is over";
    EXPECT_EQ(LevelController::EnemyLives, 3);
    EXPECT_EQ(RoundController::PreviousRoundLoser, EUnitTeam::Enemy);
    Seconds(3);
    EXPECT_FALSE(flow.IsRunning());
    EXPECT_FLOAT_EQ(Engine::Time::TimeScale(), 1) << "what the next round's load starts from";
}
