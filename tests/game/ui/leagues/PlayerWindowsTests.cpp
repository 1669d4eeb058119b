/*
 * Opens the player's windows, clicks and types in them, and compares the result with the leagues
 * manager and the player's progress: name entry, avatar choice, match statistics, league progress
 * and the leaderboard tab. A change made in a window is read back from the manager, from the
 * reloaded document or from another element that should follow it. Points and match counts are
 * written before the window under test is created, so that it is built over them. Three
 * parameterised suites keep the numeric rules as tables of cases.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/assets/Assets.h"
#include "engine/assets/Template.h"
#include "engine/assets/Templates.h"
#include "engine/core/Entity.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/TextInput.h"
#include "engine/ui/UiRect.h"
#include "game/leagues/LeaguesParameters.h"
#include "game/ui/common/ButtonUI.h"
#include "game/ui/leagues/AvatarContentUI.h"
#include "game/ui/leagues/EnterNamePopup.h"
#include "game/ui/leagues/MemberContentUI.h"
#include "game/ui/leagues/PlayerInfoIndicatorUI.h"
#include "game/ui/leagues/PlayerInfoPopup.h"
#include "game/ui/leagues/PlayerStatsIndicatorUI.h"
#include "game/ui/lobby/LeaderboardTabPanel.h"
#include "game/ui/lobby/LobbyScreen.h"
#include "tests/game/ui/leagues/LeaguesWindowTest.h"
#include "tests/support/CaseName.h"

using Tarvolin::Leagues::AvatarContentUI;
using Tarvolin::Leagues::UI::EnterNamePopup;
using Tarvolin::Leagues::UI::MemberContentUI;
using Tarvolin::Leagues::UI::PlayerInfoIndicatorUI;
using Tarvolin::Leagues::UI::PlayerInfoPopup;
using Tarvolin::Leagues::UI::PlayerStatsIndicatorUI;
using Tarvolin::Meta::UI::Tabs::LeaderboardTabPanel;
using Tarvolin::Progress::PlayerProgress;

namespace {

// Adds openers and finders for the two popups. The openers use EXPECT because they return a
// reference, and the ASSERT macros only work in functions that return void.
class PlayerWindowsTest : public Tarvolin::Testing::LeaguesWindowTest {
protected:
    EnterNamePopup& OpenNameEntry() {
        EnterNamePopup* popup = ui->ShowPopup<EnterNamePopup>();
        EXPECT_NE(popup, nullptr);
        RealSeconds(0.3f);
        return *popup;
    }
    PlayerInfoPopup& OpenPlayerInfo() {
        PlayerInfoPopup* popup = ui->ShowPopup<PlayerInfoPopup>();
        EXPECT_NE(popup, nullptr);
        RealSeconds(0.3f);
        return *popup;
    }
    static Engine::TextInput& Field(EnterNamePopup& popup) { return *popup.GetEntity().FindBelow<Engine::TextInput>(); }
    // Serves both popups by taking the ButtonUI that FindBelow returns, so that has to be the
    // apply button in each of them. Another ButtonUI added to either template could make the tests
    // look at the wrong one.
    static Tarvolin::UI::ButtonUI& Apply(Engine::Component& popup) {
        return *popup.GetEntity().FindBelow<Tarvolin::UI::ButtonUI>();
    }
    // The position counts the avatars on display. It is not the avatar's own index, which Index()
    // gives and which can differ because some avatars are left out.
    static AvatarContentUI& AvatarAt(PlayerInfoPopup& popup, size_t position) {
        return *popup.SpawnedAvatars().at(position);
    }
    static void ClickAvatar(AvatarContentUI& avatar) {
        EXPECT_TRUE(avatar.GetEntity().FindBelow<Engine::Button>()->Click());
    }
    // Lets a test see that the old choice was dropped: checking the clicked avatar alone would
    // miss a second one still selected.
    static int SelectedCount(PlayerInfoPopup& popup) {
        int selected = 0;
        for (const auto& avatar : popup.SpawnedAvatars()) selected += avatar->IsSelected() ? 1 : 0;
        return selected;
    }
};

TEST_F(PlayerWindowsTest, NameEntryStartsWithTheCurrentNameAndAppliesOnlyWithAtLeastOneCharacter) {
    EnterNamePopup& popup = OpenNameEntry();
    EXPECT_EQ(Field(popup).GetText(), Leagues().PlayerName()) << "the default name until one is entered";
    EXPECT_TRUE(Apply(popup).Interactable());

    Field(popup).SetText("");
    EXPECT_FALSE(Apply(popup).Interactable());
    // Calls the popup directly, past the disabled button, so the refusal of an empty name is
    // checked in Apply itself as well as in the button's state.
    popup.Apply();
    EXPECT_FALSE(popup.IsHidden()) << "an empty name is never applied";
    EXPECT_FALSE(Leagues().IsPlayerNameDefined());

    Field(popup).SetText(" ");
    EXPECT_TRUE(Apply(popup).Interactable()) << "one space is a character";
}

TEST_F(PlayerWindowsTest, ApplyingANameStoresItClosesTheEntryAndTheLobbyIndicatorFollows) {
    // The lobby opens before the name is changed, so its indicator already shows the default name
    // and has to pick up the new one while it is alive.
    ASSERT_NE(ui->ShowScreen<Tarvolin::UI::LobbyScreen>(), nullptr);
    RealSeconds(0.3f);
    auto* indicator = ui->GetScreen<Tarvolin::UI::LobbyScreen>()->GetEntity().FindBelow<PlayerInfoIndicatorUI>();
    ASSERT_NE(indicator, nullptr);
    EXPECT_TRUE(ShowsText(indicator->GetEntity(), Leagues().PlayerName()));

    EnterNamePopup& popup = OpenNameEntry();
    Field(popup).SetText("{0} Rook");
    // Apply finds the ButtonUI, while the click goes to the Engine::Button on the same entity, the
    // way a player's press would arrive.
    ASSERT_TRUE(Apply(popup).GetEntity().Find<Engine::Button>()->Click());

    EXPECT_TRUE(popup.IsHidden());
    EXPECT_EQ(Leagues().PlayerName(), "{0} Rook");
    EXPECT_TRUE(ShowsText(indicator->GetEntity(), "{0} Rook")) << "shown as typed, never as a format";
}

TEST_F(PlayerWindowsTest, TheNameFieldTakesNoMoreThanANameCanHold) {
    EnterNamePopup& popup = OpenNameEntry();
    // The 30 characters must stay above MaxPlayerNameLength. With a limit of 30 nothing would be
    // cut and the test would prove nothing; with a higher one the expected string would be longer
    // than the typed one.
    Field(popup).SetText(std::string(30, 'x'));
    EXPECT_EQ(Field(popup).GetText(), std::string(Tarvolin::Leagues::LeaguesManager::MaxPlayerNameLength, 'x'));
}

TEST_F(PlayerWindowsTest, TheIndicatorOpensThePlayerInfoAndStopsListeningOnceDestroyed) {
    // Builds a small indicator of its own so that the test can destroy it without a lobby around
    // it. Both paths are written from Holder: "Info" is the entity that carries the button and the
    // indicator, and "Info/Name" is the text below it.
    Engine::Entity& holder = FromJson(R"({"name": "Holder", "components": [{"type": "UiRect"}],
        "children": [{"name": "Info", "components": [{"type": "UiRect"}, {"type": "Image", "hitTestable": true},
            {"type": "Button"}, {"type": "PlayerInfoIndicatorUI", "infoButton": "Info", "valueText": "Info/Name"}],
          "children": [{"name": "Name", "components": [{"type": "UiRect"}, {"type": "Text"}]}]}]})",
                                      &ui->PopupsLayer()->GetTransform());
    Frames(1);
    ASSERT_TRUE(holder.FindBelow<Engine::Button>()->Click());
    EXPECT_NE(ui->GetScreen<PlayerInfoPopup>(), nullptr);

    // The indicator is destroyed before the name changes, and the name must still reach the
    // manager with nobody there to show it.
    Engine::DestroyNow(&holder);
    Leagues().SetPlayerName("After");  // would reach a destroyed indicator if it still listened
    EXPECT_EQ(Leagues().PlayerName(), "After");
}

TEST_F(PlayerWindowsTest, ThePlayerInfoOffersEveryAvatarButTheBotsByTheirRealIndexes) {
    PlayerInfoPopup& popup = OpenPlayerInfo();
    std::vector<int> shown;
    for (const auto& avatar : popup.SpawnedAvatars()) shown.push_back(avatar->Index());
    // Comparing whole vectors checks the order as well as the set, so a missing, extra or swapped
    // avatar fails here.
    EXPECT_EQ(shown, Tarvolin::Global::LeaguesParameters().OfferedAvatarIndexes());
    ASSERT_GE(shown.size(), 2u);
    for (size_t i = 0; i < popup.SpawnedAvatars().size(); ++i) {
        // The expected sprite is looked up with shown[i] and not with i. If the offered indexes
        // were 0, 2 and 3, position 1 would have to show the sprite of avatar 2.
        EXPECT_EQ(AvatarAt(popup, i).GetEntity().GetTransform().FindChild("Icon")->GetEntity().Find<Engine::Image>()
                      ->GetSprite(),
                  Leagues().GetAvatarByIndex(shown[i]));
    }
}

TEST_F(PlayerWindowsTest, ChoosingAnotherAvatarEnablesApplyAndApplyingPersistsIt) {
    PlayerInfoPopup& popup = OpenPlayerInfo();
    int stored = Leagues().PlayerAvatarIndex();
    EXPECT_EQ(popup.SelectedIndex(), stored);
    EXPECT_EQ(SelectedCount(popup), 1);
    EXPECT_FALSE(Apply(popup).Interactable()) << "apply starts disabled";

    // Needs at least three offered avatars, and the one at position 2 must not be the stored one,
    // or the click would change nothing and apply would stay disabled.
    AvatarContentUI& other = AvatarAt(popup, 2);
    ClickAvatar(other);
    EXPECT_TRUE(other.IsSelected());
    EXPECT_EQ(SelectedCount(popup), 1) << "exactly the chosen one";
    EXPECT_TRUE(Apply(popup).Interactable());
    // Relies on the new player's stored avatar standing at position 0. Apply compares the
    // selection with the stored index, so it goes back to disabled even though two clicks were
    // made.
    ClickAvatar(AvatarAt(popup, 0));
    EXPECT_FALSE(Apply(popup).Interactable()) << "back on the stored avatar";
    ClickAvatar(other);

    ASSERT_TRUE(Apply(popup).GetEntity().Find<Engine::Button>()->Click());
    EXPECT_TRUE(popup.IsHidden());
    // The document is written, dropped from memory and loaded again before the index is read, so a
    // choice kept only in the old instance would not pass.
    ASSERT_TRUE(PlayerProgress::Instance().Flush());
    PlayerProgress::ClearInstance();
    PlayerProgress::Load();
    EXPECT_EQ(Leagues().PlayerAvatarIndex(), other.Index()) << "kept by the saved document";
}

TEST_F(PlayerWindowsTest, TheEditButtonOpensTheNameEntryOverThePlayerInfo) {
    PlayerInfoPopup& popup = OpenPlayerInfo();
    ASSERT_TRUE(popup.GetTransform().FindChild("Panel/NameRow/EditNameButton")->GetEntity().Find<Engine::Button>()->Click());
    EXPECT_NE(ui->GetScreen<EnterNamePopup>(), nullptr);
    // Being open is not enough: the name entry has to be the top popup, above the player info that
    // opened it.
    EXPECT_EQ(ui->TopPopup(), ui->GetScreen<EnterNamePopup>());
}

// share is wins / (wins + defeats), from 0 to 1, and is 0 when nothing was played. defeatsShown is
// false only in the row without matches: with 4 wins and 0 defeats the fill is still shown, behind
// a full bar.
struct StatisticsCase {
    const char* name;
    int wins;
    int defeats;
    float share;
    bool defeatsShown;
};

class PlayerStatistics : public Tarvolin::Testing::LeaguesWindowTest,
                         public ::testing::WithParamInterface<StatisticsCase> {};

TEST_P(PlayerStatistics, TheBarShowsTheShareOfWins) {
    // The counts start at zero in a new player's document, so these loops give exactly the numbers
    // of the row. They run before the popup opens, which then has them to read.
    for (int i = 0; i < GetParam().wins; ++i) PlayerProgress::Instance().IncrementWinsCount();
    for (int i = 0; i < GetParam().defeats; ++i) PlayerProgress::Instance().IncrementDefeatsCount();
    PlayerInfoPopup* popup = ui->ShowPopup<PlayerInfoPopup>();
    ASSERT_NE(popup, nullptr);
    Frames(1);
    EXPECT_FLOAT_EQ(popup->GetEntity().FindBelow<Engine::Slider>()->NormalizedValue(), GetParam().share);
    EXPECT_EQ(IsShown(*popup, "Panel/Stats/Bar/DefeatsFill"), GetParam().defeatsShown);
}

INSTANTIATE_TEST_SUITE_P(Counts, PlayerStatistics,
                         ::testing::Values(StatisticsCase{"no match played", 0, 0, 0, false},
                                           StatisticsCase{"only wins", 4, 0, 1, true},
                                           StatisticsCase{"only defeats", 0, 2, 0, true},
                                           StatisticsCase{"one win in four", 1, 3, 0.25f, true}),
                         [](const auto& info) { return Tarvolin::Testing::ToCaseName(info.param.name); });

// fill is (points - lower) / (upper - lower), held to 1 at the top. A range whose bounds are equal
// gives 1, where the plain formula would divide by zero.
struct ProgressCase {
    const char* name;
    int points;
    int lower;
    int upper;
    float fill;
};

// LeagueProgress is called as a static function on plain numbers, so this suite needs no
// interface, document or league and uses the bare gtest base.
class LeagueProgressFill : public ::testing::TestWithParam<ProgressCase> {};

TEST_P(LeagueProgressFill, IsThePlayersWayThroughTheLeaguesRange) {
    EXPECT_FLOAT_EQ(PlayerStatsIndicatorUI::LeagueProgress(GetParam().points, GetParam().lower, GetParam().upper),
                    GetParam().fill);
}

// For 175 points in 150 to 350 the way is 25 of 200, which is 0.125; measured from zero it would
// be 0.5. For 400 points the formula gives 1.25 and the result stops at 1.
INSTANTIATE_TEST_SUITE_P(Ranges, LeagueProgressFill,
                         ::testing::Values(ProgressCase{"start of the first league", 0, 0, 100, 0},
                                           ProgressCase{"halfway", 50, 0, 100, 0.5f},
                                           ProgressCase{"a higher league counts from its lower bound", 175, 150, 350,
                                                        0.125f},
                                           ProgressCase{"past the top of the last league", 400, 150, 350, 1},
                                           ProgressCase{"a range without width", 10, 10, 10, 1}),
                         [](const auto& info) { return Tarvolin::Testing::ToCaseName(info.param.name); });

TEST_F(PlayerWindowsTest, TheLobbyStatsShowTheLeagueAndThePoints) {
    PlayerProgress::Instance().LeaguesData().AddPoints(40);
    ASSERT_NE(ui->ShowScreen<Tarvolin::UI::LobbyScreen>(), nullptr);
    Frames(1);
    auto* stats = ui->GetScreen<Tarvolin::UI::LobbyScreen>()->GetEntity().FindBelow<PlayerStatsIndicatorUI>();
    ASSERT_NE(stats, nullptr);
    EXPECT_TRUE(ShowsText(stats->GetEntity(), "40"));
    EXPECT_TRUE(ShowsText(stats->GetEntity(), Leagues().CurrentLeagueConfig().Title().ToString()));
    // The range comes from the manager, so the test holds when the authored bounds change. The
    // arithmetic of LeagueProgress is covered by the suite above; here it only matters that the
    // bar gets the right points and bounds.
    auto range = Leagues().GetCurrentLeaguePointsRange();
    EXPECT_FLOAT_EQ(stats->GetEntity().FindBelow<Engine::Slider>()->NormalizedValue(),
                    PlayerStatsIndicatorUI::LeagueProgress(40, range.Lower, range.Upper));
}

// playerPlace counts from 1 and equals one more than the number of members with at least the
// player's points, since a tie leaves the player behind.
struct TabPlaceCase {
    const char* name;
    int playerPoints;
    int playerPlace;
};

class LeaderboardTabRows : public Tarvolin::Testing::LeaguesWindowTest,
                           public ::testing::WithParamInterface<TabPlaceCase> {};

TEST_P(LeaderboardTabRows, ShowEveryMemberAndThePlayerInPlaceOrder) {
    SetMembers(5);  // 50, 40, 30, 20, 10
    PlayerProgress::Instance().LeaguesData().AddPoints(GetParam().playerPoints);
    std::string path = "Templates/UI/Lobby/Panels/LeaderboardPanel";
    // Copies the panel's template straight into the popup layer, so the tab is tested without
    // opening the lobby or switching to it. The frames that follow let it fill its rows.
    Engine::Entity& panelEntity = Engine::Templates::Copy(*Engine::Assets::Load<Engine::Template>(path),
                                                          &ui->PopupsLayer()->GetTransform());
    Frames(2);
    auto* panel = panelEntity.Find<LeaderboardTabPanel>();
    ASSERT_NE(panel, nullptr);
    // Five members and the player make six rows. This has to be an ASSERT, because the loop below
    // indexes the rows up to 5.
    ASSERT_EQ(panel->SpawnedMembers().size(), 6u);
    for (size_t i = 0; i < 6; ++i) {
        const MemberContentUI& row = *panel->SpawnedMembers()[i];
        EXPECT_EQ(row.Place(), int(i) + 1);
        // Compared for every row, so the player's mark must be on the expected place and on no
        // other.
        EXPECT_EQ(row.IsPlayer(), row.Place() == GetParam().playerPlace);
    }
    ASSERT_NE(panel->PlayerContent(), nullptr);
    // The panel also hands out the player's own row, and its place must agree with the one found
    // in the list.
    EXPECT_EQ(panel->PlayerContent()->Place(), GetParam().playerPlace);
    EXPECT_TRUE(ShowsText(panel->PlayerContent()->GetEntity(), Leagues().PlayerName()));
    // SetMembers gives M1 the most points, 50, so M1 leads unless the player has passed it.
    EXPECT_TRUE(ShowsText(panel->SpawnedMembers()[0]->GetEntity(),
                          GetParam().playerPlace == 1 ? Leagues().PlayerName() : "M1"));
}

// Against 50, 40, 30, 20 and 10: with 0 points all five are ahead, so place 6; with 30 points the
// members at 50, 40 and 30 are ahead, so place 4; with 60 points nobody is, so place 1.
INSTANTIATE_TEST_SUITE_P(Places, LeaderboardTabRows,
                         ::testing::Values(TabPlaceCase{"a new player is last", 0, 6},
                                           TabPlaceCase{"a tie stays behind the member", 30, 4},
                                           TabPlaceCase{"above everyone", 60, 1}),
                         [](const auto& info) { return Tarvolin::Testing::ToCaseName(info.param.name); });

}  // namespace
