/*
 * Works out which physics layer belongs to the side that fired and makes every collider on the
 * projectile ignore it, so a shot aimed at one team flies through the other.
 */
#include "game/combat/ProjectileLayers.h"

#include "engine/core/Entity.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Layers.h"
#include "game/core/GeneralParameters.h"
#include "game/core/Global.h"

namespace Tarvolin::Gameplay::Projectiles {

void ProjectileLayers::ExcludeFiringSide(Engine::Entity& projectile, EUnitTeam targetTeam) {
    const GeneralParameters& parameters = Global::GeneralParameters();
    // A team other than Player takes the second branch, so it excludes the player's layer.
    int firingLayer = targetTeam == EUnitTeam::Player ? parameters.EnemyLayer() : parameters.PlayerLayer();
    for (Engine::Collider* collider : projectile.FindAll<Engine::Collider>())
        collider->SetExcludedLayers(Engine::Layers::Mask(firingLayer));
}

}  // namespace Tarvolin::Gameplay::Projectiles
