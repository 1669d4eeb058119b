/*
 * Tests the windows that follow a finished match: the leaderboard, where the player's row moves
 * from the old place to the new one, and the league change that comes first after a promotion. The
 * move tests read the rows back by their position on the screen, so they check what the player
 * sees and not the order in which rows were created. The other tests check that a promotion is
 * shown once and that closing the leaderboard leaves the match once. Both windows refuse to be
 * closed until their animation is over, so the tests wait before they close them.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "engine/ui/Button.h"
#include "engine/ui/UiRect.h"
#include "game/leagues/LeaguesConfig.h"
#include "game/match/LevelController.h"
#include "game/ui/leagues/ChangeLeaguePopup.h"
#include "game/ui/leagues/LeaderboardPopup.h"
#include "game/ui/leagues/LeagueResultPopup.h"
#include "game/ui/leagues/MemberContentUI.h"
#include "tests/game/ui/leagues/LeaguesWindowTest.h"

using Tarvolin::Leagues::UI::ChangeLeaguePopup;
using Tarvolin::Leagues::UI::LeaderboardPopup;
using Tarvolin::Leagues::UI::LeagueResultPopup;
using Tarvolin::Leagues::UI::MemberContentUI;

namespace {

// One move of the player's row and the range of rows expected around it, both ends included.
struct PlaceMove {
    const char* name;
    int oldPlace;
    int newPlace;
    /// The places that get a row.
    int firstRow;
    int lastRow;
};

class LeaguePopupTest : public Tarvolin::Testing::LeaguesWindowTest {};

class LeaderboardMove : public Tarvolin::Testing::LeaguesWindowTest,
                        public ::testing::WithParamInterface<PlaceMove> {};

/// The rows from the top of the screen down, as the player sees them.
std::vector<const MemberContentUI*> RowsTopDown(const LeaderboardPopup& popup) {
    std::vector<const MemberContentUI*> rows;
    // Only pointers are collected, and the popup keeps the rows, so the result must not be used
    // after the popup is gone.
    for (const auto& row : popup.SpawnedMembers()) rows.push_back(row.Get());
    std::ranges::sort(rows, [](const MemberContentUI* a, const MemberContentUI* b) {
        return Engine::UiRect::Of(a->GetEntity())->ScreenBounds().Center().y >
               Engine::UiRect::Of(b->GetEntity())->ScreenBounds().Center().y;  // screen y grows upwards
    });
    return rows;
}

}  // namespace

// 14 members and the player: 15 places.
TEST_P(LeaderboardMove, ShowsTheRowsNearTheMoveAndLeavesThemInPlaceOrderWithThePlayerAtTheNewPlace) {
    const PlaceMove& move = GetParam();
    // The player is not among these 14, which is why the lowest place is 15.
    SetMembers(14);
    auto places = std::make_shared<LeaderboardPopup::Parameters>();
    places->OldPlayerPlace = move.oldPlace;
    places->NewPlayerPlace = move.newPlace;
    LeaderboardPopup* popup = ui->ShowPopup<LeaderboardPopup>(places);
    ASSERT_NE(popup, nullptr);
    RealSeconds(0.5f);
    EXPECT_FALSE(IsShown(*popup, "CloseButtonObject")) << "no closing while the player's row moves";
    // Stops the test if the row has already moved, since the checks at the end would not notice a
    // missing animation.
    ASSERT_EQ(popup->PlayerContent()->Place(), move.oldPlace) << "the row starts at the old place";

    // Waits for the popup to settle instead of a fixed time, because the moves differ in length;
    // after 30 s the assertion below reports the failure.
    for (int frame = 0; frame < int(30 / Frame) && !popup->IsSettled(); ++frame) Frames(1);
    ASSERT_TRUE(popup->IsSettled());
    RealSeconds(0.6f);  // the rows that stepped aside have arrived
    EXPECT_TRUE(IsShown(*popup, "CloseButtonObject"));
    std::vector<const MemberContentUI*> rows = RowsTopDown(*popup);
    ASSERT_EQ(static_cast<int>(rows.size()), move.lastRow - move.firstRow + 1);
    for (size_t i = 0; i < rows.size(); ++i) {
        // Rows are expected without gaps from the top: with firstRow 9, the row at index 5 must
        // show place 14.
        int place = move.firstRow + static_cast<int>(i);
        EXPECT_EQ(rows[i]->Place(), place) << "row " << i << " from the top";
        EXPECT_EQ(rows[i]->IsPlayer(), place == move.newPlace) << "row " << i << " from the top";
    }
}

// The ranges reach five places beyond both ends of the move, cut off at places 1 and 15. From 9 to
// 3 that would be -2 to 14, so rows 1 to 14 are expected; from 15 to 14 it would be 9 to 20, so
// rows 9 to 15.
INSTANTIATE_TEST_SUITE_P(Places, LeaderboardMove,
                         ::testing::Values(PlaceMove{"SamePlace", 7, 7, 2, 12}, PlaceMove{"UpFrom9To3", 9, 3, 1, 14},
                                           PlaceMove{"DownFrom3To6", 3, 6, 1, 11},
                                           PlaceMove{"UpFromLastTo14", 15, 14, 9, 15}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(LeaguePopupTest, AfterAPromotionTheMatchEndsOnTheLeagueChangeAndTheNextOnTheLeaderboard) {
    // Stopping one point below the upper limit leaves it to the won level to carry the player into
    // league 2.
    int upper = Leagues().GetCurrentLeaguePointsRange().Upper;
    Tarvolin::Progress::PlayerProgress::Instance().LeaguesData().AddPoints(upper - 1);
    Leagues().CompleteLevel(true);
    ASSERT_EQ(Leagues().CurrentLeagueNumber(), 2);

    ASSERT_TRUE(LeagueResultPopup::ShowForFinishedMatch());
    ChangeLeaguePopup* change = ui->GetScreen<ChangeLeaguePopup>();
    ASSERT_NE(change, nullptr);
    EXPECT_EQ(ui->GetScreen<LeaderboardPopup>(), nullptr);
    RealSeconds(1);
    std::string first = Leagues().GetLeagueConfig(1).Title().ToString();
    std::string second = Leagues().GetLeagueConfig(2).Title().ToString();
    EXPECT_TRUE(ShowsText(change->GetEntity(), first)) << "the badge starts on the league left behind";
    // The click has to be refused while the badge still shows the old league, or the player could
    // close the window before seeing the new one.
    EXPECT_FALSE(change->GetEntity().FindBelow<Engine::Button>()->Click()) << "not before the change is shown";
    RealSeconds(3);
    EXPECT_TRUE(ShowsText(change->GetEntity(), second));
    EXPECT_TRUE(change->GetEntity().FindBelow<Engine::Button>()->Click());
    EXPECT_TRUE(change->IsHidden());

    // No further level was completed, so a promotion that had not been marked as shown would bring
    // up the league change again.
    ASSERT_TRUE(LeagueResultPopup::ShowForFinishedMatch());
    EXPECT_NE(ui->GetScreen<LeaderboardPopup>(), nullptr) << "the promotion is shown once";
}

TEST_F(LeaguePopupTest, ClosingTheLeaderboardLeavesTheMatchOnceHoweverOftenItIsClosed) {
    SetMembers(3);
    LeaderboardPopup* popup = ui->ShowPopup<LeaderboardPopup>(std::make_shared<LeaderboardPopup::Parameters>());
    ASSERT_NE(popup, nullptr);
    // Gives the row's move time to finish, since the popup cannot be closed during it.
    RealSeconds(5);
    // Drops earlier messages, so that the count below covers only the two calls to Hide.
    ClearLog();
    popup->Hide();
    popup->Hide();
    // This interface has no GameController: each attempt to leave says so.
    EXPECT_EQ(std::ranges::count_if(Logged(), [](const Engine::LogRecord& record) {
                  return record.message.find("GameController") != std::string::npos;
              }),
              1);
}
