/*
 * Opens the league windows one after another in a single test, saves pictures of them along the
 * way, and finally checks that the log, apart from one source, holds nothing at warning level or
 * above. Each popup is hidden before the next window is shown, so the pictures don't overlap.
 * LevelController's static fields carry the opponent and the lives to the windows, and the log is
 * read last so that every step before it counts.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include "engine/Boot.h"
#include "engine/render/Renderer.h"
#include "game/GameComponentTypes.h"
#include "game/core/Global.h"
#include "game/leagues/LeaguesManager.h"
#include "game/match/LevelController.h"
#include "game/progress/PlayerProgress.h"
#include "game/ui/battle/RoundEndScreen.h"
#include "game/ui/leagues/ChangeLeaguePopup.h"
#include "game/ui/leagues/FindMatchScreen.h"
#include "game/ui/leagues/LeaderboardPopup.h"
#include "tests/engine/platform/TemporaryFolder.h"
#include "tests/game/ui/OffscreenUiTest.h"

using Tarvolin::Flow::LevelController;
using Tarvolin::Leagues::UI::ChangeLeaguePopup;
using Tarvolin::Leagues::UI::FindMatchScreen;
using Tarvolin::Leagues::UI::LeaderboardPopup;
using Tarvolin::Progress::PlayerProgress;

namespace {

/// The league's windows drawn offscreen.
class LeagueWindowsScreenshotTest : public Tarvolin::Testing::OffscreenUiTest {
protected:
    void SetUp() override {
        OffscreenUiTest::SetUp();
        Tarvolin::Global::LeaguesManager().Initialize();
    }
};

}  // namespace

TEST_F(LeagueWindowsScreenshotTest, TheSearchTheLeaderboardTheLeagueChangeAndTheRoundEndDrawWithoutAComplaint) {
    Engine::Entity::Create("LevelController").Add<LevelController>();
    ASSERT_NE(ui->ShowScreen<FindMatchScreen>(std::make_shared<FindMatchScreen::Parameters>()), nullptr);
    RealSeconds(1.5f);
    Shoot("search.png");
    // The search gets at most 30 seconds of frames, and the loop ends on the first frame with an
    // opponent set, so the picture follows the find however long it took.
    for (int frame = 0; frame < int(30 / Frame) && !LevelController::EnemyInfo; ++frame) Frames(1);
    RealSeconds(0.8f);
    Shoot("opponent.png");
    for (int frame = 0; frame < int(10 / Frame) && ui->GetScreen<FindMatchScreen>(); ++frame) Frames(1);

    auto places = std::make_shared<LeaderboardPopup::Parameters>();
    places->OldPlayerPlace = 20;
    places->NewPlayerPlace = 14;
    LeaderboardPopup* leaderboard = ui->ShowPopup<LeaderboardPopup>(places);
    ASSERT_NE(leaderboard, nullptr);
    RealSeconds(1.8f);
    Shoot("leaderboard-moving.png");
    // IsSettled ends the wait early; the bound of 10 seconds keeps a list that never settles from
    // hanging the run.
    for (int frame = 0; frame < int(10 / Frame) && !leaderboard->IsSettled(); ++frame) Frames(1);
    RealSeconds(0.6f);
    Shoot("leaderboard.png");
    leaderboard->HideImmediately();

    ASSERT_NE(ui->ShowPopup<ChangeLeaguePopup>(), nullptr);
    RealSeconds(4);
    Shoot("league-change.png");
    ui->GetScreen<ChangeLeaguePopup>()->HideImmediately();

    // The round end gets its own opponent and equal lives here, so its picture doesn't depend on
    // what the search left behind.
    LevelController::EnemyInfo = Tarvolin::Global::LeaguesManager().GenerateOpponent();
    LevelController::PlayerLives = LevelController::EnemyLives = 2;
    ASSERT_NE(ui->ShowScreen<Tarvolin::UI::RoundEndScreen>(), nullptr);
    RealSeconds(1);
    Shoot("round-end.png");
    for (const Engine::LogRecord& record : Logged()) {
        if (record.source == "LeagueResultPopup") continue;  // this interface has no GameController to leave to
        EXPECT_LT(record.level, Engine::ELogLevel::Warning) << record.source << ": " << record.message;
    }
}
