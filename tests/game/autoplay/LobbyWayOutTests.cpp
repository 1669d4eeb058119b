/*
 * Drives the scripted player through lobby states it has to find a way out of: a popup that waits
 * for a touch, and an arena that costs more than the player holds. The fixture builds the
 * interface over freshly loaded progress, and each test then sets its state and shows the lobby.
 * The first test asks the screen reader once what can be done, while the second steps the player
 * frame by frame until it chooses the match button.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/time/Time.h"
#include "game/autoplay/AutoplayParameters.h"
#include "game/autoplay/RandomPolicy.h"
#include "game/autoplay/ScreenReader.h"
#include "game/autoplay/ScriptedPlayer.h"
#include "game/match/LevelConfig.h"
#include "game/match/LevelsParameters.h"
#include "game/progress/ArenasManager.h"
#include "game/progress/PlayerProgress.h"
#include "game/ui/lobby/FeatureUnlockScreen.h"
#include "game/ui/lobby/LobbyScreen.h"
#include "tests/game/ui/UiTest.h"
#include "tests/game/ui/cards/CardsTabTest.h"

namespace Tarvolin::Testing {
namespace {
using Autoplay::EGesture;
using Autoplay::EWindow;
using Autoplay::ScreenReader;

/// The lobby's windows over a new player's document, as in the long autoplay runs that stalled there.
class LobbyWayOut : public UiTest, protected CardsTabHelpers {
protected:
    void SetUp() override {
        UiTest::SetUp();
        ui = &CreateUi();
        Progress::PlayerProgress::Load();
        Cards().CheckForDefaultDeck();
    }
    // Progress is a shared instance, so it is dropped here to keep one test's arenas and balance
    // out of the next.
    void TearDown() override {
        Progress::PlayerProgress::ClearInstance();
        UiTest::TearDown();
    }

    UI::UIController* ui = nullptr;
};

TEST_F(LobbyWayOut, AFeatureUnlockIsTouchedToGoOn) {
    ASSERT_NE(ui->ShowScreen<UI::LobbyScreen>(), nullptr);
    ASSERT_NE(ui->ShowPopup<Meta::UI::Tabs::FeatureUnlockScreen>(), nullptr);
    RealSeconds(0.5f);
    Autoplay::Screen screen = ScreenReader::Read();
    EXPECT_EQ(screen.window, EWindow::Popup);
    ASSERT_EQ(screen.choices.size(), 1u);
    EXPECT_EQ(screen.choices[0].gesture, EGesture::Tap);
}

TEST_F(LobbyWayOut, AnArenaThePlayerCannotPayForIsSwipedAwayAndThePlayerGoesToAMatch) {
    Progress::PlayerProgress& progress = Progress::PlayerProgress::Instance();
    const auto& levels = Levels::LevelsParameters::Instance()->Levels();
    // The test needs a second arena with a price. Without one there is nothing the player could
    // fail to pay for, so it skips.
    const Levels::LevelConfig* second = levels.size() > 1 ? levels[1].Item() : nullptr;
    if (!second || second->AccessCost().Amount <= 0) GTEST_SKIP() << "the second arena is free to enter";
    progress.ArenasData().UnlockNextArena(1);
    progress.SetLevelNumber(1);
    // One coin short of the price, so a cost of 100 would leave 99.
    SetSoft(second->AccessCost().Amount - 1);
    ASSERT_NE(ui->ShowScreen<UI::LobbyScreen>(), nullptr);

    Autoplay::AutoplayParameters parameters;  // the code's defaults
    Autoplay::ScriptedPlayer player(std::make_unique<Autoplay::RandomPolicy>(), parameters, 3);
    bool swiped = false, played = false;
    for (int frame = 0; frame < int(90 / FrameTime) && !played; ++frame) {
        player.Step(Engine::Time::TimeSinceStart());
        Frames(1);
        // LastChoice is empty until the player has chosen something and then holds just the latest
        // choice, so a swipe has to be remembered here before a later choice replaces it.
        if (const auto& last = player.LastChoice()) {
            swiped = swiped || last->gesture == EGesture::Swipe;
            // This ends the loop, so a swipe that was counted cannot have come after the match
            // button.
            played = last->name == "FindMatchButton";
        }
    }
    EXPECT_TRUE(swiped);
    EXPECT_TRUE(played) << "the player stalled after "
                        << (player.LastChoice() ? player.LastChoice()->name : std::string("nothing"));
}

}  // namespace
}  // namespace Tarvolin::Testing
