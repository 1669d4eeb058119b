#pragma once
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Subscription.h"
#include "game/combat/MeleeKind.h"

namespace Engine {
class ParticleEmitter;
class Transform;
}  // namespace Engine

namespace Tarvolin::Gameplay::Units {

/// The flamethrower's upgrade level: the multipliers and the flame's reach (world units).
class FlamethrowerUpgrade : public UpgradeMultipliers {
public:
    [[nodiscard]] float AttackRange() const { return attackRange; }
    /// UpgradeMultipliers' fields, then "attackRange" (world units).
    void Reflect(Engine::Fields& fields);

private:
    float attackRange = 1;
};

/// A close-combat kind that burns everything ahead of it: each attack (no animation) hurts every damageable of
/// another side within attackRange and inside flameArcAngle degrees around its facing, once per cooldown. Every
/// frame it turns its nozzle towards the middle of the live ones and keeps its flames burning while there is one.
/// Targets are held weakly: one destroyed or dead since the attack is skipped.
class Flamethrower final : public MeleeKind<FlamethrowerUpgrade> {
public:
    /// The damageables the last attack found in the flame arc; entries may have been destroyed since.
    [[nodiscard]] const std::vector<Engine::Ref<DamageableBase>>& Targets() const { return targets; }

    /// "weaponRoot", "rotationSpeed" (1/s), "flameRoot", "flameArcAngle" (degrees, 0 to 360), then the kind's
    /// upgrade table and MeleeUnit's.
    void Reflect(Engine::Fields& fields) override;
    void OnCreated() override;
    void OnDestroyed() override;
    [[nodiscard]] const char* TypeName() const override { return "Flamethrower"; }

protected:
    /// The MeleeUnit's behaviour, then aiming and the flames.
    void BehaviourUpdate() override;
    /// Finds the damageables in the flame arc and burns them at once.
    void StartAttack() override;
    void PerformAttack() override;
    void ApplyKindValues(const FlamethrowerUpgrade& upgrade) override;

private:
    void CheckTargetsInFlameArc();
    /// The listed targets that still exist and have health left.
    [[nodiscard]] std::vector<DamageableBase*> LiveTargets() const;
    void Aim(const std::vector<DamageableBase*>& live);
    void UseWeapon(Engine::Transform* root);
    void UseFlames(Engine::Transform* root);

    Engine::Ref<Engine::Transform> weaponRoot;
    float rotationSpeed = 8;
    Engine::Ref<Engine::Transform> flameRoot;
    float flameArcAngle = 45;

    std::vector<Engine::Ref<Engine::ParticleEmitter>> flameParticles;
    std::vector<Engine::Ref<DamageableBase>> targets;
    float defaultRootRotation = 0;
    Engine::Subscription skinChangeListener;
};

}  // namespace Tarvolin::Gameplay::Units
