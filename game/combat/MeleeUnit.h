#pragma once
#include <optional>

#include "engine/assets/TemplateRef.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/physics/PhysicsMaterial.h"
#include "engine/routines/RoutineHandle.h"
#include "game/combat/Unit.h"

namespace Engine {
class Collider;
class CapsuleCollider;
class Transform;
}  // namespace Engine

namespace Tarvolin::Gameplay::Units {

/// The base of the close-combat kinds: it goes for the nearest damageable of another side (units and building
/// pieces alike), deals its blow with a hit effect, keeps its body below maxJumpVelocity, and jumps when it has
/// been walking almost still for a while — at once and through its own side's walls when one of them blocks it.
/// Its collider is a CapsuleCollider on its entity.
class MeleeUnit : public Unit {
public:
    /// Seconds of walking almost still after which the unit counts as stuck.
    static constexpr float StuckSeconds = 0.25f;
    /// Seconds a jump lasts: frictionless, and through its own walls when it jumps over them.
    static constexpr float JumpSeconds = 0.45f;
    /// Seconds the hit effect stays.
    static constexpr float HitEffectSeconds = 2;

    [[nodiscard]] const Engine::TemplateRef& AttackVFXTemplate() const { return attackVFXTemplate; }
    /// Where the hit effect appears; null when unset or destroyed.
    [[nodiscard]] Engine::Transform* AttackVFXSpawnPoint() const { return attackVFXSpawnPoint.Get(); }

    /// The registered damageable of another team (Neutral included) whose collider comes nearest to `position`;
    /// of equal ones the earlier registered. Null when there is none.
    [[nodiscard]] static DamageableBase* FindNearestEnemy(Engine::Vector2 position, EUnitTeam team);

    /// "jumpCooldown" (seconds), "jumpPower" (impulse), "jumpProbability" (0 to 1), "maxJumpVelocity" (units/s),
    /// "lowVelocityThreshold" (units/s), "attackVFXTemplate", "attackVFXSpawnPoint", then Unit's.
    void Reflect(Engine::Fields& fields) override;
    void OnFirstFrame() override;
    void OnPhysicsStep() override;

protected:
    void BehaviourUpdate() override;
    [[nodiscard]] DamageableBase* GetTarget() override;
    void PerformAttack() override;
    /// The way the unit looks in the plane of the game: its right axis, reversed while it is mirrored to face left.
    [[nodiscard]] Engine::Vector2 Facing() const;

private:
    /// Starts a jump when the unit is stuck: at once against its own solid wall, else by chance once the cooldown
    /// has run out.
    void CheckForJump();
    Engine::Routine Jump(Engine::Vector2 direction, bool ignoreWalls);
    /// True when `collider` is a solid wall of the unit's own building: a piece of its team not authored to let
    /// the team's units through (`ignoreByUnits`).
    [[nodiscard]] bool IsOwnSolidWall(const Engine::Collider& collider) const;
    void RestartJumpCooldown();

    float jumpCooldown = 1;
    float jumpPower = 20;
    float jumpProbability = 1;
    float maxJumpVelocity = 5;
    float lowVelocityThreshold = 0.1f;
    Engine::TemplateRef attackVFXTemplate;
    Engine::Ref<Engine::Transform> attackVFXSpawnPoint;

    float lowVelocityTimer = 0;
    float jumpCooldownTimer = 0;
    Engine::RoutineHandle jumpRoutine;
    /// The unit's own capsule, looked up once instead of every moving frame.
    Engine::Ref<Engine::CapsuleCollider> capsule;
    std::optional<Engine::PhysicsMaterial> defaultPhysicsMaterial;
};

}  // namespace Tarvolin::Gameplay::Units
