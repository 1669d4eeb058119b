/*
 * Opens the battle result window with a chosen outcome, points and rewards, then checks what it
 * shows, what it grants and which cards it leaves in the static NewUnits list. The fixture loads
 * the player's progress before each test and drops it afterwards, because granted rewards land
 * there. A test hands its input to Open, lets frames or real time pass for the animations, and
 * reads elements by their path under the screen. Granting is checked by comparing the soft balance
 * or NewUnits before and after the continue step.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Entity.h"
#include "engine/input/scripted/ScriptedInput.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/core/Configs/CardConfig.h"
#include "game/core/Configs/CardsBank.h"
#include "game/core/Global.h"
#include "game/progress/PlayerProgress.h"
#include "game/ui/battle/LevelCompletedScreen.h"
#include "game/ui/common/RewardUIContainer.h"
#include "tests/game/ui/battle/BattleScreenTest.h"
#include "tests/support/CaseName.h"

using Tarvolin::Currencies::ECurrencyType;
using Tarvolin::Meta::Cards::CardID;
using Tarvolin::Progress::PlayerProgress;
using Tarvolin::Rewards::ERewardType;
using Tarvolin::Rewards::Reward;
using Tarvolin::Rewards::RewardUIContainer;
using Tarvolin::UI::LevelCompletedScreen;

namespace {

/// The authored result window over a new saved document.
class ResultWindowTest : public Tarvolin::Testing::BattleScreenTest {
protected:
    void SetUp() override {
        BattleScreenTest::SetUp();
        PlayerProgress::Load();
    }
    // The instance goes before the base fixture is torn down, the reverse of SetUp, so coins and
    // cards gained in one test do not carry into the next.
    void TearDown() override {
        PlayerProgress::ClearInstance();
        BattleScreenTest::TearDown();
    }

    // `points` carries no sign: the window takes the sign from `success`, so 7 reads "+7" after a
    // victory and "-7" after a defeat.
    LevelCompletedScreen& Open(bool success, int points, std::vector<Reward> rewards) {
        auto parameters = std::make_shared<LevelCompletedScreen::Parameters>();
        parameters->Success = success;
        parameters->Points = points;
        parameters->Rewards = std::move(rewards);
        LevelCompletedScreen* screen = ui->ShowScreen<LevelCompletedScreen>(parameters);
        EXPECT_NE(screen, nullptr);
        return *screen;
    }
    static Engine::Entity& Child(const LevelCompletedScreen& screen, const char* path) {
        Engine::Transform* found = screen.GetTransform().FindChild(path);
        EXPECT_NE(found, nullptr) << path;
        return found->GetEntity();
    }
    static std::string TextOf(const LevelCompletedScreen& screen, const char* path) {
        return Child(screen, path).Find<Engine::Text>()->GetText();
    }
    static int Soft() { return PlayerProgress::Instance().CurrenciesData().GetAmount(ECurrencyType::Soft); }
    /// The first `count` unit spawn cards of the bank, whatever it holds.
    static std::vector<int> SpawnCards(size_t count) {
        std::vector<int> ids;
        for (const auto& card : Tarvolin::Global::CardsBank().Items())
            if (card.CardType() == Tarvolin::Meta::Cards::ECardType::UnitSpawn && ids.size() < count)
                ids.push_back(card.ID());
        EXPECT_EQ(ids.size(), count) << "the bank has enough spawn cards";
        return ids;
    }
    static Reward Coins(int amount) { return {ERewardType::Currency, ECurrencyType::Soft, amount}; }
    static Reward Cards(int id, int copies) { return {ERewardType::Card, CardID(id), copies}; }
};

struct OutcomeCase {
    const char* name;
    bool success;
    const char* points;
    const char* shownTitle;
    const char* hiddenTitle;
};

class ResultOutcome : public ResultWindowTest, public testing::WithParamInterface<OutcomeCase> {};

struct NewUnitsCase {
    const char* name;
    size_t ownedFirst;  // spawn cards the player owns before the match, out of the first two
    // Entries added to NewUnits beyond the one already waiting there: two rewarded cards less
    // those owned before, so 2 - 0 = 2 or 2 - 2 = 0.
    size_t expectedNew;
};

class ResultNewUnits : public ResultWindowTest, public testing::WithParamInterface<NewUnitsCase> {};

}  // namespace

TEST_P(ResultOutcome, ShowsItsLookAndTheArenaPointsWithTheirSign) {
    const OutcomeCase& c = GetParam();
    // An empty reward list switches the window to its plain form: no rewards panel, and the
    // continue text in place of the claim button.
    LevelCompletedScreen& screen = Open(c.success, 7, {});
    Frames(2);
    EXPECT_EQ(TextOf(screen, "Panel/Points/Value"), c.points);
    EXPECT_TRUE(Child(screen, c.shownTitle).IsActive());
    EXPECT_FALSE(Child(screen, c.hiddenTitle).IsActive());
    EXPECT_FALSE(Child(screen, "Panel/RewardsPanel").IsActive()) << "nothing to claim";
    EXPECT_TRUE(Child(screen, "ContinueText").IsActive());
    EXPECT_EQ(Errors(), "");
}

INSTANTIATE_TEST_SUITE_P(Outcomes, ResultOutcome,
                         testing::Values(OutcomeCase{"victory", true, "+7", "Panel/Header/VictoryTitle",
                                                     "Panel/Header/DefeatTitle"},
                                         OutcomeCase{"defeat", false, "-7", "Panel/Header/DefeatTitle",
                                                     "Panel/Header/VictoryTitle"}),
                         Tarvolin::Testing::ByName{});

TEST_F(ResultWindowTest, RewardsCountTheCurrencyUpAndScaleTheOthersInOneAfterAnother) {
    std::vector<int> cards = SpawnCards(2);
    // Coins stand second in the list. They go to the currency text, so the displays below hold the
    // first card, the second card and the XP, still in list order.
    LevelCompletedScreen& screen =
        Open(true, 20, {Cards(cards[0], 3), Coins(1500), Cards(cards[1], 2), {ERewardType::PlayerXP, 9}});
    EXPECT_TRUE(Child(screen, "Panel/RewardsPanel").IsActive());
    EXPECT_FALSE(Child(screen, "ContinueText").IsActive());
    EXPECT_FALSE(Child(screen, "ContinueButton").Find<Engine::Button>()->Interactable())
        << "the rewards are taken with the claim button";

    std::vector<RewardUIContainer*> displays =
        Child(screen, "Panel/RewardsPanel/RewardsRoot").FindAllBelow<RewardUIContainer>();
    ASSERT_EQ(displays.size(), 3u) << "one display for each reward that is not currency";
    EXPECT_EQ(displays[0]->GetReward(), Cards(cards[0], 3));
    EXPECT_EQ(displays[2]->GetReward().Type(), ERewardType::PlayerXP);
    // At 0.3 s the first display is already growing while the third still waits for its start at
    // 0.4 s.
    RealSeconds(0.3f);
    EXPECT_GT(displays[0]->GetTransform().LocalScale().x, 0.1f);
    EXPECT_EQ(displays[2]->GetTransform().LocalScale().x, 0) << "the third starts 0.4 s in";
    // 1.3 s after opening all three displays are at full size and the count has ended, with 1500
    // shortened to "1.5K".
    RealSeconds(1);
    for (RewardUIContainer* display : displays) EXPECT_FLOAT_EQ(display->GetTransform().LocalScale().x, 1);
    EXPECT_EQ(TextOf(screen, "Panel/RewardsPanel/Currency/Amount"), "1.5K");
    EXPECT_EQ(Errors(), "");
}

TEST_F(ResultWindowTest, ARewardListWithoutCurrencyLeavesTheCurrencyText) {
    LevelCompletedScreen& screen = Open(false, 10, {Cards(SpawnCards(1)[0], 1)});
    // Read before any time passes; the second that follows would let a count-up overwrite the text
    // if one ran.
    std::string authored = TextOf(screen, "Panel/RewardsPanel/Currency/Amount");
    RealSeconds(1);
    EXPECT_EQ(TextOf(screen, "Panel/RewardsPanel/Currency/Amount"), authored);
}

// Both buttons, a double tap and the back key all reach the one continue step; a reward that cannot be granted (a
// card the bank does not have) is reported and the others are still granted, each once.
TEST_F(ResultWindowTest, TheContinueStepGrantsEachRewardOnceWhateverPressesIt) {
    for (bool success : {true, false}) {
        SCOPED_TRACE(success ? "victory" : "defeat");
        // Read again on each pass, because the victory pass leaves 150 coins in the same progress.
        int before = Soft();
        // The unknown card stands between the two coin rewards, so the 50 arrive only if granting
        // goes on after the failure.
        LevelCompletedScreen& screen = Open(success, 10, {Coins(100), Cards(999999, 1), Coins(50)});
        RealSeconds(0.5f);
        EXPECT_EQ(Soft(), before) << "nothing is granted before the player goes on";

        Engine::Button& claim = *Child(screen, "Panel/RewardsPanel/ClaimButton").Find<Engine::Button>();
        // The first click has to be accepted. The results of the next two are ignored: what counts
        // is that they grant nothing more.
        ASSERT_TRUE(claim.Click());
        (void)claim.Click();
        (void)Child(screen, "ContinueButton").Find<Engine::Button>()->Click();
        // The key press is handled during the following frame, so that frame must run before the
        // balance is checked.
        Engine::ScriptedInput::PressKey(Engine::EKey::Escape);
        Frames(1);
        screen.OnContinueButtonClicked();

        // 100 + 50 from the one grant; a second run of the step would make it 300.
        EXPECT_EQ(Soft(), before + 150);
        EXPECT_TRUE(HasLog(Engine::ELogLevel::Error, {"999999"}));
        RealSeconds(0.5f);
        EXPECT_EQ(ui->GetScreen<LevelCompletedScreen>(), nullptr) << "the window has gone";
        // The error for card 999999 is expected. Clearing it keeps the defeat pass from finding
        // the victory pass's record.
        ClearLog();
    }
}

TEST_P(ResultNewUnits, RecordsTheUnitCardsTheRewardsUnlockedForTheLobby) {
    const NewUnitsCase& c = GetParam();
    std::vector<int> cards = SpawnCards(2);
    PlayerProgress& progress = PlayerProgress::Instance();
    // Zero copies are enough to make a card owned, so the reward for it later adds copies and
    // unlocks nothing.
    for (size_t i = 0; i < c.ownedFirst; ++i) progress.CardsData().GetCard(cards[i], 0, false);
    LevelCompletedScreen::NewUnits = {CardID(cards[1])};  // shown by no lobby yet
    LevelCompletedScreen& screen = Open(true, 20, {Cards(cards[0], 2), Cards(cards[1], 3), Coins(10)});
    RealSeconds(0.5f);
    screen.OnContinueButtonClicked();

    // New cards are appended behind what is waiting, in reward order and without removing
    // duplicates. With none owned the list is cards[1], cards[0], cards[1]; with both owned it
    // stays cards[1].
    std::vector<CardID> expected = {CardID(cards[1])};
    for (size_t i = c.ownedFirst; i < 2; ++i) expected.emplace_back(cards[i]);
    EXPECT_EQ(LevelCompletedScreen::NewUnits, expected);
    EXPECT_EQ(LevelCompletedScreen::NewUnits.size(), 1 + c.expectedNew);
}

INSTANTIATE_TEST_SUITE_P(Collections, ResultNewUnits,
                         testing::Values(NewUnitsCase{"two new unit cards", 0, 2},
                                         NewUnitsCase{"copies of owned cards only", 2, 0}),
                         Tarvolin::Testing::ByName{});
