/*
 * Picks a target for a shooting unit, launches a copy of its projectile template at it and plays
 * the reload of the projectile held in its hands. A skin change can swap both the template and the
 * held object, and later shots read whatever is current. Each attack starts the hide-and-show
 * routine and spawns one projectile, whose parameters are set and announced through
 * OnProjectileSpawned before the caller gets it back.
 */
#include "game/combat/RangedUnit.h"

#include <stdexcept>
#include <vector>

#include <fmt/format.h>

#include "engine/assets/Fields.h"
#include "engine/assets/Template.h"
#include "engine/assets/Templates.h"
#include "engine/core/Entity.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/routines/Routine.h"
#include "engine/routines/Routines.h"
#include "engine/routines/Wait.h"
#include "engine/tween/Tweens.h"
#include "game/combat/ProjectileBase.h"
#include "game/combat/RangedSkin.h"
#include "game/core/ObjectsManager.h"
#include "game/ui/UIExtensions.h"

namespace Tarvolin::Gameplay::Units {

void RangedUnit::Reflect(Engine::Fields& fields) {
    Unit::Reflect(fields);
    fields.Field("projectileTemplate", projectileTemplate);
    fields.Field("projectileVisualObject", projectileVisualObject);
}

void RangedUnit::OnCreated() {
    Unit::OnCreated();
    skinChangeListener = OnSkinChange.Add([this](UnitSkin& skin) {
        auto* look = dynamic_cast<RangedSkin*>(&skin);
        if (!look) return;
        // Only a set template overrides the unit's, but the held object is replaced even by null,
        // after which shots start at Center().
        if (look->ProjectileTemplate().IsSet()) projectileTemplate = look->ProjectileTemplate();
        projectileVisualObject = look->ProjectileObject();
    });
}

DamageableBase* RangedUnit::GetRandomTarget() const {
    // Keeping a target that still exists stops the unit from switching enemies each time it asks.
    if (DamageableBase* kept = CurrentTarget()) return kept;
    std::vector<DamageableBase*> enemies;
    for (const Engine::Ref<DamageableBase>& entry : ObjectsManager<DamageableBase>::GetList()) {
        DamageableBase* candidate = entry.Get();
        // The cast to Unit leaves out other damageables, such as building pieces.
        if (candidate && candidate->Team() != Team() && dynamic_cast<Unit*>(candidate)) enemies.push_back(candidate);
    }
    if (enemies.empty()) return nullptr;
    return enemies[Engine::Random::Range(0, static_cast<int>(enemies.size()))];
}

void RangedUnit::PerformAttack() {
    if (!CurrentTarget()) return;
    Engine::StartRoutine(*this, HideAndShowProjectile(ReloadSeconds));
    SpawnProjectile();
}

Projectiles::ProjectileParameters RangedUnit::ParametersFromTarget(const DamageableBase& target) const {
    Projectiles::ProjectileParameters parameters;
    parameters.RandomizeValues = true;
    parameters.TargetPoint = target.GetTransform().Position();
    parameters.TargetTeam = target.Team();
    parameters.AttackType = AttackType();
    parameters.Damage = attackDamage;
    return parameters;
}

Engine::Vector3 RangedUnit::MuzzlePosition() const {
    Engine::Entity* held = projectileVisualObject.Get();
    return held ? held->GetTransform().Position() : Center();
}

Projectiles::ProjectileBase* RangedUnit::SpawnProjectile(const Projectiles::ProjectileParameters* parameters) {
    std::shared_ptr<Engine::Template> source = projectileTemplate.Get();
    if (!source) throw std::invalid_argument("Projectile was not spawned. Check template.");
    DamageableBase* target = CurrentTarget();
    // Given parameters allow a shot without a target. The check comes before the copy, so giving
    // up leaves no stray entity behind.
    if (!parameters && !target) return nullptr;
    Engine::Entity& copy = Engine::Templates::Copy(*source);
    copy.GetTransform().SetPosition(MuzzlePosition());
    copy.GetTransform().SetRotation(0);
    auto* projectile = copy.Find<Projectiles::ProjectileBase>();
    if (!projectile) {
        // The copy already exists here, so it has to be removed before throwing.
        Engine::Destroy(&copy);
        throw std::invalid_argument("Projectile was not spawned. Check template.");
    }
    projectile->SetParameters(parameters ? *parameters : ParametersFromTarget(*target));
    // Listeners run after the parameters are set, so they can read them or replace them.
    OnProjectileSpawned.Raise(*projectile);
    return projectile;
}

Engine::Routine RangedUnit::HideAndShowProjectile(float delay) {
    // A skin change during the wait may replace projectileVisualObject; this copy makes sure the
    // object shown again is the one that was hidden.
    Engine::Ref<Engine::Entity> held = projectileVisualObject;
    if (!held) {
        Engine::Log::Warning("RangedUnit", fmt::format("No projectile visual object assigned for {}. Projectile will not "
                                                       "be hidden and shown.",
                                                       GetEntity().Name()));
        co_return;
    }
    // A pop-in from the previous shot may still be scaling the object, so it is ended before
    // hiding.
    Engine::Tweens::Kill(held->GetTransform(), true);
    held->Activate(false);
    co_await Engine::WaitSeconds(delay);
    // The object may have been destroyed during the wait, so the reference is resolved again.
    if (Engine::Entity* shown = held.Get()) {
        shown->Activate(true);
        // With a delay of 0.25 the object is hidden for 0.25 s and grows for another 0.25 s, so it
        // is full size about 0.5 s after the shot.
        UIExtensions::ScaleAppear(shown->GetTransform(), ReloadSeconds, nullptr, Engine::EEase::OutBack);
    }
}

}  // namespace Tarvolin::Gameplay::Units
