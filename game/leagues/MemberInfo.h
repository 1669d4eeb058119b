#pragma once
#include <string>

namespace Tarvolin::Leagues {

/// A league member as shown on screen, and the opponent of a match; never stored.
struct MemberInfo {
    /// Index into the full avatar list of the leagues parameters.
    int AvatarIndex = 0;
    std::string Name;
    /// 0-based: league number LeagueIndex + 1.
    int LeagueIndex = 0;
    int Points = 0;

    bool operator==(const MemberInfo&) const = default;
};

}  // namespace Tarvolin::Leagues
