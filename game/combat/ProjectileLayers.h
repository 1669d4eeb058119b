#pragma once
#include "game/combat/EUnitTeam.h"

namespace Engine {
class Entity;
}

namespace Tarvolin::Gameplay::Projectiles {

/// The one layer rule of every projectile: it passes through the units and building pieces of the side that fired it.
class ProjectileLayers {
public:
    /// Makes every collider on `projectile` ignore the physics layer of the side opposite `targetTeam`: "Enemy" when
    /// the Player is aimed at, else "Player".
    static void ExcludeFiringSide(Engine::Entity& projectile, EUnitTeam targetTeam);
};

}  // namespace Tarvolin::Gameplay::Projectiles
