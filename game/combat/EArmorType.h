#pragma once
#include <cstdint>
#include <span>
#include <string_view>

#include "game/combat/EAttackType.h"

namespace Tarvolin::Gameplay {

/// What a damageable wears against hits; which damageable wears which kind is authored. Same members and values
/// as Units::EAttackType.
enum class EArmorType : int32_t {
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

/// The attack kinds' names: the two enumerations share members.
inline std::span<const std::string_view> EnumNames(EArmorType) { return EnumNames(Units::EAttackType{}); }

}  // namespace Tarvolin::Gameplay
