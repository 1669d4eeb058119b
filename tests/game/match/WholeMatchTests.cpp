#include <gtest/gtest.h>

#include <algorithm>

#include "engine/ui/Button.h"
#include "game/core/GeneralParameters.h"
#include "game/core/Global.h"
#include "game/match/LevelController.h"
#include "game/match/RoundController.h"
#include "game/progress/PlayerProgress.h"
#include "game/ui/UIController.h"
#include "game/ui/lobby/LobbyScreen.h"
#include "game/ui/lobby/PlayButton.h"
#include "tests/game/ui/UiTest.h"

using Tarvolin::Flow::LevelController;
using Tarvolin::Flow::RoundController;
using Tarvolin::Gameplay::EUnitTeam;
using Tarvolin::UI::LobbyScreen;
using Tarvolin::UI::UIController;

namespace {

class WholeMatchTest : public Tarvolin::Testing::UiTest {
protected:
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
    LoadFirstScene();
    RealSeconds(1.5f);
    UIController& ui = *UIController::Instance();
    LobbyScreen* lobby = ui.GetScreen<LobbyScreen>();
    ASSERT_NE(lobby, nullptr);
    auto* play = lobby->GetEntity().FindBelow<Tarvolin::Lobby::PlayButton>();
    ASSERT_TRUE(play && play->Button());
    ASSERT_TRUE(play->Button()->Click());
    ASSERT_TRUE(LevelController::IsLevelInProgress());
    ASSERT_EQ(ui.GetScreen<LobbyScreen>(), nullptr);

    size_t playerArmy = 0;
    constexpr int MaxFrames = 60 * 60 * 30;  // half an hour of play: far beyond any match
    for (int frame = 0; frame < MaxFrames && !ui.GetScreen<LobbyScreen>(); ++frame) {
        Frames(1);
        playerArmy = std::max(playerArmy, RoundController::GetSpawnedUnits(EUnitTeam::Player).size());
    }

    ASSERT_NE(ui.GetScreen<LobbyScreen>(), nullptr) << "back in the lobby";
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
    for (const char* source : {"LevelController", "RoundController", "UnitsSpawner", "Level"})
        EXPECT_FALSE(HasLog(Engine::ELogLevel::Error, {source})) << source;
}
