#pragma once
#include <string>
#include <utility>

namespace Engine {
class Fields;
}

namespace Tarvolin::Leagues {

/// A generated member of the player's league, as stored; members never change after generation.
struct LeagueMemberInfo {
    std::string Name;
    int Points = 0;
    /// Index into the full avatar list of the leagues parameters.
    int AvatarIndex = 0;

    LeagueMemberInfo() = default;
    LeagueMemberInfo(std::string name, int points, int avatarIndex)
        : Name(std::move(name)), Points(points), AvatarIndex(avatarIndex) {}

    void Reflect(Engine::Fields& fields);
    bool operator==(const LeagueMemberInfo&) const = default;
};

}  // namespace Tarvolin::Leagues
