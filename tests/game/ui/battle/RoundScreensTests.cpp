/*
 * Runs the two screens around a round against chosen life counts. The tests write the static
 * lives, and for the round end also the last round's loser, before they show the screen, since it
 * takes its round number or hearts from them. They then step the game clock to points just before
 * and just after each expected change. The countdown is a routine the test starts itself, while
 * the round end screen runs its own sequence once shown.
 */
#include <gtest/gtest.h>

#include "engine/platform/Localization.h"
#include "engine/routines/Routines.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/GeneralParameters.h"
#include "game/core/Global.h"
#include "game/match/LevelController.h"
#include "game/match/RoundController.h"
#include "game/ui/battle/GameplayScreen.h"
#include "game/ui/battle/LivesCounter.h"
#include "game/ui/battle/RoundEndScreen.h"
#include "tests/game/ui/battle/BattleScreenTest.h"

using Tarvolin::Flow::LevelController;
using Tarvolin::Flow::RoundController;
using Tarvolin::Gameplay::EUnitTeam;
using Tarvolin::UI::GameplayScreen;
using Tarvolin::UI::LivesCounter;
using Tarvolin::UI::RoundEndScreen;

namespace {

class RoundScreensTest : public Tarvolin::Testing::BattleScreenTest {
protected:
    [[nodiscard]] static int Lives() { return Tarvolin::Global::GeneralParameters().LivesCount(); }
    [[nodiscard]] static int FullHearts(const LivesCounter& counter) {
        int full = 0;
        for (const auto& heart : counter.Hearts()) full += counter.IsEmpty(*heart) ? 0 : 1;
        return full;
    }
};

}  // namespace

TEST_F(RoundScreensTest, TheCountdownNamesTheRoundFromTheLivesLostAndEndsAfterTwoSeconds) {
    struct Case {
        const char* name;
        int playerLost;
        int enemyLost;
        int round;
    };
    // The round is the lives both sides have lost plus one: 1 + 2 + 1 = 4.
    const Case cases[] = {{"first round", 0, 0, 1}, {"player lost one, opponent two", 1, 2, 4}};
    // The second case takes two lives from the opponent, so three are needed to leave it one.
    ASSERT_GE(Lives(), 3);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        LevelController::PlayerLives = Lives() - c.playerLost;
        LevelController::EnemyLives = Lives() - c.enemyLost;
        GameplayScreen* screen = ui->ShowScreen<GameplayScreen>();
        ASSERT_NE(screen, nullptr);
        Frames(1);
        auto& roundText = screen->GetTransform().FindChild("RoundText")->GetEntity();
        auto& fightText = screen->GetTransform().FindChild("FightText")->GetEntity();
        EXPECT_FALSE(roundText.IsActive());
        EXPECT_FALSE(fightText.IsActive());

        Engine::RoutineHandle countdown = Engine::StartRoutine(*screen, screen->StartCountdown());
        Frames(1);
        EXPECT_EQ(roundText.Find<Engine::Text>()->GetText(),
                  Engine::Localization::Format("battle.round", {std::to_string(c.round)}));
        // 1.9 s is still inside the countdown; the 0.15 s below brings it to 2.05 s, past its end.
        Seconds(1.9f);
        EXPECT_TRUE(countdown.IsRunning());
        EXPECT_FALSE(roundText.IsActive()) << "gone before the fight text";
        Seconds(0.15f);
        EXPECT_FALSE(countdown.IsRunning());
        EXPECT_TRUE(fightText.IsActive()) << "still on screen as the fight starts";
        Seconds(2);
        EXPECT_FALSE(fightText.IsActive());
        EXPECT_EQ(Errors(), "");
    }
}

TEST_F(RoundScreensTest, TheLoserOfTheLastLifeSeesItsHeartEmptyAndTheMatchEnds) {
    struct Case {
        const char* name;
        EUnitTeam loser;
    };
    // The controller has to exist before the round ends, as ending the match is its work.
    Engine::Entity::Create("LevelController").Add<LevelController>();
    for (const Case& c : {Case{"opponent", EUnitTeam::Enemy}, Case{"player", EUnitTeam::Player}}) {
        SCOPED_TRACE(c.name);
        RoundController::PreviousRoundLoser = c.loser;
        // The loser is already at 0 lives, yet its counter opens with one full heart: the life
        // just lost is drawn first and emptied while the player watches.
        LevelController::PlayerLives = c.loser == EUnitTeam::Player ? 0 : 2;
        LevelController::EnemyLives = c.loser == EUnitTeam::Enemy ? 0 : 2;
        RoundEndScreen* screen = ui->ShowScreen<RoundEndScreen>();
        ASSERT_NE(screen, nullptr);
        Frames(1);
        LivesCounter& loser = c.loser == EUnitTeam::Player ? *screen->PlayerLives() : *screen->EnemyLives();
        LivesCounter& winner = c.loser == EUnitTeam::Player ? *screen->EnemyLives() : *screen->PlayerLives();
        EXPECT_EQ(int(loser.Hearts().size()), Lives());
        EXPECT_EQ(FullHearts(loser), 1) << "the life just lost is still shown";
        EXPECT_EQ(FullHearts(winner), 2);

        Seconds(1.3f);
        EXPECT_EQ(FullHearts(loser), 1);
        // 1.5 s in total: the heart empties between 1.3 s and here.
        Seconds(0.2f);
        EXPECT_EQ(FullHearts(loser), 0);
        Seconds(1.2f);
        EXPECT_EQ(ui->GetScreen<RoundEndScreen>(), screen) << "still open before 2.85 s";
        // 2.7 s have passed above and 3.0 s after this step, on either side of the closing at 2.85
        // s.
        Seconds(0.3f);
        EXPECT_EQ(ui->GetScreen<RoundEndScreen>(), nullptr) << "the match result takes over";
        EXPECT_TRUE(HasLog(Engine::ELogLevel::Info, {"match result"}));
        RealSeconds(0.3f);
        // This fixture has no scene flow for the finished match to go back to the lobby through.
        EXPECT_EQ(Errors(), "LevelController: there is no GameController to go back to the lobby\n");
        // Errors() must equal one line exactly, so the first pass's record may not remain for the
        // second.
        ClearLog();
    }
}
