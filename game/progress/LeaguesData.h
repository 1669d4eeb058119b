#pragma once
#include <string>
#include <vector>

#include "game/progress/LeagueMemberInfo.h"

namespace Tarvolin::Leagues {

/// The player's league standing, inside the saved document.
class LeaguesData {
public:
    [[nodiscard]] bool IsPlayerNameDefined() const { return isPlayerNameDefined; }
    /// Index into the full avatar list of the leagues parameters.
    [[nodiscard]] int PlayerAvatarIndex() const { return playerAvatarIndex; }
    /// Never negative.
    [[nodiscard]] int PlayerPoints() const { return playerPoints; }
    /// 1-based league number; 0 until the league start-up has set it.
    [[nodiscard]] int CurrentLeague() const { return currentLeague; }
    /// The other members of the current league, highest points first.
    [[nodiscard]] const std::vector<LeagueMemberInfo>& Members() const { return members; }

    void Reflect(Engine::Fields& fields);

private:
    bool isPlayerNameDefined = false;
    std::string playerName;  // ignored while isPlayerNameDefined is false
    int playerAvatarIndex = 0;
    int playerPoints = 0;
    int currentLeague = 0;
    std::vector<LeagueMemberInfo> members;
};

}  // namespace Tarvolin::Leagues
