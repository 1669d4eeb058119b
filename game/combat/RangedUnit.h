#pragma once
#include "engine/assets/TemplateRef.h"
#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "game/combat/ProjectileParameters.h"
#include "game/combat/Unit.h"

namespace Engine {
class Entity;
class Routine;
}  // namespace Engine

namespace Tarvolin::Gameplay::Projectiles {
class ProjectileBase;
}

namespace Tarvolin::Gameplay::Units {

/// The base of the kinds that shoot a ballistic projectile: it picks a random enemy unit (never a building piece),
/// keeps it until it is destroyed, walks until it is within attackRange and, when the attack animation raises
/// "PerformAttack", fires a copy of projectileTemplate from the projectile it holds (projectileVisualObject), which
/// it hides for a moment. When a RangedSkin becomes the active look, its held projectile (and its projectile
/// template, when it names one) replace the unit's.
class RangedUnit : public Unit {
public:
    /// Seconds the held projectile stays hidden after a shot, and seconds it takes to pop back.
    static constexpr float ReloadSeconds = 0.25f;

    /// The projectile shown in the unit's hands; null when unset or destroyed.
    [[nodiscard]] Engine::Entity* ProjectileVisualObject() const { return projectileVisualObject.Get(); }

    /// The current target while it exists; otherwise a uniformly random registered unit of another team, or null.
    [[nodiscard]] DamageableBase* GetRandomTarget() const;
    /// A copy of projectileTemplate at the held projectile (the unit's centre without one), unrotated, carrying
    /// `parameters`, or parameters aimed at the current target when none are given. Throws std::invalid_argument
    /// without a template. Returns the projectile, valid for the current call only.
    Projectiles::ProjectileBase* SpawnProjectile(const Projectiles::ProjectileParameters* parameters = nullptr);
    /// Hides the held projectile and pops it back after `delay` seconds of game time; logs a warning without one.
    Engine::Routine HideAndShowProjectile(float delay);

    /// "projectileTemplate", "projectileVisualObject", then Unit's.
    void Reflect(Engine::Fields& fields) override;
    void OnCreated() override;

protected:
    [[nodiscard]] DamageableBase* GetTarget() override { return GetRandomTarget(); }
    /// Hides the held projectile and fires one at the target, if it still exists.
    void PerformAttack() override;
    /// Aimed at the current target's position, with the unit's attack type and damage; the target must exist.
    [[nodiscard]] Projectiles::ProjectileParameters ParametersFromTarget(const DamageableBase& target) const;
    /// Where shots start: the held projectile, or the unit's centre without one.
    [[nodiscard]] Engine::Vector3 MuzzlePosition() const;

    /// Raised with every projectile SpawnProjectile creates, before its first frame.
    Engine::Event<Projectiles::ProjectileBase&> OnProjectileSpawned;

private:
    Engine::TemplateRef projectileTemplate;
    Engine::Ref<Engine::Entity> projectileVisualObject;
    Engine::Subscription skinChangeListener;
};

}  // namespace Tarvolin::Gameplay::Units
