#pragma once
#include "engine/core/Object.h"
#include "game/combat/ProjectileParameters.h"

namespace Tarvolin::Gameplay::Units {
class Unit;
}

namespace Tarvolin::Gameplay::Projectiles {

/// A spell's parameters: the unit it homes on and the slow its hit leaves.
struct MageProjectileParameters : ProjectileParameters {
    /// Held weakly: a target destroyed in flight reads as none and the spell flies on straight.
    Engine::Ref<Units::Unit> TargetUnit;
    /// The share of speed the unit hit loses, 0 to 1.
    float SlowAmount = 0;
    /// Seconds of game time the slow lasts.
    float SlowDuration = 0;
};

}  // namespace Tarvolin::Gameplay::Projectiles
