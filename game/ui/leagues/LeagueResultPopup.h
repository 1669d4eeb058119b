#pragma once
#include "game/ui/UIScreenBase.h"

namespace Tarvolin::Leagues::UI {

/// The last window of a match, over its result: the leaderboard or, after a promotion, the league change. Closing it
/// leaves the match for the lobby (GameController::LeaveLevel), once however often it is closed. Removal without
/// animation (a scene load) leaves nothing.
class LeagueResultPopup : public Tarvolin::UI::UIScreenBase {
public:
    /// The popup that closes a finished match: asks the league which one (LeaguesManager::ShowLeaderboardOrLeaguePromote)
    /// and shows it. False, logged, when it cannot be shown; the caller then takes the player to the lobby.
    static bool ShowForFinishedMatch();

    /// Hides the popup and leaves the match.
    void Hide() override;
};

}  // namespace Tarvolin::Leagues::UI
