/*
 * Tests the chest slots of the lobby, the windows that a click on them opens, and the text for the
 * time left. Most tests add chests to the player's progress, bring them into a state through
 * ChestsManager, show the lobby and then act on a slot, comparing what is displayed with what the
 * manager holds. Expected times come from the authored bank or the manager and pass through the
 * same formatting as the slot's own text, so new chest data does not break them. The last two
 * tests cover the cheat button with and without the development aids.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <limits>
#include <optional>
#include <string>

#include "engine/core/Entity.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/autoplay/ScreenReader.h"
#include "game/core/Configs/ChestsBank.h"
#include "game/core/Development.h"
#include "game/core/TimeFormat.h"
#include "game/progress/ChestConfig.h"
#include "game/progress/ECurrencyTypeExtensions.h"
#include "game/progress/PlayerProgress.h"
#include "game/ui/chests/ChestButton.h"
#include "game/ui/chests/ChestPopup.h"
#include "game/ui/chests/ChestRewardPopup.h"
#include "game/ui/chests/ChestsPanel.h"
#include "game/ui/chests/OpenChestCheatButton.h"
#include "game/ui/lobby/LobbyScreen.h"
#include "tests/game/ui/OffscreenUiTest.h"

using Tarvolin::Meta::Chests::ChestButton;
using Tarvolin::Meta::Chests::ChestPopup;
using Tarvolin::Meta::Chests::ChestRewardPopup;
using Tarvolin::Meta::Chests::ChestsManager;
using Tarvolin::Meta::Chests::ChestsPanel;
using Tarvolin::Progress::PlayerProgress;

namespace {

struct TimeTextCase {
    const char* name;
    double timeLeft;
    bool largestUnitOnly;
    std::optional<int> shownSeconds;  // nothing: the text is empty
};

class ChestTimeTextTest : public testing::TestWithParam<TimeTextCase> {};

TEST_P(ChestTimeTextTest, ShowsTheWholeSecondsLeftOrNothing) {
    const TimeTextCase& c = GetParam();
    // The expected text is built with TimeFormat, so a case fixes the number of seconds and not
    // the wording: 61.9 has to read exactly like 61 seconds.
    std::string expected = c.shownSeconds ? Tarvolin::Utilities::TimeFormat::GetTimeText(
                                                std::chrono::seconds(*c.shownSeconds), c.largestUnitOnly)
                                          : std::string();
    EXPECT_EQ(ChestButton::TimeLeftText(c.timeLeft, c.largestUnitOnly), expected);
}

// Anything below one whole second gives no text, and neither do NaN and infinity, which have no
// whole number of seconds. 3725 seconds is 1 h 2 min 5 s, so it has smaller units for the flag to
// drop or keep.
INSTANTIATE_TEST_SUITE_P(
    Cases, ChestTimeTextTest,
    testing::Values(TimeTextCase{"NothingLeft", 0, false, std::nullopt},
                    TimeTextCase{"LessThanASecond", 0.99, false, std::nullopt},
                    TimeTextCase{"Negative", -5, true, std::nullopt},
                    TimeTextCase{"NotANumber", std::nan(""), false, std::nullopt},
                    TimeTextCase{"Infinite", std::numeric_limits<double>::infinity(), false, std::nullopt},
                    TimeTextCase{"FractionsAreCutOff", 61.9, false, 61},
                    TimeTextCase{"WaitingShowsTheLargestUnit", 3725, true, 3725},
                    TimeTextCase{"OpeningShowsTwoUnits", 3725, false, 3725}),
    [](const testing::TestParamInfo<TimeTextCase>& info) { return std::string(info.param.name); });

/// The lobby with chests of the authored bank, drawn offscreen.
class ChestWindowsTest : public Tarvolin::Testing::OffscreenUiTest {
protected:
    static ChestsManager& Chests() { return PlayerProgress::Instance().ChestsData(); }
    /// The first authored chest: the tests read its values, never pin them.
    static const Tarvolin::Meta::Chests::ChestConfig& AnyChest() {
        // front() needs the bank to hold at least one chest.
        return Tarvolin::Meta::Chests::ChestsBank::Instance()->Items().front();
    }
    // Adds a chest and returns its instance id, relying on AddChest to put the new state at the
    // back. All chests added here share one config, so only the instance id tells them apart.
    static uint64_t Add() {
        Chests().AddChest(Tarvolin::Meta::Chests::ChestID(AnyChest().ID()));
        return Chests().ChestsStates().back().InstanceID();
    }
    // Runs a second of frames before the panel is looked up, so the tests start from a lobby that
    // has already been updated.
    ChestsPanel& ShowLobby() {
        EXPECT_NE(ui->ShowScreen<Tarvolin::UI::LobbyScreen>(), nullptr);
        RealSeconds(1);
        auto* panel = ui->GetScreen<Tarvolin::UI::LobbyScreen>()->GetEntity().FindBelow<ChestsPanel>();
        EXPECT_NE(panel, nullptr);
        return *panel;
    }
    // at() throws for a slot the panel does not have instead of reading past the end.
    static ChestButton& Slot(ChestsPanel& panel, size_t i) { return *panel.ChestButtons().at(i).Get(); }
    // A missing entity counts as not shown, the same as an inactive one.
    static bool Shown(Engine::Entity* entity) { return entity && entity->IsActiveInTree(); }
    static int Coins() { return Tarvolin::Currencies::ECurrencyTypeExtensions::GetAmount(Tarvolin::Currencies::ECurrencyType::Soft); }
};

TEST_F(ChestWindowsTest, EachSlotShowsItsChestsState) {
    uint64_t waiting = Add(), opening = Add(), ready = Add();
    (void)waiting;
    // The ready chest has to be started and finished before the other one starts: only one chest
    // can be opening at a time, and ForceFinishChestOpening takes no id to choose between them.
    Chests().StartChestOpening(ready);
    Chests().ForceFinishChestOpening();
    Chests().StartChestOpening(opening);
    ChestsPanel& panel = ShowLobby();
    ASSERT_EQ(panel.ChestButtons().size(), size_t(ChestsManager::MaxChests));
    Shoot("lobby-chests.png");

    ChestButton& waitingSlot = Slot(panel, 0);
    EXPECT_TRUE(Shown(waitingSlot.BeginButton()));
    EXPECT_FALSE(Shown(waitingSlot.OpenButton()));
    // A waiting chest shows its full opening time in the largest unit only, while the opening one
    // below uses the finer form.
    EXPECT_EQ(waitingSlot.TimeText()->GetText(), ChestButton::TimeLeftText(AnyChest().SecondsToOpen(), true));

    ChestButton& openingSlot = Slot(panel, 1);
    EXPECT_FALSE(Shown(openingSlot.BeginButton()));
    EXPECT_FALSE(Shown(openingSlot.OpenButton()));
    // Compared with the manager's current TimeLeft and not with SecondsToOpen, since the timer was
    // started before the lobby was shown.
    EXPECT_EQ(openingSlot.TimeText()->GetText(),
              ChestButton::TimeLeftText(Chests().FindChest(opening)->TimeLeft, false));

    ChestButton& readySlot = Slot(panel, 2);
    EXPECT_TRUE(Shown(readySlot.OpenButton()));
    EXPECT_EQ(readySlot.TimeText()->GetText(), "");

    EXPECT_FALSE(Slot(panel, 3).ReferencedChest());
    // Slots 0 to 2 are taken, so this chest belongs in slot 3. No frame runs before the check, so
    // the slot has to be filled during AddChest itself.
    uint64_t later = Add();
    EXPECT_EQ(Slot(panel, 3).ReferencedChest(), later) << "a chest received later takes the first empty slot";
}

TEST_F(ChestWindowsTest, AReadyChestCannotBeClaimedBeforeItsContentsAreRolledAndThenGivesWhatIsShown) {
    uint64_t chest = Add();
    Chests().StartChestOpening(chest);
    Chests().ForceFinishChestOpening();
    ChestsPanel& panel = ShowLobby();
    // For a ready chest the click leads straight to the reward window, without ChestPopup in
    // between.
    Slot(panel, 0).OnClickUniversal();
    auto* popup = ui->GetScreen<ChestRewardPopup>();
    ASSERT_NE(popup, nullptr);

    // No frame has run since the click, so the contents cannot have been rolled yet.
    EXPECT_FALSE(popup->ClaimButton()->IsInteractive());
    // Called directly, past the disabled button, to show that the window itself refuses an early
    // claim.
    popup->GetRewards();
    ASSERT_NE(Chests().FindChest(chest), nullptr) << "an early claim must not drop the chest with nothing given";

    RealSeconds(1.5f);
    Shoot("chest-reward.png");
    ASSERT_TRUE(popup->AreRewardsRolled());
    EXPECT_TRUE(popup->ClaimButton()->IsInteractive());
    // The balance is read after the roll and right before the claim, so the difference is what the
    // claim pays. Other rewards are left out of the sum because Coins() reads the soft currency
    // only.
    int coinsBefore = Coins(), coinsRolled = 0;
    for (const auto& reward : popup->Rewards())
        if (reward.Type() == Tarvolin::Rewards::ERewardType::Currency &&
            reward.Currency() == Tarvolin::Currencies::ECurrencyType::Soft)
            coinsRolled += reward.Amount();
    popup->GetRewards();
    EXPECT_EQ(Chests().FindChest(chest), nullptr);
    EXPECT_EQ(Coins(), coinsBefore + coinsRolled);
    EXPECT_FALSE(Slot(panel, 0).ReferencedChest()) << "the slot is empty again";
}

TEST_F(ChestWindowsTest, WhileOneChestOpensAnotherCannotStart) {
    uint64_t opening = Add(), waiting = Add();
    Chests().StartChestOpening(opening);
    ChestsPanel& panel = ShowLobby();
    // A waiting chest still opens its window while another one is opening; only the start is
    // refused.
    Slot(panel, 1).OnClickUniversal();
    RealSeconds(1);
    auto* popup = ui->GetScreen<ChestPopup>();
    ASSERT_NE(popup, nullptr);
    Shoot("chest-popup-another-opening.png");
    EXPECT_FALSE(popup->StartUnlockButton()->IsInteractive());
    // Goes around the disabled button, so the chest must stay closed even when the start is
    // requested directly.
    popup->StartOpenChest();
    EXPECT_FALSE(Chests().FindChest(waiting)->IsOpening);
}

TEST_F(ChestWindowsTest, TheChestPopupsStartButtonStartsTheTimerAndTheSlotCountsDown) {
    uint64_t waiting = Add();
    ChestsPanel& panel = ShowLobby();
    Slot(panel, 0).OnClickUniversal();
    RealSeconds(1);
    auto* popup = ui->GetScreen<ChestPopup>();
    ASSERT_NE(popup, nullptr);
    Shoot("chest-popup.png");
    // With no other timer running the button has to be usable, in contrast to the test above.
    ASSERT_TRUE(popup->StartUnlockButton()->IsInteractive());
    popup->StartOpenChest();
    RealSeconds(1);
    EXPECT_TRUE(Chests().FindChest(waiting)->IsOpening);
    EXPECT_FALSE(Shown(Slot(panel, 0).BeginButton()));
    EXPECT_NE(Slot(panel, 0).TimeText()->GetText(), "");
}

TEST_F(ChestWindowsTest, AutoplayOpensReadyChestsAndStartsAWaitingOneOnlyWhenNoTimerRuns) {
    using Tarvolin::Autoplay::ScreenReader;
    uint64_t first = Add();
    // This second chest waits throughout the test. It is the one autoplay must not start while the
    // first is opening, nor prefer once the first is ready.
    Add();
    ChestsPanel& panel = ShowLobby();
    auto screen = ScreenReader::Read();
    ASSERT_EQ(screen.choices.size(), 1u);
    EXPECT_EQ(screen.choices.front().name, Slot(panel, 0).GetEntity().Name()) << "the first waiting chest starts";

    Chests().StartChestOpening(first);
    // The timer was started through the manager and not through the window, so the slot is handed
    // the chest's new state here.
    Slot(panel, 0).Initialize(*Chests().FindChest(first));
    RealSeconds(0.5f);
    screen = ScreenReader::Read();
    // Other choices may be on the screen, so only the waiting chest's slot is ruled out.
    for (const auto& choice : screen.choices)
        EXPECT_NE(choice.name, Slot(panel, 1).GetEntity().Name()) << "with a timer running, no chest starts";

    Chests().ForceFinishChestOpening();
    RealSeconds(1);
    screen = ScreenReader::Read();
    // No timer runs any more, so the waiting chest could start too, yet the ready one is the only
    // choice offered.
    ASSERT_EQ(screen.choices.size(), 1u);
    EXPECT_EQ(screen.choices.front().name, Slot(panel, 0).GetEntity().Name()) << "the ready chest opens";
}

// Same lobby with the development aids switched on, which the cheat button needs to be active.
class ChestCheatTest : public ChestWindowsTest {
protected:
    [[nodiscard]] bool WithDevelopmentAids() const override { return true; }
};

TEST_F(ChestCheatTest, FiveQuickPressesFinishTheOpeningChestAndAPauseStartsTheCountAgain) {
    uint64_t chest = Add();
    Chests().StartChestOpening(chest);
    ShowLobby();
    auto* cheat = ui->GetScreen<Tarvolin::UI::LobbyScreen>()->GetEntity().FindBelow<Tarvolin::Meta::Chests::OpenChestCheatButton>();
    ASSERT_NE(cheat, nullptr);
    // Four presses are one short of the five that finish the chest.
    for (int i = 0; i < 4; ++i) cheat->Press();
    RealSeconds(1.5f);
    EXPECT_EQ(cheat->PressCount(), 0) << "a pause longer than the reset time";
    // If the pause had not cleared the count, this would be the fifth press and the chest would be
    // ready.
    cheat->Press();
    EXPECT_FALSE(Chests().FindChest(chest)->CanBeOpened);
    // Four more presses make five. They end 2 s after the first, longer than the 1.5 s pause that
    // cleared the count, so the reset time has to run from the latest press and not from the
    // first.
    for (int i = 0; i < 4; ++i) {
        RealSeconds(0.5f);
        cheat->Press();
    }
    EXPECT_TRUE(Chests().FindChest(chest)->CanBeOpened);
}

TEST_F(ChestWindowsTest, TheCheatButtonIsOffWithoutTheDevelopmentAids) {
    ShowLobby();
    // The button is expected to exist but be inactive, so this lookup passes true, unlike the one
    // in the cheat test.
    auto* cheat = ui->GetScreen<Tarvolin::UI::LobbyScreen>()->GetEntity().FindBelow<Tarvolin::Meta::Chests::OpenChestCheatButton>(true);
    ASSERT_NE(cheat, nullptr);
    EXPECT_FALSE(cheat->GetEntity().IsActiveInTree());
}

}  // namespace
