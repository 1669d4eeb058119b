#pragma once
#include "game/combat/EArmorType.h"
#include "game/combat/EAttackType.h"

namespace Tarvolin::Gameplay {

/// The attack-kind × armour-kind multipliers every hit goes through. Not symmetric: each kind has its own
/// strengths and weaknesses, and a kind need not take its own attacks at 1.
class DamageTable {
public:
    /// The factor a hit of `attack` is multiplied by on armour `armor`; 1 when either value lies outside the
    /// enumeration (a kind added to one enumeration before the table knows it hits unchanged).
    [[nodiscard]] static float Multiplier(EArmorType armor, Units::EAttackType attack);
};

}  // namespace Tarvolin::Gameplay
