#pragma once
#include <array>
#include <cstdint>
#include <span>
#include <string_view>

namespace Tarvolin::Gameplay::Units {

/// The placement class of a unit: each spawn point of a building accepts exactly one.
enum class EUnitType : int32_t { Melee = 0, Ranged = 1, Stationary = 2 };

inline std::span<const std::string_view> EnumNames(EUnitType) {
    static constexpr std::array<std::string_view, 3> names{"Melee", "Ranged", "Stationary"};
    return names;
}

}  // namespace Tarvolin::Gameplay::Units
