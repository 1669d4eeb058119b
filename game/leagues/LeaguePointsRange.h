#pragma once

namespace Tarvolin::Leagues {

/// The league points that belong to one league. Members are drawn from Lower to Upper, both included; the player
/// is promoted on reaching Upper. Never inverted: Upper >= Lower.
struct LeaguePointsRange {
    int Lower = 0;
    int Upper = 0;

    bool operator==(const LeaguePointsRange&) const = default;
};

}  // namespace Tarvolin::Leagues
