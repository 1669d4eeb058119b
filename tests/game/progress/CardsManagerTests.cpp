/*
 * Checks the card collection: granting copies, raising levels, paying for upgrades, filling the
 * deck and drawing from packs. Tests either grant cards to the progress set up by the fixture or
 * load a document with a chosen collection, then act through the manager and read the card data,
 * balances and counters. Levels run from 0 to 2 for the cards used here, and the copies a card
 * holds are spent when it rises.
 */
#include <gtest/gtest.h>

#include <fmt/format.h>

#include <algorithm>
#include <stdexcept>
#include <string>
#include <vector>

#include "game/core/Configs/CardConfig.h"
#include "game/progress/CardsManager.h"
#include "tests/game/progress/MetaProgressTest.h"
#include "tests/support/CaseName.h"

namespace Tarvolin::Testing {
namespace {

using Cards = Meta::Cards::CardsManager;

class CardsManagerTests : public MetaProgressTest {
protected:
    Cards& Collection() { return Progress().CardsData(); }
    /// Starts from a stored document owning exactly `cards`, a JSON array of {"ID", "Level", "Progress"}.
    static void OwnCards(std::string_view cards) {
        // The doubled braces are fmt escapes for single ones; only the middle pair is the
        // placeholder that takes the array.
        LoadFrom(fmt::format(R"({{"cardsData":{{"unlockedCards":{}}}}})", cards));
    }
};

// Three copies arriving in one grant raise the collected count by 1, not by 3, and all three are
// kept as progress at level 0.
TEST_F(CardsManagerTests, ANewCardIsOwnedAtLevelZeroWithItsCopiesAndCountsOnce) {
    Collection().GetCard(Tank, 3, true);
    const Cards::CardData* tank = Collection().GetCardData(Tank);
    ASSERT_NE(tank, nullptr);
    EXPECT_EQ(tank->Level, 0);
    EXPECT_EQ(tank->Progress, 3);
    EXPECT_EQ(Progress().CollectedCardsCount(), 1);
    EXPECT_NE(Stored().find(R"({"ID":3,"Level":0,"Progress":3})"), std::string::npos) << "the change is saved";
}

// Level 2 is the top, so the four copies are dropped and progress stays 0. The change is still
// announced once and the grant still counted, so neither may be skipped along with the copies.
TEST_F(CardsManagerTests, CopiesOfACardAtItsHighestLevelAreNotKept) {
    OwnCards(R"([{"ID":3,"Level":2,"Progress":0}])");
    int changes = 0;
    auto listening = Collection().OnCardDataChanged.Add([&](int) { ++changes; });
    Collection().GetCard(Tank, 4, true);
    EXPECT_EQ(Collection().GetCardData(Tank)->Progress, 0);
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(Progress().CollectedCardsCount(), 1) << "the grant still counts";
}

// Level 1 takes 1 copy and level 2 takes 2. From level 0 with 3 copies, 2 are left over; from
// level 1 with 9, the 7 spare ones are dropped because nothing is left to spend them on. A refused
// rise leaves level and copies as they were, even for a stored level of 7. A stored level of -3 is
// treated as 0, so one copy takes it to level 1.
struct LevelUpCase {
    std::string name;
    int level, copies;
    bool risen;
    int levelAfter, copiesAfter;
};

class CardLevelUp : public CardsManagerTests, public testing::WithParamInterface<LevelUpCase> {};

TEST_P(CardLevelUp, UsesTheCopiesOfTheNextLevel) {
    const LevelUpCase& c = GetParam();
    OwnCards(fmt::format(R"([{{"ID":3,"Level":{},"Progress":{}}}])", c.level, c.copies));
    EXPECT_EQ(Collection().LevelUpCard(Tank), c.risen);
    EXPECT_EQ(Collection().GetCardData(Tank)->Level, c.levelAfter);
    EXPECT_EQ(Collection().GetCardData(Tank)->Progress, c.copiesAfter);
}

INSTANTIATE_TEST_SUITE_P(Cases, CardLevelUp,
                         testing::Values(LevelUpCase{"FromZeroKeepsTheSpareCopies", 0, 3, true, 1, 2},
                                         LevelUpCase{"ReachingTheTopDropsTheSpareCopies", 1, 9, true, 2, 0},
                                         LevelUpCase{"ShortOfCopiesStaysAsItIs", 1, 1, false, 1, 1},
                                         LevelUpCase{"AtTheTopStaysAsItIs", 2, 5, false, 2, 5},
                                         LevelUpCase{"AStoredLevelAboveTheTopCannotRise", 7, 50, false, 7, 50},
                                         LevelUpCase{"AStoredLevelBelowZeroRisesFromZero", -3, 1, true, 1, 0}),
                         ByName{});

// The price belongs to the level being reached: going from 1 to 2 costs 20, which leaves 5 of the
// 25.
TEST_F(CardsManagerTests, AnUpgradePaysThePriceOfTheLevelItReaches) {
    OwnCards(R"([{"ID":3,"Level":1,"Progress":2}])");
    Progress().CurrenciesData().Add(Currencies::ECurrencyType::Soft, 25, false);
    ASSERT_TRUE(Collection().CanLevelUpCard(Tank));
    ASSERT_TRUE(Collection().TryUpgradeCard(Tank));
    EXPECT_EQ(Progress().CurrenciesData().GetAmount(Currencies::ECurrencyType::Soft), 5) << "level 2 costs 20";
    EXPECT_EQ(Collection().GetCardData(Tank)->Level, 2);
}

TEST_F(CardsManagerTests, AnUpgradeThatCannotBePaidChangesNothing) {
    OwnCards(R"([{"ID":3,"Level":1,"Progress":2}])");
    // The two copies are enough for level 2, so being one coin short of 20 is the only thing that
    // refuses the upgrade.
    Progress().CurrenciesData().Add(Currencies::ECurrencyType::Soft, 19, false);
    EXPECT_FALSE(Collection().CanLevelUpAnyCard());
    EXPECT_FALSE(Collection().TryUpgradeCard(Tank));
    EXPECT_EQ(Progress().CurrenciesData().GetAmount(Currencies::ECurrencyType::Soft), 19);
    EXPECT_EQ(Collection().GetCardData(Tank)->Level, 1);
}

TEST_F(CardsManagerTests, TheDefaultDeckFillsEverySlotAndAPlacedCardIsRememberedAfterItLeaves) {
    Collection().CheckForDefaultDeck();
    EXPECT_EQ(Collection().Deck(), (std::vector<int>{Footman, Archer}));
    EXPECT_TRUE(Collection().IsCardUnlocked(Archer));
    // Slot 1 held the Archer, so placing the Tank there pushes it out of the deck, while its
    // record of having been equipped stays.
    Collection().EquipCard(Tank, 1);
    EXPECT_TRUE(Collection().HasEquippedCard(Tank));
    EXPECT_FALSE(Collection().HasEquippedCard(Archer));
    EXPECT_TRUE(Collection().WasCardEquipped(Archer));
    // The deck has two slots, 0 and 1, so index 2 is the first one out of range.
    EXPECT_THROW(Collection().EquipCard(Tank, 2), std::out_of_range);
}

TEST_F(CardsManagerTests, CardPacksDrawSpawnCardsBelowTheirTopOnlyAndSayWhenNothingIsLeft) {
    OwnCards(R"([{"ID":1,"Level":2,"Progress":0},{"ID":2,"Level":2,"Progress":0}])");
    EXPECT_EQ(Collection().GetAvailableCardIDs(), std::vector<int>{Tank});
    // Each draw counts as its own grant, so the collected count reaches 3. The first draw only
    // makes the card owned, which is why progress ends at 2, whereas a direct grant of 3 copies
    // keeps all 3.
    EXPECT_EQ(Collection().GetNewCards(3), 3) << "the tank is drawn three times: new, then two copies";
    EXPECT_EQ(Collection().GetCardData(Tank)->Progress, 2);
    EXPECT_EQ(Progress().CollectedCardsCount(), 3);
    // With the Tank at its top level as well, the pool is empty: no card is offered, and asking
    // for two yields 0 and a warning.
    OwnCards(R"([{"ID":1,"Level":2,"Progress":0},{"ID":2,"Level":2,"Progress":0},{"ID":3,"Level":2,"Progress":0}])");
    EXPECT_TRUE(Collection().GetAvailableCardIDs().empty());
    EXPECT_FALSE(Collection().GetCardToUnlock());
    EXPECT_EQ(Collection().GetNewCards(2), 0);
    EXPECT_TRUE(HasLog(Engine::ELogLevel::Warning, {"no card is left"}));
}

TEST_F(CardsManagerTests, AStoredCardMissingFromTheBankIsLeftOutOfTheCollection) {
    // The grant itself accepts an ID the bank does not know. The mismatch shows only when the
    // collection is turned into configs, where that card is skipped with an error and the Tank is
    // still returned.
    Collection().GetCard(77, 1, false);
    Collection().GetCard(Tank, 1, false);
    std::vector<const Meta::Cards::CardConfig*> cards = Collection().GetUnlockedCards();
    ASSERT_EQ(cards.size(), 1u);
    EXPECT_EQ(cards[0]->ID(), Tank);
    EXPECT_TRUE(HasLog(Engine::ELogLevel::Error, {"77"}));
}

}  // namespace
}  // namespace Tarvolin::Testing
