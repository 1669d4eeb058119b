/*
 * Tests how rewards are drawn at random and how they are given to the loaded progress document,
 * directly or from its queue of waiting batches. Results are compared with the document's
 * balances, cards and chests, with the drawn list, or with the log. Some tests write their own
 * parameter or bank file first, and the draw or receipt that follows works from that data. Random
 * draws are checked through properties that hold whatever comes out, such as the total of copies
 * and the number of cards.
 */
#include <gtest/gtest.h>

#include <functional>
#include <numeric>
#include <string>
#include <vector>

#include "engine/core/Random.h"
#include "game/progress/RandomReward.h"
#include "game/progress/RewardExtensions.h"
#include "tests/game/progress/MetaProgressTest.h"
#include "tests/support/CaseName.h"

namespace Tarvolin::Testing {
namespace {

using Rewards::ERewardType;
using Rewards::RandomReward;
using Rewards::Reward;
using Rewards::RewardExtensions;
using Currencies::ECurrencyType;

class RewardsTests : public MetaProgressTest {
protected:
    static int Soft() { return Progress().CurrenciesData().GetAmount(ECurrencyType::Soft); }
    // Adds up the amounts, so rewards of 4 and 2 copies give 6; an empty list gives 0.
    static int Copies(const std::vector<Reward>& rewards) {
        return std::accumulate(rewards.begin(), rewards.end(), 0,
                               [](int sum, const Reward& reward) { return sum + reward.Amount(); });
    }
};

// A free function, because NothingGranted and the lambdas in the case table are not fixture
// members. It is called while a test runs, when a document is loaded, and not while the table is
// built.
Progress::PlayerProgress& Loaded() { return Progress::PlayerProgress::Instance(); }

// Compares with empty values rather than with a state taken beforehand, so it holds only for a
// document that started without currency, cards or chests.
bool NothingGranted() {
    return Loaded().CurrenciesData().GetAmount(ECurrencyType::Soft) == 0 &&
           Loaded().CurrenciesData().GetAmount(ECurrencyType::Hard) == 0 && Loaded().CollectedCardsCount() == 0 &&
           Loaded().CardsData().GetUnlockedCards().empty() && Loaded().ChestsData().ChestsStates().empty();
}

// `granted` runs after the reward has been received and looks at the loaded document, so it must
// check the total there and not a difference.
struct ReceiveCase {
    std::string name;
    Reward reward;
    std::function<bool()> granted;
};

class RewardReceipt : public RewardsTests, public testing::WithParamInterface<ReceiveCase> {};

TEST_P(RewardReceipt, GrantsWhatTheRewardNamesAndNothingElse) {
    RewardExtensions::Receive(GetParam().reward);
    EXPECT_TRUE(GetParam().granted()) << Loaded().ToDocumentText();
}

// Three cases expect an unchanged document: a card number the bank lacks, player XP, and a type
// value made by a cast. Receiving them must neither grant something else nor stop the test.
INSTANTIATE_TEST_SUITE_P(
    Cases, RewardReceipt,
    testing::Values(
        ReceiveCase{"Currency", Reward(ERewardType::Currency, ECurrencyType::Hard, 7),
                    [] { return Loaded().CurrenciesData().GetAmount(ECurrencyType::Hard) == 7; }},
        ReceiveCase{"Card", Reward(ERewardType::Card, Meta::Cards::CardID(3), 4),
                    [] {
                        // The lookup can give null when the card was not granted, so the pointer
                        // is tested before Progress is read.
                        auto* tank = Loaded().CardsData().GetCardData(3);
                        // The amount goes into the card's Progress, while the collected count
                        // rises by one for the whole reward: 4 copies, but a count of 1.
                        return tank && tank->Progress == 4 && Loaded().CollectedCardsCount() == 1;
                    }},
        ReceiveCase{"Chests", Reward(ERewardType::Chest, Meta::Chests::ChestID(2), 2),
                    [] {
                        auto& chests = Loaded().ChestsData().ChestsStates();
                        return chests.size() == 2 && chests[0].ID == 2 && chests[1].ID == 2;
                    }},
        ReceiveCase{"CardMissingFromTheBank", Reward(ERewardType::Card, Meta::Cards::CardID(77), 4),
                    NothingGranted},
        ReceiveCase{"PlayerXP", Reward(ERewardType::PlayerXP, 30),
                    NothingGranted},
        ReceiveCase{"UnknownType", Reward(static_cast<ERewardType>(9), 30), NothingGranted}),
    ByName{});

TEST_F(RewardsTests, AnUnknownRewardTypeIsLoggedAndTheRestOfTheBatchIsStillGiven) {
    // The unknown reward stands first on purpose: a receipt that stopped at it would leave Soft at
    // 0.
    std::vector<Reward> batch{Reward(static_cast<ERewardType>(9), 30),
                              Reward(ERewardType::Currency, ECurrencyType::Soft, 5)};
    RewardExtensions::Receive(batch);
    EXPECT_TRUE(HasLog(Engine::ELogLevel::Error, {"Not implemented reward receive for 9"}));
    EXPECT_EQ(Soft(), 5);
}

TEST_F(RewardsTests, ChestRewardsGiveThePredefinedChestsFirst) {
    // With one predefined chest, the first of the two chests given becomes 3 and only the second
    // is the 2 that the reward names. The file has to be written before the reward is received.
    Write("Parameters/ChestsParameters.json", R"({"predefinedChests": [{"id": 3}]})");
    RewardExtensions::Receive(Reward(ERewardType::Chest, Meta::Chests::ChestID(2), 2));
    auto& chests = Progress().ChestsData().ChestsStates();
    ASSERT_EQ(chests.size(), 2u);
    EXPECT_EQ(chests[0].ID, 3);
    EXPECT_EQ(chests[1].ID, 2);
}

struct SplitCase {
    std::string name;
    int amount;
    size_t cards;
};

class CardRewardSplit : public RewardsTests, public testing::WithParamInterface<SplitCase> {};

TEST_P(CardRewardSplit, SpreadsEveryCopyOverAsManyCardsAsTheThresholdsSay) {
    // The split is random, so the card count and the total of copies are checked over twenty fixed
    // seeds. Seeding before each draw lets a failure be repeated from the seed in its message.
    for (uint64_t seed = 1; seed <= 20; ++seed) {
        Engine::Random::Seed(seed);
        std::vector<Reward> rewards = RandomReward::GetCardsAsReward(GetParam().amount);
        EXPECT_EQ(rewards.size(), GetParam().cards) << "seed " << seed;
        EXPECT_EQ(Copies(rewards), GetParam().amount) << "seed " << seed;
        for (const Reward& reward : rewards) EXPECT_EQ(reward.Type(), ERewardType::Card);
    }
}

// The cases stand on both sides of the first threshold: 5 copies go to one card and 6 are spread
// over two. Past the last threshold the number of cards stops growing, so 100 copies still go to
// three.
INSTANTIATE_TEST_SUITE_P(Cases, CardRewardSplit,
                         testing::Values(SplitCase{"UpToTheFirstThresholdOneCard", 5, 1},
                                         SplitCase{"PastTheFirstThresholdTwoCards", 6, 2},
                                         SplitCase{"PastTheLastThresholdAsManyAsThresholds", 100, 3}),
                         ByName{});

TEST_F(RewardsTests, CardRewardsHandOutTheUnlockOrderFirst) {
    std::vector<Reward> rewards = RandomReward::GetCardsAsReward(6);
    ASSERT_EQ(rewards.size(), 2u);
    // The card may stand in either place, as the order of the drawn list is not part of the rule.
    EXPECT_TRUE(rewards[0].CardID().ID() == Tank || rewards[1].CardID().ID() == Tank);
}

TEST_F(RewardsTests, NoCopiesGiveNoCards) {
    EXPECT_TRUE(RandomReward::GetCardsAsReward(0).empty());
    EXPECT_TRUE(RandomReward::GetCardsAsReward(-4).empty());
}

TEST_F(RewardsTests, ACardWithNoCandidateLeftGivesNothingAndTheOthersAreStillGiven) {
    // Five thresholds, all below 50, ask for five different cards. Only three can be drawn, and a
    // card is not drawn twice to fill the gap.
    Write("Parameters/CardsParameters.json", R"({"stackValues": [1, 2, 3, 4, 5]})");
    std::vector<Reward> rewards = RandomReward::GetCardsAsReward(50);
    EXPECT_EQ(rewards.size(), 3u) << "five cards asked, three spawn cards exist";
    std::vector<int> ids;
    for (const Reward& reward : rewards) ids.push_back(reward.CardID().ID());
    // Cards come out in random order, so the ids are sorted; the expected list must therefore be
    // in ascending id order too.
    std::ranges::sort(ids);
    EXPECT_EQ(ids, (std::vector<int>{Footman, Archer, Tank}));
    EXPECT_TRUE(HasLog(Engine::ELogLevel::Warning, {"no spawn card left"}));
}

TEST_F(RewardsTests, ACardRuleIsExpandedIntoCardsWhereverItIsDrawn) {
    // Equal bounds fix the amount at 4, which lies below the first threshold and so gives exactly
    // one card.
    RandomReward defeat(ERewardType::Card, ECurrencyType::Soft, IntRange{4, 4});
    std::vector<Reward> rewards = defeat.Draw();
    ASSERT_EQ(rewards.size(), 1u);
    EXPECT_EQ(rewards[0].Type(), ERewardType::Card);
    EXPECT_EQ(rewards[0].Amount(), 4);
    EXPECT_FALSE(defeat.GetRandomReward()) << "one reward cannot hold a card rule";
}

TEST_F(RewardsTests, AChestDrawWithEveryWeightZeroGivesNoChest) {
    // One chest states a weight of 0 and the other leaves it out; both count as zero, so there is
    // nothing to choose from.
    Write("DataBanks/ChestsBank.json", R"({"items": [{"id": 1, "probabilityWeight": 0}, {"id": 2}]})");
    RandomReward chest(ERewardType::Chest, ECurrencyType::Soft, IntRange{1, 1});
    EXPECT_FALSE(chest.GetRandomReward());
    EXPECT_TRUE(chest.Draw().empty());
    EXPECT_TRUE(HasLog(Engine::ELogLevel::Error, {"positive probabilityWeight"}));
}

TEST_F(RewardsTests, AWaitingBatchIsGivenOnceAndLeavesTheQueueInTheSameSave) {
    std::vector<Reward> batch{Reward(ERewardType::Currency, ECurrencyType::Soft, 40)};
    Progress().IncrementsDestroyedMilestonesCount(batch);
    ASSERT_EQ(Progress().RewardsData().RewardsToReceiveCount(), 1);
    EXPECT_TRUE(Progress().ReceiveOldestRewards());
    // The first call emptied the queue, so the second has nothing to give and Soft stays at 40.
    EXPECT_FALSE(Progress().ReceiveOldestRewards());
    EXPECT_EQ(Soft(), 40);
    // Reloading the stored text shows that the balance and the emptied queue were saved together.
    // A batch still queued beside the 40 Soft could be given a second time after a restart.
    PlayerProgress& reloaded = LoadFrom(Stored());
    EXPECT_EQ(reloaded.CurrenciesData().GetAmount(ECurrencyType::Soft), 40);
    EXPECT_EQ(reloaded.RewardsData().RewardsToReceiveCount(), 0);
}

}  // namespace
}  // namespace Tarvolin::Testing
