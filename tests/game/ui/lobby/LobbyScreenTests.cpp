/*
 * Runs the lobby over a player's document and checks what the player meets there: the
 * presentations at the start, the tab locks, the arena choice with its access price, the settings
 * popup and the currency counters. Tests put state into PlayerProgress and into the static fields
 * LevelCompletedScreen::NewUnits and TabsPanel::NewLevelComplete, then run frames so that the
 * lobby reacts. Scripted input holds or taps the pointer where a presentation waits for it.
 * Helpers that search the assets can come back empty, so their results are asserted before use.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Entity.h"
#include "engine/core/Transform.h"
#include "engine/input/scripted/ScriptedInput.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "game/core/Configs/CardsBank.h"
#include "game/core/Global.h"
#include "game/core/IntegerFormatter.h"
#include "game/leagues/LeaguesManager.h"
#include "game/match/LevelConfig.h"
#include "game/match/LevelsParameters.h"
#include "game/progress/PlayerProgress.h"
#include "game/progress/Reward.h"
#include "game/ui/battle/LevelCompletedScreen.h"
#include "game/ui/common/CurrencyIndicator.h"
#include "game/ui/common/PurchaseButton.h"
#include "game/ui/common/RewardScreen.h"
#include "game/ui/lobby/FeatureUnlockScreen.h"
#include "game/ui/lobby/LobbyScreen.h"
#include "game/ui/lobby/PlayButton.h"
#include "game/ui/lobby/SettingsScreen.h"
#include "game/ui/lobby/TabButton.h"
#include "game/ui/lobby/TabsPanel.h"
#include "game/ui/lobby/UnitUnlockScreen.h"
#include "tests/game/ui/OffscreenUiTest.h"
#include "tests/support/CaseName.h"

using Tarvolin::Currencies::CurrencyData;
using Tarvolin::Currencies::ECurrencyType;
using Tarvolin::Meta::Cards::CardID;
using Tarvolin::Meta::UI::Tabs::FeatureUnlockScreen;
using Tarvolin::Meta::UI::Tabs::TabButton;
using Tarvolin::Meta::UI::Tabs::TabsPanel;
using Tarvolin::Meta::UI::Tabs::UnitUnlockScreen;
using Tarvolin::Progress::PlayerProgress;
using Tarvolin::Rewards::ERewardType;
using Tarvolin::Rewards::Reward;
using Tarvolin::UI::CurrencyIndicator;
using Tarvolin::UI::LobbyScreen;
using Tarvolin::UI::PurchaseButton;
using Tarvolin::UI::RewardScreen;
using Tarvolin::UI::SettingsScreen;

namespace {

/// The lobby as the player opens it, with a saved document in the test's own folder. The authored tabs, arenas
/// and prices are read from the loaded assets, never assumed.
class LobbyScreenTest : public Tarvolin::Testing::OffscreenUiTest {
protected:
    void SetUp() override {
        OffscreenUiTest::SetUp();
        Tarvolin::Global::LeaguesManager().Initialize();
    }
    // The scripted pointer and NewUnits are static and outlive a test, and a failed ASSERT can
    // leave either of them set. Clearing both here keeps a held press or a queued unit from
    // leaking into the next test.
    void TearDown() override {
        Engine::ScriptedInput::Release();
        Tarvolin::UI::LevelCompletedScreen::NewUnits.clear();
        OffscreenUiTest::TearDown();
    }

    static PlayerProgress& Progress() { return PlayerProgress::Instance(); }
    static int Balance(ECurrencyType currency) { return Progress().CurrenciesData().GetAmount(currency); }
    // Reaches the amount by adding the difference, which may be negative: from 100 to 30 it adds
    // -70. The false goes where the counter test passes true to refresh the indicators.
    static void SetBalance(ECurrencyType currency, int amount) {
        Progress().CurrenciesData().Add(currency, amount - Balance(currency), false);
    }

    LobbyScreen& OpenLobby() {
        LobbyScreen* lobby = ui->ShowScreen<LobbyScreen>();
        EXPECT_NE(lobby, nullptr);
        Frames(3);  // first frames, then the scroll step's frame
        return *lobby;
    }

    /// The first authored tab that a number of completed levels opens.
    static TabButton* LockableTab(LobbyScreen& lobby) {
        // A required level of 0 means the tab needs no completed levels, so it can't show a lock.
        // The result is null when every tab is like that.
        for (TabButton* tab : lobby.GetEntity().FindAllBelow<TabButton>(true))
            if (tab->RequiredLevel() > 0) return tab;
        return nullptr;
    }

    /// The first arena after the first with a price for its access.
    static int PricedArena() {
        // Returns the arena's index, which the tests also use as the level number. Index 0 is
        // skipped, so a found arena is at least 1 and the -1 for none is caught by the callers'
        // check for a value above 0. Item() is tested first because a level may have none.
        const auto& levels = Tarvolin::Levels::LevelsParameters::Instance()->Levels();
        for (size_t level = 1; level < levels.size(); ++level)
            if (levels[level].Item() && levels[level].Item()->AccessCost().Amount > 0) return static_cast<int>(level);
        return -1;
    }

    // The lobby can hold several purchase buttons, and the one for the match is told apart by the
    // PlayButton on the same entity. Inactive buttons must be found too: the locked arena test
    // fetches this one and then expects it to be hidden.
    static PurchaseButton* FindMatchPurchase(LobbyScreen& lobby) {
        for (PurchaseButton* button : lobby.GetEntity().FindAllBelow<PurchaseButton>(true))
            if (button->GetEntity().Find<Tarvolin::Lobby::PlayButton>()) return button;
        return nullptr;
    }

    /// Taps at the centre of the view: presses for a few frames, then releases for a few.
    void TapCentre() {
        Engine::ScriptedInput::Press(270, 480);
        Frames(6);
        Engine::ScriptedInput::Release();
        Frames(6);
    }
};

// The start sequence.

TEST_F(LobbyScreenTest, TheStartSequenceShowsRewardsThenTheTabUnlockThenEachNewUnitOnceAndInTurn) {
    PlayerProgress& progress = Progress();
    progress.RewardsData().AddRewards(std::vector<Reward>{{ERewardType::Currency, ECurrencyType::Soft, 25}});
    std::vector<CardID> units;
    // Takes the first two unit cards of the bank. Two are needed to see that the second unit gets
    // a presentation of its own.
    for (const auto& card : Tarvolin::Global::CardsBank().Items())
        if (card.CardType() == Tarvolin::Meta::Cards::ECardType::UnitSpawn && units.size() < 2)
            units.emplace_back(card.ID());
    ASSERT_EQ(units.size(), 2u) << "the bank has two unit cards";
    Tarvolin::UI::LevelCompletedScreen::NewUnits = units;

    LobbyScreen* lobby = ui->ShowScreen<LobbyScreen>();
    ASSERT_NE(lobby, nullptr);
    TabButton* tab = LockableTab(*lobby);
    ASSERT_NE(tab, nullptr) << "some tab opens with completed levels";
    // No frame has run since the lobby was shown, so the level count and the flag are in place
    // before its first update. The count is exactly the required one, which makes this tab the one
    // whose unlock is waiting.
    progress.SetCompletedLevelsCount(tab->RequiredLevel());
    TabsPanel::NewLevelComplete = true;

    // Each presentation is recorded as it appears; taps move every one of them on.
    std::vector<std::string> shown;
    // These hold what the previous frame showed. An entry is recorded only when a screen goes from
    // absent to present, so a screen that stays for many frames counts once, and two units count
    // twice only if the screen is gone for a frame between them.
    bool rewards = false, feature = false, unit = false;
    // At most 200 taps of 12 frames each, 2400 frames in all, so a presentation that never ends
    // fails the checks below and does not hang the run.
    for (int tap = 0; tap < 200; ++tap) {
        for (int frame = 0; frame < 12; ++frame) {
            bool rewardsNow = ui->GetScreen<RewardScreen>() != nullptr;
            bool featureNow = ui->GetScreen<FeatureUnlockScreen>() != nullptr;
            bool unitNow = ui->GetScreen<UnitUnlockScreen>() != nullptr;
            EXPECT_LE(int(rewardsNow) + int(featureNow) + int(unitNow), 1) << "one presentation at a time";
            if (rewardsNow && !rewards) shown.emplace_back("rewards");
            if (featureNow && !feature) shown.emplace_back("tab unlock");
            if (unitNow && !unit) shown.emplace_back("new unit");
            rewards = rewardsNow, feature = featureNow, unit = unitNow;
            // The pointer is down for frames 0 to 5 and up for 6 to 11, so every round holds one
            // full press and one full release, and a screen that waits for either can move on.
            if (frame == 0) Engine::ScriptedInput::Press(270, 480);
            if (frame == 6) Engine::ScriptedInput::Release();
            Frames(1);
        }
        // NewUnits is the last queue to empty, so testing it keeps the loop going through the gaps
        // between presentations, when no screen is open. The three flags then wait for the last
        // screen to close.
        if (Tarvolin::UI::LevelCompletedScreen::NewUnits.empty() && !rewards && !feature && !unit) break;
    }

    // The whole list is compared, so a wrong order, a repeated screen or a skipped one fails
    // alike.
    EXPECT_EQ(shown, (std::vector<std::string>{"rewards", "tab unlock", "new unit", "new unit"}));
    EXPECT_TRUE(Tarvolin::UI::LevelCompletedScreen::NewUnits.empty());
    EXPECT_EQ(progress.RewardsData().RewardsToReceiveCount(), 0);
    EXPECT_FALSE(TabsPanel::NewLevelComplete);
    EXPECT_TRUE(tab->Toggle()->Interactable());
}

TEST_F(LobbyScreenTest, AnEmptyStartSequenceShowsNothing) {
    OpenLobby();
    // Nothing was queued for this player, and three seconds leave time for a presentation that
    // starts late to appear.
    RealSeconds(3);
    EXPECT_EQ(ui->GetScreen<RewardScreen>(), nullptr);
    EXPECT_EQ(ui->GetScreen<FeatureUnlockScreen>(), nullptr);
    EXPECT_EQ(ui->GetScreen<UnitUnlockScreen>(), nullptr);
}

// Tab locks.

struct TabLockCase {
    const char* name;
    int completedOverRequired;  // completed levels minus the tab's required level
    bool unlockWaiting;         // TabsPanel::NewLevelComplete
    bool open;
};

// A tab is open when its level count is reached and its own unlock is not waiting. The flag
// doesn't name a tab: it concerns the one whose required level equals the completed count. A tab
// that needs 3 levels stays closed at 3 with the flag set, but is open at 4, where the flag
// belongs to a later tab.
class TabLockTest : public LobbyScreenTest, public testing::WithParamInterface<TabLockCase> {};

TEST_P(TabLockTest, ATabOpensOnceEnoughLevelsAreCompletedAndItsUnlockPresented) {
    const TabLockCase& row = GetParam();
    LobbyScreen* lobby = ui->ShowScreen<LobbyScreen>();
    ASSERT_NE(lobby, nullptr);
    TabButton* tab = LockableTab(*lobby);
    ASSERT_NE(tab, nullptr);
    // Written after the lobby is shown, because the required level is read from its tab, but
    // before any frame has run.
    Progress().SetCompletedLevelsCount(tab->RequiredLevel() + row.completedOverRequired);
    TabsPanel::NewLevelComplete = row.unlockWaiting;
    Frames(2);
    EXPECT_EQ(tab->IsUnlocked(), row.open);
    // A waiting unlock of another tab starts its presentation, which holds every control until it ends.
    if (!row.unlockWaiting) {
        EXPECT_EQ(tab->Toggle()->Interactable(), row.open);
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, TabLockTest,
                         testing::ValuesIn(std::vector<TabLockCase>{
                             {"one level short", -1, false, false},
                             {"one level short with an unlock waiting", -1, true, false},
                             {"reached with its unlock not yet presented", 0, true, false},
                             {"reached and presented", 0, false, true},
                             {"passed", 1, false, true},
                             {"passed with another unlock waiting", 1, true, true},
                         }),
                         Tarvolin::Testing::ByName{});

TEST_F(LobbyScreenTest, AnUnlockIsPresentedOnceAfterAHeldPointerAndTheTabStaysOpenAfterAReload) {
    LobbyScreen* lobby = ui->ShowScreen<LobbyScreen>();
    ASSERT_NE(lobby, nullptr);
    TabButton* tab = LockableTab(*lobby);
    ASSERT_NE(tab, nullptr);
    // A copy of the name, because the lobby is closed further down and the same tab must then be
    // found in the reopened one.
    const std::string tabName = tab->GetEntity().Name();
    Progress().SetCompletedLevelsCount(tab->RequiredLevel());
    TabsPanel::NewLevelComplete = true;
    // Built from the panel's own constants plus a second of margin, so the test follows if the
    // timing is changed.
    RealSeconds(TabsPanel::UnlockDelay + TabsPanel::FeatureShowSeconds + 1);
    ASSERT_NE(ui->GetScreen<FeatureUnlockScreen>(), nullptr);
    EXPECT_FALSE(tab->Toggle()->Interactable()) << "locked until the presentation ends";

    // It waits for the pointer held down, not a completed tap.
    Engine::ScriptedInput::Press(270, 480);
    // The pointer stays down through the fade and the icon's flight and is released only after the
    // checks, so the presentation has to finish without seeing a release.
    RealSeconds(TabsPanel::FeatureFadeWait + TabsPanel::IconFlightSeconds + 1);
    EXPECT_EQ(ui->GetScreen<FeatureUnlockScreen>(), nullptr);
    EXPECT_TRUE(tab->Toggle()->Interactable());
    EXPECT_FALSE(TabsPanel::NewLevelComplete);
    Engine::ScriptedInput::Release();

    // The count is saved before the instance is dropped, and the document is loaded before the
    // lobby opens again, so the reopened tabs depend only on what was written.
    Progress().Save();
    PlayerProgress::ClearInstance();
    lobby->HideImmediately();
    Frames(2);
    PlayerProgress::Load();
    LobbyScreen& reopened = OpenLobby();
    // The same wait that brought up the first presentation, so a second one would have had time to
    // appear.
    RealSeconds(TabsPanel::UnlockDelay + TabsPanel::FeatureShowSeconds + 1);
    EXPECT_EQ(ui->GetScreen<FeatureUnlockScreen>(), nullptr) << "presented once";
    TabButton* again = nullptr;
    for (TabButton* candidate : reopened.GetEntity().FindAllBelow<TabButton>(true))
        if (candidate->GetEntity().Name() == tabName) again = candidate;
    ASSERT_NE(again, nullptr);
    EXPECT_TRUE(again->Toggle()->Interactable());
}

// The arena carousel and its access purchase.

TEST_F(LobbyScreenTest, ASavedArenaBeyondTheLastShowsTheLast) {
    // The number only has to lie beyond the last arena. With five arenas, 1000 must end up as
    // index 4.
    Progress().SetLevelNumber(1000);
    LobbyScreen& lobby = OpenLobby();
    EXPECT_EQ(lobby.SelectedLevel(),
              static_cast<int>(Tarvolin::Levels::LevelsParameters::Instance()->Levels().size()) - 1);
}

TEST_F(LobbyScreenTest, ALockedArenaOffersNoMatchAndStoresNothing) {
    int arena = PricedArena();
    ASSERT_GT(arena, 0) << "some arena after the first has an access price";
    Progress().SetLevelNumber(0);
    LobbyScreen& lobby = OpenLobby();
    // Nothing unlocked this arena, unlike in the purchase test below, so it can be viewed but
    // neither bought nor played.
    lobby.OnLevelSelected(arena);
    EXPECT_EQ(lobby.SelectedLevel(), arena);
    PurchaseButton* purchase = FindMatchPurchase(lobby);
    ASSERT_NE(purchase, nullptr);
    EXPECT_FALSE(purchase->GetEntity().IsActiveInTree());
    // The arena in view and the stored level are separate: SelectedLevel has moved, while the
    // level in the document must stay at 0.
    EXPECT_EQ(Progress().LevelNumber(), 0);
}

// balanceOverPrice is added to the price to get the starting balance, so the cases hold for any
// authored price. The purchase goes through from 0 upwards.
struct AccessPurchaseCase {
    const char* name;
    int balanceOverPrice;
    bool bought;
};

class AccessPurchaseTest : public LobbyScreenTest, public testing::WithParamInterface<AccessPurchaseCase> {};

TEST_P(AccessPurchaseTest, TheArenaInViewIsBoughtOnlyWithEnoughCurrency) {
    const AccessPurchaseCase& row = GetParam();
    int arena = PricedArena();
    ASSERT_GT(arena, 0) << "some arena after the first has an access price";
    const CurrencyData price = Tarvolin::Levels::LevelsParameters::Instance()->Levels()[arena].Item()->AccessCost();
    // Unlocking makes the arena available for purchase but doesn't buy its access. Without this
    // step the match button would be hidden, as in the locked arena test.
    Progress().ArenasData().UnlockNextArena(arena);
    Progress().SetLevelNumber(0);
    SetBalance(price.Currency, price.Amount + row.balanceOverPrice);
    LobbyScreen& lobby = OpenLobby();
    lobby.OnLevelSelected(arena);  // as the carousel does when the arena comes to rest
    PurchaseButton* purchase = FindMatchPurchase(lobby);
    ASSERT_NE(purchase, nullptr);
    EXPECT_TRUE(purchase->GetEntity().IsActiveInTree());
    EXPECT_EQ(purchase->Cost().Amount, price.Amount);
    EXPECT_EQ(Progress().LevelNumber(), 0) << "not the current level before it is bought";
    EXPECT_EQ(purchase->Button()->Interactable(), row.bought);

    // Clicks in the failing rows as well, where the inner button was just seen disabled, so a
    // purchase without enough currency must be refused here too and leave everything as it was.
    purchase->Click();
    Frames(2);

    // With a price of 50 and 7 over, the balance goes from 57 to 7. With one short it starts at 49
    // and stays at 49.
    EXPECT_EQ(Balance(price.Currency), row.bought ? row.balanceOverPrice : price.Amount + row.balanceOverPrice);
    EXPECT_EQ(Progress().ArenasData().IsArenaAccessPurchased(arena), row.bought);
    EXPECT_EQ(Progress().LevelNumber(), row.bought ? arena : 0);
    // The steps below concern an arena that is already bought, so the failing rows end here.
    if (!row.bought) return;
    // The next visit to the arena shows no price and stores it at once.
    lobby.OnLevelSelected(0);
    lobby.OnLevelSelected(arena);
    EXPECT_EQ(purchase->Cost().Amount, 0);
    EXPECT_EQ(Progress().LevelNumber(), arena);
}

INSTANTIATE_TEST_SUITE_P(Cases, AccessPurchaseTest,
                         testing::ValuesIn(std::vector<AccessPurchaseCase>{
                             {"exactly the price", 0, true},
                             {"more than the price", 7, true},
                             {"one short", -1, false},
                             {"nothing", -1000000, false},
                         }),
                         Tarvolin::Testing::ByName{});

// The settings popup.

struct SettingsCloseCase {
    const char* name;
    const char* closeButton;  // path inside the settings window
};

// Each way of closing runs as its own test with a fresh lobby, so one that fails can't hide the
// other.
class SettingsCloseTest : public LobbyScreenTest, public testing::WithParamInterface<SettingsCloseCase> {};

TEST_P(SettingsCloseTest, TheSettingsButtonOpensThePopupAndEachCloseButtonClosesIt) {
    LobbyScreen& lobby = OpenLobby();
    RealSeconds(0.5f);  // the lobby takes the pointer once its fade-in ends
    Engine::Transform* settings = lobby.GetTransform().FindChild("TopBar/SettingsButton");
    ASSERT_NE(settings, nullptr);
    ASSERT_TRUE(settings->GetEntity().Find<Engine::Button>()->Click());
    // Half a second lets the popup finish opening before it is searched, and the same wait after
    // the second click lets it go before it is expected to be gone.
    RealSeconds(0.5f);
    SettingsScreen* popup = ui->GetScreen<SettingsScreen>();
    ASSERT_NE(popup, nullptr);
    Engine::Transform* close = popup->GetTransform().FindChild(GetParam().closeButton);
    ASSERT_NE(close, nullptr);
    ASSERT_TRUE(close->GetEntity().Find<Engine::Button>()->Click());
    RealSeconds(0.5f);
    EXPECT_EQ(ui->GetScreen<SettingsScreen>(), nullptr);
    // Closing the settings must take away the popup alone and leave the lobby open beneath it.
    EXPECT_NE(ui->GetScreen<LobbyScreen>(), nullptr);
}

INSTANTIATE_TEST_SUITE_P(Cases, SettingsCloseTest,
                         testing::ValuesIn(std::vector<SettingsCloseCase>{
                             {"backdrop", "Backdrop"},
                             {"close button", "Panel/CloseButton"},
                         }),
                         Tarvolin::Testing::ByName{});

// The currency counters.

struct CounterCase {
    const char* name;
    ECurrencyType currency;
    std::vector<int> additions;  // each refreshes the indicators, one frame apart
};

class CurrencyCounterTest : public LobbyScreenTest, public testing::WithParamInterface<CounterCase> {};

TEST_P(CurrencyCounterTest, TheLobbyCounterCountsToTheNewBalance) {
    const CounterCase& row = GetParam();
    // Set before the lobby opens, so that the counter starts at 100 and the first check sees this
    // amount without any counting.
    SetBalance(row.currency, 100);
    LobbyScreen& lobby = OpenLobby();
    CurrencyIndicator* indicator = nullptr;
    // Picks the indicator by its currency, since the lobby may show several; the text is then
    // picked by its entity's name, because an indicator may hold other texts.
    for (CurrencyIndicator* candidate : lobby.GetEntity().FindAllBelow<CurrencyIndicator>(true))
        if (candidate->Currency() == row.currency) indicator = candidate;
    ASSERT_NE(indicator, nullptr);
    Engine::Text* value = nullptr;
    for (Engine::Text* text : indicator->GetEntity().FindAllBelow<Engine::Text>(true))
        if (text->GetEntity().Name() == "Value") value = text;
    ASSERT_NE(value, nullptr);
    EXPECT_EQ(value->GetText(), Tarvolin::IntegerFormatter::FormatToShort(100));

    int expected = 100;
    // With one frame between additions, the second change arrives while the first is still being
    // counted, and the counter has to aim at the sum of both.
    for (int addition : row.additions) {
        Progress().CurrenciesData().Add(row.currency, addition, true);
        expected += addition;
        Frames(1);
    }
    // ShownAmount is already the final amount one frame after the last change, while the text gets
    // CountSeconds and a small margin to reach it.
    EXPECT_EQ(indicator->ShownAmount(), expected);
    RealSeconds(CurrencyIndicator::CountSeconds + 0.2f);
    EXPECT_EQ(value->GetText(), Tarvolin::IntegerFormatter::FormatToShort(expected));
}

// From 100 the rows end at 350, 40, 5140 and 112. The third goes through 140 on the way, so a
// counter that dropped the first change would end at 5100.
INSTANTIATE_TEST_SUITE_P(Cases, CurrencyCounterTest,
                         testing::ValuesIn(std::vector<CounterCase>{
                             {"soft gain", ECurrencyType::Soft, {250}},
                             {"soft loss", ECurrencyType::Soft, {-60}},
                             {"two quick soft changes", ECurrencyType::Soft, {40, 5000}},
                             {"hard gain", ECurrencyType::Hard, {12}},
                         }),
                         Tarvolin::Testing::ByName{});

}  // namespace
