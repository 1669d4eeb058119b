/*
 * Builds the league table and scrolls it to the player's row. OnFirstFrame calls BuildRows before
 * FocusPlayer, which depends on the playerContent set there. The manager's member list leaves the
 * player out, so the player is merged in at the place the manager reports.
 */
#include "game/ui/lobby/LeaderboardTabPanel.h"

#include <fmt/format.h>

#include "engine/assets/Fields.h"
#include "engine/assets/Template.h"
#include "engine/core/Entity.h"
#include "engine/core/Log.h"
// UiRect first: ScrollView.h uses it complete.
#include "engine/ui/UiRect.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/UiLayout.h"
#include "game/core/Global.h"
#include "game/leagues/LeaguesManager.h"
#include "game/leagues/MemberInfo.h"
#include "game/ui/common/ScrollViewScrollCalculator.h"
#include "game/ui/leagues/MemberContentUI.h"

namespace Tarvolin::Meta::UI::Tabs {

namespace {
constexpr const char* leaderboardTabLogSource = "LeaderboardTabPanel";
}

void LeaderboardTabPanel::Reflect(Engine::Fields& fields) {
    fields.Field("memberContentTemplate", memberContentTemplate);
    fields.Field("contentRoot", contentRoot);
    fields.Field("scrollView", scrollView);
}

void LeaderboardTabPanel::OnFirstFrame() {
    LobbyTabPanel::OnFirstFrame();
    BuildRows();
    FocusPlayer();
}

void LeaderboardTabPanel::BuildRows() {
    std::shared_ptr<Engine::Template> row = memberContentTemplate.Get();
    if (!row || !contentRoot) {
        Engine::Log::Error(leaderboardTabLogSource, fmt::format("no row template ('{}') or no contentRoot: the "
                                                                "league shows no rows",
                                                                memberContentTemplate.Path()));
        return;
    }
    Leagues::LeaguesManager& leagues = Global::LeaguesManager();
    const std::vector<Leagues::LeagueMemberInfo>& members = leagues.GetMembers();
    // The rows show the player's own league, as the leaderboard after a match does.
    int leagueIndex = leagues.CurrentLeagueNumber() - 1;
    int playerPlace = leagues.GetPlayerPlace();
    // One more than the members, to make room for the player; with no members there is a single
    // place.
    int places = static_cast<int>(members.size()) + 1;
    for (int place = 1; place <= places; ++place) {
        Leagues::MemberInfo shown = leagues.PlayerAsMember();
        if (place != playerPlace) {
            // The player takes up a place but no list entry, so rows below the player shift by one
            // more. With four members and the player third, places 1 and 2 read entries 0 and 1,
            // and places 4 and 5 read entries 2 and 3.
            const Leagues::LeagueMemberInfo& member =
                members[static_cast<size_t>(place < playerPlace ? place - 1 : place - 2)];
            shown = {member.AvatarIndex, member.Name, leagueIndex, member.Points};
        }
        Leagues::UI::MemberContentUI* content = Leagues::UI::MemberContentUI::CreateRow(
            *row, contentRoot->GetTransform(), shown, place, leaderboardTabLogSource);
        // Rows built so far stay. If the player's row was not reached, playerContent remains empty
        // and FocusPlayer does nothing.
        if (!content) return;
        if (place == playerPlace) {
            content->SetPlayerState();
            playerContent = content;
        }
        spawnedMembers.emplace_back(content);
    }
}

void LeaderboardTabPanel::FocusPlayer() {
    Engine::UiRect* player = playerContent ? Engine::UiRect::Of(playerContent->GetEntity()) : nullptr;
    if (!player || !scrollView) return;
    // The rows were created just before this, so the layout is refreshed first; the scroll
    // position is calculated from their rects.
    if (Engine::UiRect* panel = Engine::UiRect::Of(GetEntity())) Engine::UiLayout::Refresh(*panel);
    scrollView->SetNormalizedPosition(
        Utilities::ScrollViewScrollCalculator::CalculateFocusedScrollPosition(*player, *scrollView));
}

}  // namespace Tarvolin::Meta::UI::Tabs
