#include <gtest/gtest.h>

#include <vector>

#include "engine/core/Entity.h"
#include "engine/ui/UiGroup.h"
#include "game/combat/Unit.h"
#include "game/core/Configs/UnitConfig.h"
#include "game/core/EventBus.h"
#include "game/ui/battle/GameplayScreen.h"
#include "game/ui/battle/PowerBalanceBar.h"
#include "tests/game/ui/battle/BattleScreenTest.h"
#include "tests/support/CaseName.h"

using GameAssets::Scripts::UI::PowerBalanceBar;
using Tarvolin::Gameplay::EUnitTeam;
using Tarvolin::Gameplay::Units::Unit;

namespace {

/// A unit that stands where it is put: only its side and its health matter here.
class StandingUnit final : public Unit {
public:
    Tarvolin::Gameplay::DamageableBase* GetTarget() override { return nullptr; }
    void PerformAttack() override {}
    [[nodiscard]] const char* TypeName() const override { return "TestStandingUnit"; }
};

struct Army {
    EUnitTeam team;
    float health;
};

struct BalanceCase {
    const char* name;
    std::vector<Army> units;
    float share;
};

/// The authored battle overlay with its bar, over units of the test's making.
class PowerBalanceTest : public Tarvolin::Testing::BattleScreenTest {
protected:
    void SetUp() override {
        BattleScreenTest::SetUp();
        Tarvolin::Testing::ReadInto(config, R"({"id": 1, "levelValues": [{"health": 1, "damage": 1}]})");
    }

    void Place(Army army) {
        auto& unit = Engine::Entity::Create("Unit").Add<StandingUnit>();
        unit.SetTeam(army.team);
        unit.SetConfig(config);
        unit.SetHealth(army.health);
    }

    PowerBalanceBar& Bar() {
        auto* screen = ui->ShowScreen<Tarvolin::UI::GameplayScreen>();
        EXPECT_NE(screen, nullptr);
        auto* bar = screen->GetEntity().FindBelow<PowerBalanceBar>();
        EXPECT_NE(bar, nullptr);
        return *bar;
    }

    Tarvolin::Gameplay::Units::UnitConfig config;
};

class PowerBalance : public PowerBalanceTest, public testing::WithParamInterface<BalanceCase> {};

}  // namespace

// The bar aims at the player's share of the units' health and its fill closes in on it frame by frame, never
// overshooting; with no units on the field it stays at an even share.
TEST_P(PowerBalance, TheFillApproachesThePlayersShareOfTheUnitsHealth) {
    const BalanceCase& c = GetParam();
    for (const Army& army : c.units) Place(army);
    PowerBalanceBar& bar = Bar();
    Frames(2);
    EXPECT_FLOAT_EQ(bar.Progress(), c.share);
    float previous = bar.Fill();
    for (int step = 0; step < 10; ++step) {
        Seconds(0.2f);
        float fill = bar.Fill();
        if (c.share > 0.5f) {
            if (step == 0) {
                EXPECT_GT(fill, previous) << "moves toward the share";
            }
            EXPECT_GE(fill, previous) << "never back";
            EXPECT_LE(fill, c.share) << "never past it";
        } else {
            EXPECT_FLOAT_EQ(fill, 0.5f);
        }
        previous = fill;
    }
    Seconds(20);
    EXPECT_NEAR(bar.Fill(), c.share, 0.01f);
}

INSTANTIATE_TEST_SUITE_P(
    Armies, PowerBalance,
    testing::Values(BalanceCase{"no units at all", {}, 0.5f},
                    BalanceCase{"300 against 100", {{EUnitTeam::Player, 200}, {EUnitTeam::Player, 100},
                                                    {EUnitTeam::Enemy, 100}},
                                0.75f},
                    // A killing hit leaves health below 0 until the unit goes: it takes nothing from its side.
                    BalanceCase{"a unit killed this frame counts as none",
                                {{EUnitTeam::Player, 300}, {EUnitTeam::Player, -250}, {EUnitTeam::Enemy, 100}},
                                0.75f}),
    Tarvolin::Testing::ByName{});

TEST_F(PowerBalanceTest, StaysInvisibleUntilAFightStarts) {
    PowerBalanceBar& bar = Bar();
    Seconds(1);
    auto* group = bar.GetEntity().Find<Engine::UiGroup>();
    ASSERT_NE(group, nullptr);
    EXPECT_EQ(group->Opacity(), 0);
    Tarvolin::EventBus::GameStarted.Raise();
    Seconds(PowerBalanceBar::ShowSeconds + 0.1f);
    EXPECT_EQ(group->Opacity(), 1);
}
