/*
 * Takes the lobby through its tabs and three popups in one continuous test, with a wait and a
 * picture at each stop. The log is read once at the end, so a warning raised at an early stop
 * still fails the test.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/core/Entity.h"
#include "game/core/Global.h"
#include "game/leagues/LeaguesManager.h"
#include "game/ui/leagues/ChangeLeaguePopup.h"
#include "game/ui/leagues/EnterNamePopup.h"
#include "game/ui/leagues/PlayerInfoPopup.h"
#include "game/ui/lobby/LobbyScreen.h"
#include "game/ui/lobby/SettingsScreen.h"
#include "game/ui/lobby/TabButton.h"
#include "tests/game/ui/OffscreenUiTest.h"

using Tarvolin::Leagues::UI::EnterNamePopup;
using Tarvolin::Leagues::UI::PlayerInfoPopup;
using Tarvolin::Meta::UI::Tabs::TabButton;
using Tarvolin::UI::LobbyScreen;

namespace {

/// The lobby, its tabs and the popups it opens, drawn offscreen.
class LobbyWindowsScreenshotTest : public Tarvolin::Testing::OffscreenUiTest {
protected:
    void SetUp() override {
        OffscreenUiTest::SetUp();
        // Runs before the test body, so the manager is initialised before the lobby or a league
        // popup is shown.
        Tarvolin::Global::LeaguesManager().Initialize();
    }
};

}  // namespace

TEST_F(LobbyWindowsScreenshotTest, TheLobbyItsTabsAndItsPopupsDrawWithoutAComplaint) {
    LobbyScreen* lobby = ui->ShowScreen<LobbyScreen>();
    ASSERT_NE(lobby, nullptr);
    RealSeconds(1);
    Shoot("lobby.png");
    for (TabButton* tab : lobby->GetEntity().FindAllBelow<TabButton>()) {
        tab->Unlock();
        tab->ForceSelect();
        RealSeconds(0.8f);
        // The file name follows the entity name: "Shop" gives "tab-Shop.png", and tabs sharing a
        // name would share a file name.
        Shoot(("tab-" + tab->GetEntity().Name() + ".png").c_str());
    }

    ASSERT_NE(ui->ShowPopup<Tarvolin::UI::SettingsScreen>(), nullptr);
    RealSeconds(0.5f);
    Shoot("settings.png");
    // Closed before the next popup opens, whereas player info gets no such call before name entry.
    ui->GetScreen<Tarvolin::UI::SettingsScreen>()->HideImmediately();

    ASSERT_NE(ui->ShowPopup<PlayerInfoPopup>(), nullptr);
    RealSeconds(0.5f);
    Shoot("player-info.png");
    ASSERT_NE(ui->ShowPopup<EnterNamePopup>(), nullptr);
    RealSeconds(0.5f);
    Shoot("name-entry.png");
    // EXPECT keeps going, so one run reports every record at Warning or above.
    for (const Engine::LogRecord& record : Logged())
        EXPECT_LT(record.level, Engine::ELogLevel::Warning) << record.source << ": " << record.message;
}
