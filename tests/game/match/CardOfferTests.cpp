/*
 * Checks which cards a side may be offered and how an offer is drawn from them. The fixture writes
 * a small unit bank, card bank and rule set, and the tests read them back through Global. Eligible
 * filters the whole bank by a Situation that describes one side's units, upgrades, doublers and
 * round, and keeps the bank's order. Draw then takes a limited number of cards from such a list,
 * in shuffled order and without repeats.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "game/core/Configs/CardConfig.h"
#include "game/core/Configs/CardsBank.h"
#include "game/core/GeneralParameters.h"
#include "game/core/Global.h"
#include "game/match/CardOffer.h"
#include "tests/game/core/TestAssets.h"
#include "tests/support/CaseName.h"

using Tarvolin::GeneralParameters;
using Tarvolin::Flow::CardOffer;
using Tarvolin::Flow::RoundController;
using Tarvolin::Meta::Cards::CardConfig;

namespace {

// Two kinds: 1 with at most 4 units and upgrade levels 0..2, 2 with at most 4 units and no upgrade table.
constexpr std::string_view Units = R"({"items": [
    {"id": 1, "maxUnitsCount": 4}, {"id": 2, "maxUnitsCount": 4}]})";
// Card ids tell their type: 1x spawn, 2x doubler, 3x building upgrade, 4x unit upgrade; the last digit is the kind.
constexpr std::string_view Cards = R"({"items": [
    {"id": 11, "cardType": "UnitSpawn", "unitID": {"id": 1}},
    {"id": 12, "cardType": "UnitSpawn", "unitID": {"id": 2}},
    {"id": 21, "cardType": "UnitDoubler", "unitID": {"id": 1}},
    {"id": 30, "cardType": "ConstructionUpgrade"},
    {"id": 41, "cardType": "UnitUpgrade", "unitID": {"id": 1}},
    {"id": 42, "cardType": "UnitUpgrade", "unitID": {"id": 2}}]})";
// With these rules a doubler first appears in round 3, and a side that has taken two is offered no
// more.
constexpr std::string_view Rules = R"({"minRoundForDoublers": 3, "maxDoublersCount": 2, "livesCount": 4})";

// The defaults describe a side's first choice of the match, so a row names only what differs. Rows
// use designated initializers, which must follow the order of the fields here.
struct OfferCase {
    const char* name;
    int kind1Units = 0;
    int kind2Units = 0;
    int buildingLevel = 0;
    int round = 1;
    int doublersTaken = 0;
    int kind1Upgrades = -1;  // -1: no upgrade taken yet
    std::vector<int> offered;
};

class CardOfferRules : public Tarvolin::Testing::AuthoredAssetsTest, public testing::WithParamInterface<OfferCase> {
protected:
    // The base set-up comes first, and all three files are written before a test body asks Global
    // for the banks, so that the banks load this data.
    void SetUp() override {
        AuthoredAssetsTest::SetUp();
        Write("DataBanks/UnitsBank.json", Units);
        Write("DataBanks/CardsBank.json", Cards);
        Write("Parameters/GeneralParameters.json", Rules);
    }

    // The pointers own nothing; they are usable only while the bank keeps its items.
    static std::vector<const CardConfig*> AllCards() {
        std::vector<const CardConfig*> cards;
        for (const CardConfig& card : Tarvolin::Global::CardsBank().Items()) cards.push_back(&card);
        return cards;
    }
    static std::vector<int> Ids(const std::vector<const CardConfig*>& cards) {
        std::vector<int> ids;
        for (const CardConfig* card : cards) ids.push_back(card->ID());
        return ids;
    }
};

}  // namespace

TEST_P(CardOfferRules, KeepOnlyTheCardsTheSideMayTake) {
    const OfferCase& c = GetParam();
    std::vector<RoundController::SpawnedUnit> memory;
    // Each entry of the memory is one unit, so a count of 4 means four entries, which is the
    // kind's maxUnitsCount and stops its spawn card.
    for (int i = 0; i < c.kind1Units; ++i) memory.push_back({1, -1, {}});
    for (int i = 0; i < c.kind2Units; ++i) memory.push_back({2, -1, {}});
    std::vector<RoundController::AppliedUpgrade> applied;
    if (c.kind1Upgrades >= 0) applied.push_back({1, c.kind1Upgrades});
    // The value is the highest upgrade level, counted from 0, with -1 for an empty table. Kind 1
    // with 2 has levels 0, 1 and 2, so three upgrades: after two taken one is left, after three
    // none. Kind 2 with -1 has none even before its first.
    std::map<int, int> maxUpgradeLevels{{1, 2}, {2, -1}};
    // A side without upgrades passes null for appliedUpgrades rather than an empty list, so the
    // rows left at -1 also cover that pointer being null.
    CardOffer::Situation situation{.memory = &memory,
                                   .appliedUpgrades = c.kind1Upgrades >= 0 ? &applied : nullptr,
                                   .buildingLevel = c.buildingLevel,
                                   .doublersTaken = c.doublersTaken,
                                   .round = c.round,
                                   .maxUpgradeLevels = &maxUpgradeLevels};

    // Whole lists are compared, so a card in the wrong position fails as well as a missing or
    // extra one.
    EXPECT_EQ(Ids(CardOffer::Eligible(AllCards(), situation, Tarvolin::Global::GeneralParameters())), c.offered);
}

// Kind 2 never has an upgrade: its table is empty. A card listed in the bank order it was authored in.
INSTANTIATE_TEST_SUITE_P(
    Offers, CardOfferRules,
    testing::Values(
        OfferCase{.name = "first choice of the match offers only spawn cards", .offered = {11, 12}},
        OfferCase{.name = "a gained unit opens building and unit upgrades", .kind1Units = 1, .offered = {11, 12, 30, 41}},
        OfferCase{.name = "a kind at its most units is not spawned again", .kind1Units = 4, .offered = {12, 30, 41}},
        OfferCase{.name = "no doubler before the doubler round", .kind1Units = 3, .round = 2,
                  .offered = {11, 12, 30, 41}},
        OfferCase{.name = "doubler from the doubler round with three units", .kind1Units = 3, .round = 3,
                  .offered = {11, 12, 21, 30, 41}},
        OfferCase{.name = "no doubler with only two units", .kind1Units = 2, .round = 3, .offered = {11, 12, 30, 41}},
        OfferCase{.name = "no doubler once the side took the most", .kind1Units = 3, .round = 3, .doublersTaken = 2,
                  .offered = {11, 12, 30, 41}},
        OfferCase{.name = "building upgraded twice is offered a third", .kind1Units = 1, .buildingLevel = 2,
                  .offered = {11, 12, 30, 41}},
        OfferCase{.name = "building upgraded three times is offered no fourth", .kind1Units = 1, .buildingLevel = 3,
                  .offered = {11, 12, 41}},
        OfferCase{.name = "upgrade offered after one", .kind1Units = 1, .kind1Upgrades = 1, .offered = {11, 12, 30, 41}},
        OfferCase{.name = "upgrade offered after two", .kind1Units = 1, .kind1Upgrades = 2, .offered = {11, 12, 30, 41}},
        OfferCase{.name = "no upgrade after three when the highest level is two", .kind1Units = 1, .kind1Upgrades = 3,
                  .offered = {11, 12, 30}},
        OfferCase{.name = "a kind without upgrade table has no upgrade card", .kind2Units = 1,
                  .offered = {11, 12, 30}}),
    Tarvolin::Testing::ByName{});

// This and the tests below use the fixture for its banks only. They are not parameterized, so
// GetParam must not be called in them.
TEST_F(CardOfferRules, AKindMissingFromTheUpgradeTableIsNeverUpgraded) {
    std::vector<RoundController::SpawnedUnit> memory{{1, -1, {}}};
    // An absent kind must read as having no upgrades. Looking it up with operator[] would insert
    // 0, which means a highest level of 0 and so one upgrade still to take; the size check guards
    // against that.
    std::map<int, int> none;
    CardOffer::Situation situation{.memory = &memory, .maxUpgradeLevels = &none};
    EXPECT_FALSE(CardOffer::HasUpgradeLeft(situation, 1));
    EXPECT_EQ(none.size(), 0u) << "the lookup adds nothing";
}

TEST_F(CardOfferRules, DrawGivesAtMostTheCountAndAllWhenFewerAreEligible) {
    struct Case {
        const char* name;
        size_t eligible;
        int count;
        size_t offered;
    };
    const Case cases[] = {{"fewer than the count", 2, 3, 2}, {"more than the count", 6, 3, 3}, {"none", 0, 3, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<const CardConfig*> all = AllCards();
        // Cuts the list down to its first cards. The bank holds six, so a case may not ask for
        // more: resize would then add null pointers, which Ids dereferences.
        all.resize(c.eligible);
        std::vector<const CardConfig*> offer = CardOffer::Draw(all, c.count);
        ASSERT_EQ(offer.size(), c.offered);
        std::vector<int> drawn = Ids(offer);
        std::vector<int> candidates = Ids(all);
        // Sorting brings a repeated id next to its twin, the only place adjacent_find looks. The
        // order of the draw does not matter here.
        std::ranges::sort(drawn);
        EXPECT_EQ(std::ranges::adjacent_find(drawn), drawn.end()) << "no card twice";
        for (int id : drawn) EXPECT_NE(std::ranges::find(candidates, id), candidates.end());
    }
}

TEST_F(CardOfferRules, EveryCardCanComeFirstInTheShuffle) {
    std::vector<int> firsts;
    // With six cards equally likely to lead, the chance that a given one never does in 200 draws
    // is (5/6)^200, about 1.5e-16, so a failure points to the shuffle and not to bad luck. Far
    // fewer draws would make the test unreliable.
    for (int i = 0; i < 200; ++i) firsts.push_back(CardOffer::Draw(AllCards(), 1).front()->ID());
    for (int id : Ids(AllCards())) EXPECT_NE(std::ranges::find(firsts, id), firsts.end()) << id;
}
