#pragma once
#include <array>
#include <cstdint>
#include <span>
#include <string_view>

namespace Tarvolin::Gameplay {

/// The side a unit, building piece, projectile or card effect belongs to. Operations that take a team treat
/// Player as the player and every other value as the opponent.
enum class EUnitTeam : int32_t { Neutral = 0, Player = 1, Enemy = 2 };

inline std::span<const std::string_view> EnumNames(EUnitTeam) {
    static constexpr std::array<std::string_view, 3> names{"Neutral", "Player", "Enemy"};
    return names;
}

}  // namespace Tarvolin::Gameplay
