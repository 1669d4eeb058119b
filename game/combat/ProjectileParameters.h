#pragma once
#include "engine/core/Math.h"
#include "game/combat/EAttackType.h"
#include "game/combat/EUnitTeam.h"

namespace Tarvolin::Gameplay::Projectiles {

/// What a shooter tells its projectile before the projectile's first frame.
struct ProjectileParameters {
    /// The world point aimed at.
    Engine::Vector3 TargetPoint;
    /// The side that may be hit; the firing side's layer is excluded from the projectile's collider.
    EUnitTeam TargetTeam = EUnitTeam::Enemy;
    Units::EAttackType AttackType = Units::EAttackType::Footman;
    float Damage = 0;
    /// Adds aim spread and varies the flight time, so a volley does not land on one spot.
    bool RandomizeValues = true;
};

}  // namespace Tarvolin::Gameplay::Projectiles
