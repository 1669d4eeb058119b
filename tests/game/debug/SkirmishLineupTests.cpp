/*
 * Compares the units a SkirmishSpawner places with the number they should have, taken either from
 * each kind's spawn card or from a fixed count per side. The parameterised test configures a
 * spawner, lets one frame pass and compares two maps keyed by team and kind. The expected numbers
 * are read from the loaded CardsBank, so they follow the data when a card changes. The last test
 * writes its own bank to cover a kind that has no spawn card.
 */
#include <gtest/gtest.h>

#include <map>
#include <utility>
#include <vector>

#include "engine/core/Entity.h"
#include "game/GameComponentTypes.h"
#include "game/combat/Unit.h"
#include "game/core/Configs/CardsBank.h"
#include "game/debug/SkirmishSpawner.h"
#include "tests/game/core/TestAssets.h"
#include "tests/support/CaseName.h"

using Tarvolin::Debug::SkirmishSpawner;
using Tarvolin::Gameplay::EUnitTeam;
using Tarvolin::Gameplay::Units::UnitID;

namespace {

/// Kinds as UnitsBank identifiers.
std::vector<UnitID> Kinds(std::initializer_list<int> ids) { return {ids.begin(), ids.end()}; }

/// How many units of each kind each side placed.
std::map<std::pair<EUnitTeam, int>, int> PlacedCounts(const SkirmishSpawner& spawner) {
    std::map<std::pair<EUnitTeam, int>, int> counts;
    // A unit without a config is counted under 0, a key that no case expects, so it makes the
    // comparison fail instead of going unnoticed.
    for (const Tarvolin::Gameplay::Units::Unit* unit : spawner.Units())
        ++counts[{unit->Team(), unit->Config() ? unit->Config()->ID() : 0}];
    return counts;
}

/// The units the loaded CardsBank's spawn card of `kind` places; 0 when it has none.
int SpawnCardUnits(int kind) {
    // The card type is checked as well as the unit, since a doubler can name the same unit. The
    // first matching card decides.
    for (const auto& card : Tarvolin::Meta::Cards::CardsBank::Instance()->Items())
        if (card.CardType() == Tarvolin::Meta::Cards::ECardType::UnitSpawn && card.UnitID().ID() == kind)
            return card.UnitsCount();
    return 0;
}

struct LineupCase {
    const char* name;
    bool fromCards;
    std::vector<UnitID> player;
    std::vector<UnitID> enemy;
};

class SkirmishLineup : public Tarvolin::Testing::GameCoreTest, public testing::WithParamInterface<LineupCase> {
protected:
    void SetUp() override {
        GameCoreTest::SetUp();
        Tarvolin::GameComponentTypes::Register();
    }
};

// Set in the card cases too, where the spawner has to ignore it.
constexpr int UnitsPerSide = 2;

}  // namespace

TEST_P(SkirmishLineup, EachKindPlacesItsSpawnCardsUnitsOrTheFixedCount) {
    const LineupCase& c = GetParam();
    auto& spawner = Engine::Entity::Create("Skirmish").Add<SkirmishSpawner>();
    spawner.SetUnitsPerSide(UnitsPerSide);
    spawner.SetUnitsFromCards(c.fromCards);
    spawner.SetKinds(EUnitTeam::Player, c.player);
    spawner.SetKinds(EUnitTeam::Enemy, c.enemy);
    // The units are placed during this frame, so all settings must be made before it.
    Frames(1);

    std::map<std::pair<EUnitTeam, int>, int> expected;
    // A kind without a spawn card would be expected as an entry of 0, while PlacedCounts has no
    // entry for units that were never placed. Such a case fails, so card cases must use kinds that
    // have one.
    for (auto [team, kinds] : {std::pair{EUnitTeam::Player, &c.player}, std::pair{EUnitTeam::Enemy, &c.enemy}})
        for (const UnitID& kind : *kinds)
            expected[{team, kind.ID()}] = c.fromCards ? SpawnCardUnits(kind.ID()) : UnitsPerSide;
    EXPECT_EQ(PlacedCounts(spawner), expected);
    EXPECT_FALSE(spawner.Failed());
    EXPECT_FALSE(LoggedProblems());
}

// Kinds 1 Footman, 3 Kamikaze, 5 Tank, 12 Catapult, 15 TeslaCannon: cards of several sizes.
INSTANTIATE_TEST_SUITE_P(
    Sides, SkirmishLineup,
    testing::Values(LineupCase{"one card against one card", true, Kinds({1}), Kinds({5})},
                    LineupCase{"mixed kinds each take their own card", true, Kinds({1, 12}), Kinds({3, 15})},
                    LineupCase{"a fixed count ignores the cards", false, Kinds({1, 5}), Kinds({12})}),
    Tarvolin::Testing::ByName{});

namespace {
// Uses the authored assets fixture so that the test can write a bank of its own.
class SkirmishWithoutSpawnCard : public Tarvolin::Testing::AuthoredAssetsTest {};
}  // namespace

TEST_F(SkirmishWithoutSpawnCard, PlacesNothingAndSaysWhichKindInsteadOfFightingAGuessedSize) {
    // The Tank has a doubler but no spawn card: a doubler's count is no card's worth of units.
    Write("DataBanks/CardsBank.json", R"({"items": [
        {"id": 1, "cardType": "UnitSpawn", "unitID": {"id": 1}, "unitsCount": 3},
        {"id": 105, "cardType": "UnitDoubler", "unitID": {"id": 5}}]})");
    auto& spawner = Engine::Entity::Create("Skirmish").Add<SkirmishSpawner>();
    spawner.SetUnitsFromCards(true);
    spawner.SetKinds(EUnitTeam::Player, Kinds({1}));
    spawner.SetKinds(EUnitTeam::Enemy, Kinds({5}));
    Frames(1);

    // Kind 1 has a card for 3 units, yet it is not placed either: one missing card stops both
    // sides.
    EXPECT_TRUE(spawner.Units().empty());
    EXPECT_TRUE(spawner.Failed());
    // A failed spawner must also report itself decided, so that code waiting for the outcome can
    // end.
    EXPECT_TRUE(spawner.IsDecided()) << "a headless run waits for a result that never comes";
    EXPECT_TRUE(HasLog(Engine::ELogLevel::Error, {"unit 5", "no UnitSpawn card"}));
}
