#pragma once
#include <string>
#include <vector>

#include "game/progress/LeagueMemberInfo.h"

namespace Tarvolin::Progress {
class PlayerProgress;
}

namespace Tarvolin::Leagues {

/// The player's league standing, inside the saved document. Every mutator marks the owning document changed; the
/// league rules that decide what to change are LeaguesManager's. Main thread only.
class LeaguesData {
public:
    /// Changes are saved through `owner`, the document that holds this record and outlives it.
    explicit LeaguesData(Progress::PlayerProgress& owner) : owner(owner) {}

    [[nodiscard]] bool IsPlayerNameDefined() const { return isPlayerNameDefined; }
    /// The entered name once one is set (even when it equals the default), else LeaguesParameters' default name.
    [[nodiscard]] std::string PlayerName() const;
    /// Index into the full avatar list of the leagues parameters.
    [[nodiscard]] int PlayerAvatarIndex() const { return playerAvatarIndex; }
    /// Never negative once changed here (a stored document may hold anything).
    [[nodiscard]] int PlayerPoints() const { return playerPoints; }
    /// 1-based league number; 0 until the league start-up has set it.
    [[nodiscard]] int CurrentLeague() const { return currentLeague; }
    /// The other members of the current league, highest points first.
    [[nodiscard]] const std::vector<LeagueMemberInfo>& Members() const { return members; }

    /// Stores `name` as entered, without trimming; the player has a name from now on.
    void SetPlayerName(std::string name);
    void SetLeagueNumber(int leagueNumber);
    /// Replaces the members, ordered highest points first (ties keep their given order).
    void SetMembers(std::vector<LeagueMemberInfo> value);
    void SetAvatar(int index);
    /// Adds `value` (of either sign); the points stop at 0 and at the int limit instead of going past them.
    void AddPoints(int value);

    void Reflect(Engine::Fields& fields);

private:
    Progress::PlayerProgress& owner;

    bool isPlayerNameDefined = false;
    std::string playerName;  // ignored while isPlayerNameDefined is false
    int playerAvatarIndex = 0;
    int playerPoints = 0;
    int currentLeague = 0;
    std::vector<LeagueMemberInfo> members;
};

}  // namespace Tarvolin::Leagues
