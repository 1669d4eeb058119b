#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>

#include "engine/time/Time.h"
#include "game/autoplay/AutoplayParameters.h"
#include "game/autoplay/RandomPolicy.h"
#include "game/autoplay/ScreenReader.h"
#include "game/autoplay/ScriptedPlayer.h"
#include "game/ui/cards/CardUnlockScreen.h"
#include "game/ui/cards/CardUpgradeScreen.h"
#include "game/ui/lobby/SettingsScreen.h"
#include "game/ui/lobby/UnitUnlockScreen.h"
#include "tests/game/ui/UiTest.h"
#include "tests/game/ui/cards/CardsTabTest.h"

using Tarvolin::Autoplay::AutoplayParameters;
using Tarvolin::Autoplay::EWindow;
using Tarvolin::Autoplay::LobbyVisit;
using Tarvolin::Autoplay::RandomPolicy;
using Tarvolin::Autoplay::ScreenReader;
using Tarvolin::Autoplay::ScriptedPlayer;
using Tarvolin::Progress::PlayerProgress;

namespace {

struct ErrandCase {
    const char* name;
    bool newCard;        // a card outside the deck was never in it
    int upgradable;      // deck cards holding the copies their next level needs
    int affordable;      // how many of those upgrades the balance pays for
    int upgradesExpected;
};

/// A new player's interface with the lobby's windows.
class CardsLobby : public Tarvolin::Testing::UiTest, protected Tarvolin::Testing::CardsTabHelpers {
protected:
    void SetUp() override {
        UiTest::SetUp();
        ui = &CreateUi();
        PlayerProgress::Load();
        Cards().CheckForDefaultDeck();
    }
    void TearDown() override {
        PlayerProgress::ClearInstance();
        UiTest::TearDown();
    }

    Tarvolin::UI::UIController* ui = nullptr;
};

/// The lobby left to the scripted player until it has seen to its cards and goes back to the battle tab.
class CardsErrands : public CardsLobby, public ::testing::WithParamInterface<ErrandCase> {};

TEST_P(CardsErrands, ThePlayerPlacesNewCardsUpgradesAtMostOneAndLeavesForTheBattleTab) {
    const ErrandCase& c = GetParam();
    std::vector<int> deck = Cards().Deck();
    std::vector<int> outside = CardsOutsideTheDeck();
    ASSERT_GE(outside.size(), 1u);
    if (c.newCard) Own(outside[0], 0, 0);
    for (int i = 0; i < c.upgradable; ++i) Own(deck[size_t(i)], 0, 1);
    SetSoft(PriceFrom(0) * c.affordable);
    int balance = Soft();
    ASSERT_NE(ui->ShowScreen<Tarvolin::UI::LobbyScreen>(), nullptr);

    AutoplayParameters parameters;  // the code's defaults
    ScriptedPlayer player(std::make_unique<RandomPolicy>(), parameters, 7);
    bool left = false;
    for (int frame = 0; frame < int(60 / FrameTime) && !left; ++frame) {
        player.Step(Engine::Time::TimeSinceStart());
        Frames(1);
        left = player.LastChoice() && player.LastChoice()->errand == Tarvolin::Autoplay::EErrand::LeaveCards;
    }
    ASSERT_TRUE(left) << "the player stalled after " << (player.LastChoice() ? player.LastChoice()->name : "nothing");

    int upgraded = 0;
    for (int id : deck) upgraded += Cards().GetCardData(id)->Level;
    EXPECT_EQ(upgraded, c.upgradesExpected);
    EXPECT_EQ(Soft(), balance - c.upgradesExpected * PriceFrom(0));
    const std::vector<int>& now = Cards().Deck();
    EXPECT_EQ(std::ranges::find(now, outside[0]) != now.end(), c.newCard);
    // The tap ends, and back on the battle tab the next step is the way into a match (taken only after the
    // player has looked at it for a while).
    for (int frame = 0; frame < int(0.5f / FrameTime); ++frame) {
        player.Step(Engine::Time::TimeSinceStart());
        Frames(1);
    }
    ASSERT_EQ(player.LastChoice()->errand, Tarvolin::Autoplay::EErrand::LeaveCards);
    auto screen = ScreenReader::Read(LobbyVisit{true, c.upgradesExpected > 0});
    EXPECT_EQ(screen.window, EWindow::Lobby);
    ASSERT_EQ(screen.choices.size(), 1u);
    EXPECT_EQ(screen.choices[0].name, "FindMatchButton");
}

INSTANTIATE_TEST_SUITE_P(Autoplay, CardsErrands,
                         ::testing::Values(ErrandCase{"NothingToDo", false, 0, 0, 0},
                                           ErrandCase{"ANewCardAndTwoAffordableUpgrades", true, 2, 2, 1},
                                           ErrandCase{"UpgradableButTooPoor", false, 2, 0, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

/// Windows opened over the lobby one after another; the reader must name the one drawn in front, or the player
/// taps at a window it cannot reach and stalls.
struct StackCase {
    const char* name;
    std::vector<EWindow> opened;  // in order; Popup is the settings popup
    EWindow front;
};

class WindowStack : public CardsLobby, public ::testing::WithParamInterface<StackCase> {};

TEST_P(WindowStack, TheWindowDrawnInFrontIsTheOneRead) {
    ASSERT_NE(ui->ShowScreen<Tarvolin::UI::LobbyScreen>(), nullptr);
    for (EWindow window : GetParam().opened) {
        switch (window) {
            case EWindow::UnitUnlock: ASSERT_NE(ui->ShowScreen<Tarvolin::Meta::UI::Tabs::UnitUnlockScreen>(), nullptr); break;
            case EWindow::CardUnlock: ASSERT_NE(ui->ShowScreen<Tarvolin::Meta::Cards::CardUnlockScreen>(), nullptr); break;
            case EWindow::CardUpgrade: ASSERT_NE(ui->ShowScreen<Tarvolin::Meta::Cards::CardUpgradeScreen>(), nullptr); break;
            default: ASSERT_NE(ui->ShowPopup<Tarvolin::UI::SettingsScreen>(), nullptr); break;
        }
        Frames(1);
    }
    RealSeconds(0.5f);
    EXPECT_EQ(ScreenReader::FrontWindow(), GetParam().front);
}

INSTANTIATE_TEST_SUITE_P(
    Autoplay, WindowStack,
    ::testing::Values(StackCase{"APopupOverANewUnit", {EWindow::UnitUnlock, EWindow::Popup}, EWindow::Popup},
                      StackCase{"NewCardsOverANewUnit", {EWindow::UnitUnlock, EWindow::CardUnlock}, EWindow::CardUnlock},
                      StackCase{"ANewUnitOverNewCards", {EWindow::CardUnlock, EWindow::UnitUnlock}, EWindow::UnitUnlock},
                      StackCase{"TheUpgradeWindowAlone", {EWindow::CardUpgrade}, EWindow::CardUpgrade}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
