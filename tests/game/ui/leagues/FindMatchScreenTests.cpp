/*
 * Takes the opponent search window through its three endings: an opponent is found and the game
 * starts, the player cancels, or the match cannot be loaded. Each test opens the window with
 * counting callbacks, lets frames pass and checks that just one of the two callbacks ran, and ran
 * once. The drawn opponent is passed on in the static LevelController::EnemyInfo, which must stay
 * empty when the search ends without a match. A LevelController has to be in the scene before the
 * search for a match to load.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/core/Entity.h"
#include "game/match/LevelController.h"
#include "game/ui/leagues/FindMatchScreen.h"
#include "tests/game/ui/leagues/LeaguesWindowTest.h"

using Tarvolin::Flow::LevelController;
using Tarvolin::Leagues::UI::FindMatchScreen;

namespace {

class FindMatchScreenTest : public Tarvolin::Testing::LeaguesWindowTest {
protected:
    /// Opens the search with callbacks that count their calls.
    FindMatchScreen& OpenSearch() {
        // The callbacks capture the fixture and count instead of setting a flag, so a second call
        // does not go unnoticed.
        auto parameters = std::make_shared<FindMatchScreen::Parameters>();
        parameters->StartGame = [this] { ++started; };
        parameters->Canceled = [this] { ++canceled; };
        FindMatchScreen* screen = ui->ShowScreen<FindMatchScreen>(parameters);
        EXPECT_NE(screen, nullptr);
        return *screen;
    }
    void AddLevelController() { level = &Engine::Entity::Create("LevelController").Add<LevelController>(); }
    /// Frames until the opponent is drawn, at most 30 s.
    bool RunUntilTheOpponentIsDrawn() {
        // Stops at the first frame that leaves an opponent in EnemyInfo, so the caller sees the
        // window while the reveal has just begun.
        for (int frame = 0; frame < int(30 / Frame) && !LevelController::EnemyInfo; ++frame) Frames(1);
        return LevelController::EnemyInfo.has_value();
    }

    // Stays null in a test that does not call AddLevelController.
    LevelController* level = nullptr;
    int started = 0;
    int canceled = 0;
};

}  // namespace

TEST_F(FindMatchScreenTest, SearchesThenRevealsTheDrawnOpponentWithTheLevelLoadedAndStartsTheGameOnce) {
    AddLevelController();
    FindMatchScreen& screen = OpenSearch();
    RealSeconds(0.2f);
    EXPECT_TRUE(IsShown(screen, "Background/CancelButton"));
    EXPECT_FALSE(IsShown(screen, "Background/OpponentCard")) << "no opponent before the search is over";
    EXPECT_FALSE(IsShown(screen, "Background/PlayerCard")) << "the player's card waits before it slides in";
    RealSeconds(1);
    EXPECT_TRUE(IsShown(screen, "Background/PlayerCard"));
    EXPECT_TRUE(IsShown(screen, "Background/SearchGroup")) << "the magnifier searches";
    EXPECT_FALSE(LevelController::EnemyInfo);
    EXPECT_EQ(level->CurrentLevelConfig(), nullptr) << "the arena waits for the opponent";

    ASSERT_TRUE(RunUntilTheOpponentIsDrawn());
    EXPECT_EQ(*LevelController::EnemyInfo, Leagues().CurrentOpponent()) << "the drawn opponent goes to the match";
    EXPECT_NE(level->CurrentLevelConfig(), nullptr) << "the arena is loaded with it";
    EXPECT_FALSE(IsShown(screen, "Background/CancelButton")) << "too late to cancel";
    EXPECT_TRUE(IsShown(screen, "Background/OpponentCard"));
    EXPECT_TRUE(ShowsText(screen.GetEntity(), LevelController::EnemyInfo->Name));
    EXPECT_TRUE(ShowsText(screen.GetEntity(), Leagues().PlayerName())) << "the player's card";
    EXPECT_EQ(started, 0) << "the reveal plays before the match";

    // The cancel button is hidden by now, so Cancel is called directly to check that the window
    // ignores it from here on.
    screen.Cancel();
    // Leaves time for the reveal to finish and for a wrongly repeated start to show up in the
    // count.
    RealSeconds(10);
    EXPECT_EQ(started, 1);
    EXPECT_EQ(canceled, 0) << "cancelling after the opponent was found does nothing";
    EXPECT_EQ(ui->GetScreen<FindMatchScreen>(), nullptr) << "the search window is gone";
}

TEST_F(FindMatchScreenTest, CancellingDuringTheSearchEndsItWithoutAnOpponentOrALevel) {
    AddLevelController();
    FindMatchScreen& screen = OpenSearch();
    RealSeconds(1);
    screen.Cancel();
    // The second call must not report the cancel again.
    screen.Cancel();
    // The search in the last test ends by itself within the same ten seconds, so a search that
    // went on after the cancel would show up here.
    RealSeconds(10);
    EXPECT_EQ(canceled, 1);
    EXPECT_EQ(started, 0);
    EXPECT_FALSE(LevelController::EnemyInfo);
    EXPECT_EQ(level->CurrentLevelConfig(), nullptr);
    EXPECT_EQ(ui->GetScreen<FindMatchScreen>(), nullptr);
}

TEST_F(FindMatchScreenTest, ASearchWhoseMatchCannotBeLoadedEndsAsCancelledSoThePlayerIsNotStuck) {
    (void)OpenSearch();  // the scene has no LevelController
    RealSeconds(10);
    // With no level to load, the window has to report a cancel, log an error and close, and must
    // not leave an opponent behind in EnemyInfo.
    EXPECT_EQ(canceled, 1);
    EXPECT_EQ(started, 0);
    EXPECT_FALSE(LevelController::EnemyInfo);
    EXPECT_TRUE(HasLog(Engine::ELogLevel::Error, {"FindMatchScreen"}));
    EXPECT_EQ(ui->GetScreen<FindMatchScreen>(), nullptr);
}
