/*
 * Holds the player's league standing and marks the owning document changed after each mutation,
 * which leaves the writing to that document's next save.
 */
#include "game/progress/LeaguesData.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "engine/assets/Fields.h"
#include "game/core/Global.h"
#include "game/leagues/LeaguesParameters.h"
#include "game/progress/PlayerProgress.h"

namespace Tarvolin::Leagues {

std::string LeaguesData::PlayerName() const {
    return isPlayerNameDefined ? playerName : Global::LeaguesParameters().PlayerDefaultName();
}

void LeaguesData::SetPlayerName(std::string name) {
    playerName = std::move(name);
    isPlayerNameDefined = true;
    owner.MarkChanged();
}

void LeaguesData::SetLeagueNumber(int leagueNumber) {
    currentLeague = leagueNumber;
    owner.MarkChanged();
}

void LeaguesData::SetMembers(std::vector<LeagueMemberInfo> value) {
    std::stable_sort(value.begin(), value.end(),
                     [](const LeagueMemberInfo& a, const LeagueMemberInfo& b) { return a.Points > b.Points; });
    members = std::move(value);
    owner.MarkChanged();
}

void LeaguesData::SetAvatar(int index) {
    playerAvatarIndex = index;
    owner.MarkChanged();
}

void LeaguesData::AddPoints(int value) {
    // Summed in 64 bits because an int could overflow before the clamp: 2147483647 + 1 is cut back
    // to 2147483647, and 5 + -8 gives -3, which becomes 0.
    int64_t sum = static_cast<int64_t>(playerPoints) + value;
    playerPoints = static_cast<int>(std::clamp<int64_t>(sum, 0, std::numeric_limits<int>::max()));
    owner.MarkChanged();
}

void LeaguesData::Reflect(Engine::Fields& fields) {
    // Stored apart from the name, so an entered name still counts when it is empty or equals the
    // default.
    fields.Field("isPlayerNameDefined", isPlayerNameDefined);
    fields.Field("playerName", playerName);
    fields.Field("playerAvatarIndex", playerAvatarIndex);
    fields.Field("playerPoints", playerPoints);
    fields.Field("currentLeague", currentLeague);
    fields.Field("members", members);
}

}  // namespace Tarvolin::Leagues
