#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "engine/ui/Button.h"
#include "game/core/GeneralParameters.h"
#include "game/core/Global.h"
#include "game/match/LevelController.h"
#include "game/match/RoundController.h"
#include "game/progress/PlayerProgress.h"
#include "game/ui/UIController.h"
#include "game/ui/battle/LevelCompletedScreen.h"
#include "game/ui/leagues/ChangeLeaguePopup.h"
#include "game/ui/leagues/FindMatchScreen.h"
#include "game/ui/leagues/LeaderboardPopup.h"
#include "game/ui/lobby/LobbyScreen.h"
#include "game/ui/lobby/PlayButton.h"
#include "tests/game/ui/UiTest.h"

using Tarvolin::Flow::LevelController;
using Tarvolin::Flow::RoundController;
using Tarvolin::Gameplay::EUnitTeam;
using Tarvolin::Leagues::UI::ChangeLeaguePopup;
using Tarvolin::Leagues::UI::FindMatchScreen;
using Tarvolin::Leagues::UI::LeaderboardPopup;
using Tarvolin::UI::LevelCompletedScreen;
using Tarvolin::UI::LobbyScreen;
using Tarvolin::UI::UIController;

namespace {

class WholeMatchTest : public Tarvolin::Testing::UiTest {
protected:
    /// Runs frames until `done` holds, at most `seconds` of real time; whether it came to hold.
    bool RunUntil(const std::function<bool()>& done, float seconds) {
        for (int frame = 0; frame < int(seconds / Frame) && !done(); ++frame) Frames(1);
        return done();
    }
    [[nodiscard]] int Count(std::string_view message) const {
        return static_cast<int>(std::ranges::count_if(
            Logged(), [message](const Engine::LogRecord& record) { return record.message.find(message) == 0; }));
    }
};

}  // namespace

// Nobody touches the match after the Play button: the building choice and every card hand time out and take a
// random card, the fights run to their end, and the round-end windows move the match on until a side is out of
// lives. The authored scene, banks and timings are used as they are; only the shape of the match is checked.
TEST_F(WholeMatchTest, AMatchLeftToItsTimersRunsFromThePlayButtonBackToTheLobby) {
    MarkMatchTutorialComplete();
    LoadFirstScene();
    RealSeconds(1.5f);
    UIController& ui = *UIController::Instance();
    LobbyScreen* lobby = ui.GetScreen<LobbyScreen>();
    ASSERT_NE(lobby, nullptr);
    auto* play = lobby->GetEntity().FindBelow<Tarvolin::Lobby::PlayButton>();
    ASSERT_TRUE(play && play->Button());
    ASSERT_TRUE(play->Button()->Click());
    ASSERT_TRUE(play->Button()->Click());
    ASSERT_NE(ui.GetScreen<FindMatchScreen>(), nullptr) << "Play opens the match search";
    EXPECT_EQ(Count("Show screen: FindMatchScreen"), 1) << "a second tap starts no second search";
    ASSERT_TRUE(RunUntil([] { return LevelController::IsLevelInProgress(); }, 30)) << "the search ends in a match";
    ASSERT_TRUE(LevelController::EnemyInfo) << "the search hands the match its opponent";
    RealSeconds(FindMatchScreen::FadeSeconds + Frame);
    ASSERT_EQ(ui.GetScreen<FindMatchScreen>(), nullptr);
    ASSERT_EQ(ui.GetScreen<LobbyScreen>(), nullptr);

    size_t playerArmy = 0;
    constexpr int MaxFrames = 60 * 60 * 30;  // half an hour of play: far beyond any match
    for (int frame = 0; frame < MaxFrames && !ui.GetScreen<LevelCompletedScreen>(); ++frame) {
        Frames(1);
        playerArmy = std::max(playerArmy, RoundController::GetSpawnedUnits(EUnitTeam::Player).size());
    }

    // The result window waits for the player: the one button it lets them press goes on to the lobby.
    LevelCompletedScreen* result = ui.GetScreen<LevelCompletedScreen>();
    ASSERT_NE(result, nullptr) << "the match ends on its result";
    RealSeconds(1);
    int pressed = 0;
    for (auto* button : result->GetEntity().FindAllBelow<Engine::Button>()) pressed += button->Click() ? 1 : 0;
    EXPECT_EQ(pressed, 1) << "one button answers: the whole window, or the claim button when there are rewards";

    // The league's popup closes the match: the leaderboard, or the league change after a promotion. Its close
    // controls answer once its animation is over.
    Tarvolin::UI::UIScreenBase* popup = nullptr;
    ASSERT_TRUE(RunUntil(
        [&] {
            popup = ui.GetScreen<LeaderboardPopup>();
            if (!popup) popup = ui.GetScreen<ChangeLeaguePopup>();
            return popup != nullptr;
        },
        1))
        << "the result hands over to the league";
    RealSeconds(20);
    ASSERT_EQ(ui.TopPopup(), popup) << "the popup waits for the player";
    pressed = 0;
    for (auto* button : popup->GetEntity().FindAllBelow<Engine::Button>())
        if (button->GetEntity().IsActiveInTree() && button->Click()) ++pressed;
    EXPECT_GE(pressed, 1);
    RealSeconds(1.5f);

    ASSERT_NE(ui.GetScreen<LobbyScreen>(), nullptr) << "back in the lobby";
    EXPECT_EQ(Count("Unlocked cards count: "), 1) << "the rewards were granted once";
    EXPECT_GT(playerArmy, 0u) << "the timed-out hands took cards for the player";
    EXPECT_EQ(Count("match result: "), 1);
    int lives = Tarvolin::Global::GeneralParameters().LivesCount();
    int rounds = Count("level_");
    EXPECT_GE(rounds, lives) << "a side loses a life a round";
    EXPECT_LE(rounds, 2 * lives - 1);
    auto* progress = Tarvolin::Global::PlayerProgress();
    ASSERT_NE(progress, nullptr);
    EXPECT_EQ(progress->WinsCount() + progress->DefeatsCount(), 1);
    EXPECT_FALSE(LevelController::IsLevelInProgress());
    EXPECT_TRUE(RoundController::GetSpawnedUnits(EUnitTeam::Player).empty()) << "the match's memory is forgotten";
    // The match's own pieces report nothing wrong on the way (the windows' authoring is checked by their tests).
    for (const char* source : {"LevelController", "RoundController", "UnitsSpawner", "Level", "LevelCompletedScreen",
                               "FindMatchScreen", "LeaderboardPopup", "LeagueResultPopup", "PlayButton"})
        EXPECT_FALSE(HasLog(Engine::ELogLevel::Error, {source})) << source;
}
