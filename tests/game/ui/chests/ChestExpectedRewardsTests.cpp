/*
 * Checks the two texts, one for currency and one for cards, that ChestPopup derives from a chest's
 * config. Each case writes a chests bank holding a single chest, looks that chest up by its id and
 * compares both texts. The cases cover predefined rewards, random reward ranges and a chest with
 * neither.
 */
#include <gtest/gtest.h>

#include <string>

#include "game/progress/ChestConfig.h"
#include "game/ui/chests/ChestPopup.h"
#include "tests/game/progress/MetaProgressTest.h"

using Tarvolin::Meta::Chests::ChestPopup;

namespace {

// One chest and the texts expected for it. The name becomes part of the test's name, so it has to
// be unique and alphanumeric.
struct ExpectedCase {
    const char* name;
    const char* chest;  // the one item of the test's chests bank
    const char* currency;
    const char* cards;
};

class ChestExpectedRewardsTest : public Tarvolin::Testing::MetaProgressTest,
                                 public testing::WithParamInterface<ExpectedCase> {};

TEST_P(ChestExpectedRewardsTest, ThePopupSaysRoughlyWhatTheChestGives) {
    // The bank has to be written before the lookup below, and each case's JSON must use id 7,
    // because that is the id looked up.
    Write("DataBanks/ChestsBank.json", std::string(R"({"items": [)") + GetParam().chest + "]}");
    const auto* config = Tarvolin::Meta::Chests::ChestID(7).Item();
    ASSERT_NE(config, nullptr);
    ChestPopup::ExpectedRewards expected = ChestPopup::GetExpectedRewards(*config);
    EXPECT_EQ(expected.currency, GetParam().currency);
    EXPECT_EQ(expected.cards, GetParam().cards);
}

// The fixed amounts are expected as a quarter to five quarters of the amount, rounded outwards to
// fives: 30 gives 7.5 and 37.5, shown as 5-40, and 8 cards give 2 and 10, shown as 0-10. For the
// largest int the upper end would overflow, so it stays at 2.14B. Random ranges are shown as they
// are, only put in order. Just the first rule of each kind counts, so 2-3 wins over the later
// 100-200.
INSTANTIATE_TEST_SUITE_P(
    Cases, ChestExpectedRewardsTest,
    testing::Values(
        ExpectedCase{"FixedHundredCoins",
                     R"({"id": 7, "predefinedRewards": true, "rewards": [{"type": 0, "currency": 0, "amount": 100}]})",
                     "25-125", "0"},
        ExpectedCase{"FixedThirtyRoundsOutToFives",
                     R"({"id": 7, "predefinedRewards": true, "rewards": [{"type": 0, "currency": 0, "amount": 30}]})",
                     "5-40", "0"},
        ExpectedCase{"FixedCardsUseTheFirstCardReward",
                     R"({"id": 7, "predefinedRewards": true, "rewards": [{"type": 1, "cardID": {"id": 1}, "amount": 8},
                        {"type": 1, "cardID": {"id": 2}, "amount": 400}]})",
                     "0", "0-10"},
        ExpectedCase{"FixedHugeAmountStaysInsideAnInt",
                     R"({"id": 7, "predefinedRewards": true, "rewards": [{"type": 0, "currency": 0, "amount": 2147483647}]})",
                     "536M-2.14B", "0"},
        ExpectedCase{"FixedNegativeAmountIsZero",
                     R"({"id": 7, "predefinedRewards": true, "rewards": [{"type": 0, "currency": 0, "amount": -40}]})",
                     "0-0", "0"},
        ExpectedCase{"RandomRangeWithoutCards",
                     R"({"id": 7, "randomRewards": [{"rewardType": 0, "currencyType": 0, "rewardRange": {"Min": 50, "Max": 80}}]})",
                     "50-80", "0"},
        ExpectedCase{"RandomFirstRulesOfEachKind",
                     R"({"id": 7, "randomRewards": [{"rewardType": 1, "rewardRange": {"Min": 4, "Max": 6}},
                        {"rewardType": 0, "currencyType": 1, "rewardRange": {"Min": 2, "Max": 3}},
                        {"rewardType": 0, "currencyType": 0, "rewardRange": {"Min": 100, "Max": 200}}]})",
                     "2-3", "4-6"},
        ExpectedCase{"RandomBackwardsRangeReadsLowToHigh",
                     R"({"id": 7, "randomRewards": [{"rewardType": 0, "rewardRange": {"Min": 80, "Max": 50}}]})",
                     "50-80", "0"},
        ExpectedCase{"Empty", R"({"id": 7})", "0", "0"}),
    [](const testing::TestParamInfo<ExpectedCase>& info) { return std::string(info.param.name); });

}  // namespace
