/*
 * Chooses and opens the window that ends a match, and leaves the level when that window closes.
 * ShowForFinishedMatch lets LeaguesManager pick between league change and leaderboard, and hands
 * the leaderboard the place before and after. Hide is shared by both outcomes.
 */
#include "game/ui/leagues/LeagueResultPopup.h"

#include <memory>

#include "engine/core/Log.h"
#include "game/core/Global.h"
#include "game/flow/GameController.h"
#include "game/leagues/LeaguesManager.h"
#include "game/ui/UIController.h"
#include "game/ui/leagues/ChangeLeaguePopup.h"
#include "game/ui/leagues/LeaderboardPopup.h"

namespace Tarvolin::Leagues::UI {

bool LeagueResultPopup::ShowForFinishedMatch() {
    Tarvolin::UI::UIController* ui = Global::UIController();
    if (!ui) {
        Engine::Log::Error("LeagueResultPopup", "there is no UIController: the league's popup after the match is "
                                                "skipped");
        return false;
    }
    LeaguesManager& leagues = Global::LeaguesManager();
    // Must be read before the call below, which updates the noted place; afterwards both values
    // would be equal and the row would not move.
    int oldPlace = leagues.LastPlayerPlace();
    if (leagues.ShowLeaderboardOrLeaguePromote() == LeaguesManager::EResultPopup::ChangeLeague)
        return ui->ShowPopup<ChangeLeaguePopup>() != nullptr;
    auto places = std::make_shared<LeaderboardPopup::Parameters>();
    places->OldPlayerPlace = oldPlace;
    places->NewPlayerPlace = leagues.LastPlayerPlace();  // ShowLeaderboard has just noted the current place
    return ui->ShowPopup<LeaderboardPopup>(places) != nullptr;
}

void LeagueResultPopup::Hide() {
    // Closed once: a second close, or one after the window was removed, leaves nothing again.
    if (IsHidden()) return;
    UIScreenBase::Hide();
    // Without a controller the popup still hides, and only the return to the lobby is lost.
    if (Flow::GameController* game = Global::GameController()) game->LeaveLevel();
    else Engine::Log::Error("LeagueResultPopup", "there is no GameController to go back to the lobby");
}

}  // namespace Tarvolin::Leagues::UI
