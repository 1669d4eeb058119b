#pragma once
#include <array>
#include <cstdint>
#include <span>
#include <string_view>

namespace Tarvolin::Gameplay::Units {

/// The kind of a hit: a unit kind's weapon, or Fortified for falling building debris. Same members and values as
/// EArmorType, so the damage table reads as a square; the member is spelled Kamikadze.
enum class EAttackType : int32_t {
    Archer = 0,
    Bomber = 1,
    Cannon = 2,
    Catapult = 3,
    Flamethrower = 4,
    Footman = 5,
    Kamikadze = 6,
    Paratrooper = 7,
    Spearman = 8,
    Tank = 9,
    Tesla = 10,
    Wizard = 11,
    Fortified = 12,
};

inline std::span<const std::string_view> EnumNames(EAttackType) {
    static constexpr std::array<std::string_view, 13> names{
        "Archer", "Bomber", "Cannon", "Catapult", "Flamethrower", "Footman", "Kamikadze",
        "Paratrooper", "Spearman", "Tank", "Tesla", "Wizard", "Fortified",
    };
    return names;
}

}  // namespace Tarvolin::Gameplay::Units
