/*
 * Fires the cannon's salvo in two stages. PerformAttack fixes the target's parameters and starts
 * Salvo, which spawns the main projectile, waits a frame for its launch velocity, then copies the
 * secondary bombs and turns each by an angle from SalvoAngles. Upgrades overwrite
 * projectilesCount, which the next fan to be computed reads.
 */
#include "game/combat/Cannon.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/assets/Fields.h"
#include "engine/assets/Template.h"
#include "engine/assets/Templates.h"
#include "engine/core/Entity.h"
#include "engine/core/Transform.h"
#include "engine/routines/Routine.h"
#include "engine/routines/Routines.h"
#include "engine/routines/Wait.h"
#include "game/combat/ProjectileBase.h"
#include "game/combat/SimplePhysicalBombProjectile.h"

namespace Tarvolin::Gameplay::Units {

void Cannon::UpgradeParameters::Reflect(Engine::Fields& fields) {
    UpgradeMultipliers::Reflect(fields);
    fields.Field("projectilesCount", projectilesCount);
}

void Cannon::Reflect(Engine::Fields& fields) {
    RangedUnit::Reflect(fields);
    fields.Field("projectilesCount", projectilesCount);
    fields.Field("spreadAngle", spreadAngle, {0, 180});
    fields.Field("secondaryProjectileTemplate", secondaryProjectileTemplate);
    upgradeParameters.Reflect(fields, "upgradeParameters");
}

std::vector<float> Cannon::SalvoAngles(int count, float spread) {
    std::vector<float> angles;
    if (count == 2) angles.push_back(spread / 2);
    // Yields count - 1 angles. For a spread of 15, a count of 5 gives -15, -5, 5 and 15; a count
    // of 4 gives -15, 0 and 15, where the 0 becomes -15 / 2 = -7.5.
    for (int i = 0; count > 2 && i <= count - 2; ++i) {
        float a = -spread + 2 * spread * std::clamp(float(i) / float(count - 2), 0.f, 1.f);
        // In effect a test for zero, which the middle step of an even count hits. The first angle
        // has none before it to halve and is kept as it is.
        bool alongMainShot = std::abs(a) < std::max(1e-6f * std::abs(a), 8 * std::numeric_limits<float>::denorm_min());
        angles.push_back(alongMainShot && !angles.empty() ? angles.back() / 2 : a);
    }
    return angles;
}

void Cannon::PerformAttack() {
    DamageableBase* target = CurrentTarget();
    if (!target) return;
    Engine::StartRoutine(*this, HideAndShowProjectile(ReloadSeconds));
    Engine::StartRoutine(*this, Salvo(ParametersFromTarget(*target)));
}

// Takes the parameters by value, so the routine's own copy is still there for the bombs after the
// wait.
Engine::Routine Cannon::Salvo(Projectiles::ProjectileParameters parameters) {
    Engine::Ref<Projectiles::ProjectileBase> main = SpawnProjectile(&parameters);
    // The main projectile computes its launch before its first frame.
    co_await Engine::NextFrame();
    std::shared_ptr<Engine::Template> secondary = secondaryProjectileTemplate.Get();
    // The main projectile may be gone after a frame; without it there is no launch velocity to fan
    // out from.
    Projectiles::ProjectileBase* launched = main.Get();
    if (!secondary || !launched) co_return;
    Engine::Vector2 velocity = launched->InitialVelocity();
    float speed = velocity.Length();
    // A launch speed near zero has no direction, and dividing by it would blow up.
    Engine::Vector2 heading = speed <= 0.00001f ? Engine::Vector2{} : velocity * (1 / speed);
    for (float angle : SalvoAngles(projectilesCount, spreadAngle)) {
        Engine::Vector2 direction = Engine::Math::Rotate(heading, angle);
        Engine::Entity& copy = Engine::Templates::Copy(*secondary);
        copy.GetTransform().SetPosition(MuzzlePosition());
        // Its up axis along the direction: up is the x axis turned by 90 degrees.
        copy.GetTransform().SetRotation(Engine::Math::Atan2Deg(direction.y, direction.x) - 90);
        if (auto* bomb = copy.Find<Projectiles::SimplePhysicalBombProjectile>()) {
            bomb->SetParameters(parameters);
            bomb->SetForce(speed);
        }
    }
}

void Cannon::Upgrade() {
    RangedUnit::Upgrade();
    ApplyUpgradeParameters();
}

void Cannon::ApplyUpgradeParameters() {
    const UpgradeParameters* upgrade = upgradeParameters.At(UpgradeLevel(), GetEntity().Name());
    // With no entry for this level the current salvo size and stats stay as they are.
    if (!upgrade) return;
    projectilesCount = upgrade->ProjectilesCount();
    upgrade->ApplyTo(*this);
}

}  // namespace Tarvolin::Gameplay::Units
