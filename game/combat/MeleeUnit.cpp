/*
 * Drives a close-combat unit: it targets the nearest enemy damageable, strikes it, and jumps when
 * its walk is blocked. The physics step caps the speed and adds up the time spent walking too
 * slowly; the behaviour update reads that time and, once it is long enough, probes the
 * surroundings and may start a jump routine. A jump changes the body's material and, at a wall of
 * the unit's own side, its layers too, then puts them back after a fixed wait.
 */
#include "game/combat/MeleeUnit.h"

#include <algorithm>
#include <limits>

#include "engine/assets/Fields.h"
#include "engine/assets/Template.h"
#include "engine/core/Entity.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoundingBox.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsBody.h"
#include "engine/routines/Routine.h"
#include "engine/routines/Routines.h"
#include "engine/routines/Wait.h"
#include "engine/time/Time.h"
#include "game/combat/BuildingPiece.h"
#include "game/core/Extensions.h"
#include "game/core/GeneralParameters.h"
#include "game/core/Global.h"
#include "game/core/ObjectsManager.h"
#include "game/fx/VFXSpawner.h"

namespace Tarvolin::Gameplay::Units {
namespace {

/// The stuck test looks this much beyond the unit's own capsule.
constexpr float StuckProbeScale = 1.2f;

Engine::Vector2 XY(Engine::Vector3 v) { return {v.x, v.y}; }

}  // namespace

void MeleeUnit::Reflect(Engine::Fields& fields) {
    Unit::Reflect(fields);
    fields.Field("jumpCooldown", jumpCooldown, {0, 1e3f});
    fields.Field("jumpPower", jumpPower, {0, 1e6f});
    fields.Field("jumpProbability", jumpProbability, {0, 1});
    fields.Field("maxJumpVelocity", maxJumpVelocity, {0, 1e3f});
    fields.Field("lowVelocityThreshold", lowVelocityThreshold, {0, 1e3f});
    fields.Field("attackVFXTemplate", attackVFXTemplate);
    fields.Field("attackVFXSpawnPoint", attackVFXSpawnPoint);
}

void MeleeUnit::OnFirstFrame() {
    Unit::OnFirstFrame();
    // Remembered here because Jump swaps the material: reading it when a jump starts could pick up
    // the frictionless one left by a jump that was cut short.
    if (Engine::PhysicsBody* physics = Body()) defaultPhysicsMaterial = physics->Material();
}

// Distances are compared squared, which keeps their order without a square root. They run to the
// nearest point of the collider, so a wide target counts from its edge; a candidate without a
// collider counts from its position.
DamageableBase* MeleeUnit::FindNearestEnemy(Engine::Vector2 position, EUnitTeam team) {
    DamageableBase* nearest = nullptr;
    float nearestDistance = std::numeric_limits<float>::infinity();
    for (const Engine::Ref<DamageableBase>& entry : ObjectsManager<DamageableBase>::GetList()) {
        DamageableBase* candidate = entry.Get();
        if (!candidate || candidate->Team() == team) continue;
        // The exact closest point is the costly part of the search: a collider whose box is no nearer than the
        // best so far cannot win, so its shape is not measured.
        Engine::Collider* collider = candidate->Col2D();
        if (collider) {
            float lowerBound = collider->Bounds().LowerBoundDistance(position);
            // Squared to match nearestDistance: with a best of 4, a box 3 away gives 9 and is
            // skipped. A tie is skipped as well, since it could not win below.
            if (lowerBound * lowerBound >= nearestDistance) continue;
        }
        Engine::Vector2 closest = collider ? collider->ClosestPoint(position) : XY(candidate->GetTransform().Position());
        float distance = (closest - position).SquaredLength();
        // Strictly nearer only, so of equal candidates the earlier registered stays.
        if (distance < nearestDistance) {
            nearest = candidate;
            nearestDistance = distance;
        }
    }
    return nearest;
}

DamageableBase* MeleeUnit::GetTarget() { return FindNearestEnemy(XY(GetTransform().Position()), Team()); }

void MeleeUnit::PerformAttack() {
    DamageableBase* target = CurrentTarget();
    if (!target) return;
    target->TakeDamage(AttackType(), attackDamage);
    // The effect uses the attacker's own spawn point, so the target is not read again after damage
    // that may have killed it.
    if (Engine::Transform* spawnPoint = attackVFXSpawnPoint.Get())
        Utilities::VFXSpawner::SpawnVFXAtPosition(attackVFXTemplate.Get().get(), spawnPoint->Position(), HitEffectSeconds);
}

Engine::Vector2 MeleeUnit::Facing() const {
    Engine::Vector3 right = GetTransform().Right();
    Engine::Vector2 facing{right.x, right.y};
    // A negative x scale mirrors the unit, so the axis is reversed to match the way it looks.
    return GetTransform().LossyScale().x < 0 ? facing * -1.f : facing;
}

void MeleeUnit::OnPhysicsStep() {
    Engine::PhysicsBody* physics = Body();
    if (!IsActive() || !physics) return;
    Engine::Vector2 velocity = physics->LinearVelocity();
    float speed = velocity.Length();
    // Scaling keeps the direction: (6, 8) has length 10, and a limit of 5 turns it into (3, 4).
    if (speed > maxJumpVelocity) physics->SetLinearVelocity(velocity * (maxJumpVelocity / speed));
    // The velocity is read again because the cap may have changed it. Vertical speed is left out,
    // so a unit bobbing against an obstacle still counts as stuck; one step at or above the
    // threshold clears the timer.
    if (IsMoving() && std::abs(physics->LinearVelocity().x) < lowVelocityThreshold)
        lowVelocityTimer += Engine::Time::FixedDeltaTime;
    else
        lowVelocityTimer = 0;
}

// Standing still restarts the cooldown at each update, so a unit sets off with a full wait ahead
// of it.
void MeleeUnit::BehaviourUpdate() {
    Unit::BehaviourUpdate();
    if (IsMoving())
        CheckForJump();
    else
        RestartJumpCooldown();
}

// A cooldown of 10 becomes 8 to 12 seconds, which keeps units that start together from jumping in
// step.
void MeleeUnit::RestartJumpCooldown() { jumpCooldownTimer = jumpCooldown * Engine::Random::Range(0.8f, 1.2f); }

bool MeleeUnit::IsOwnSolidWall(const Engine::Collider& collider) const {
    auto* piece = collider.GetEntity().Find<Buildings::BuildingPiece>();
    return piece && piece->Team() == Team() && !piece->IgnoreByUnits();
}

void MeleeUnit::CheckForJump() {
    if (!capsule) capsule = Find<Engine::CapsuleCollider>();
    if (!capsule) return;
    // Counted down before the stuck test, so time spent walking freely also uses up the cooldown.
    if (jumpCooldownTimer > 0) jumpCooldownTimer = std::max(0.f, jumpCooldownTimer - Engine::Time::DeltaTime());
    // A unit that is not stuck never jumps, so the probe (a physics query, the costliest step of a walking unit's
    // frame) waits until it is.
    if (lowVelocityTimer <= StuckSeconds) return;
    Engine::Vector3 scale = GetTransform().LossyScale();
    // A mirrored unit has a negative x scale, which without the absolute value would give a
    // negative width. A capsule of 0.5 by 1 at scale 1 is probed as 0.6 by 1.2.
    Engine::Vector2 probe{capsule->Size().x * std::abs(scale.x) * StuckProbeScale,
                          capsule->Size().y * std::abs(scale.y) * StuckProbeScale};
    std::vector<Engine::Collider*> touching =
        Engine::Physics::QueryCapsule(capsule->Bounds().center, probe, Engine::ECapsuleDirection::Vertical, 0);
    bool ignoreWalls = std::ranges::any_of(touching, [this](const Engine::Collider* hit) { return IsOwnSolidWall(*hit); });
    // A solid wall of the unit's own side overrides both the cooldown here and the roll below, so
    // the unit jumps at once.
    if (touching.empty() || (jumpCooldownTimer > 0 && !ignoreWalls)) return;
    if (Extensions::Roll(jumpProbability) || ignoreWalls) {
        // The earlier jump must stop first: left running, it would restore friction and layers in
        // the middle of the new one. The new jump's own ending then does the restoring.
        Engine::StopRoutine(jumpRoutine);
        jumpRoutine = Engine::StartRoutine(*this, Jump({scale.x > 0 ? 1.f : -1.f, 0}, ignoreWalls));
    }
    // Restarted after a failed roll too, so the chance is taken once per cooldown and not at every
    // frame.
    RestartJumpCooldown();
}

Engine::Routine MeleeUnit::Jump(Engine::Vector2 direction, bool ignoreWalls) {
    Engine::PhysicsBody* physics = Body();
    Engine::Collider* collider = Col2D();
    if (!physics) co_return;
    if (auto frictionless = Global::GeneralParameters().ZeroFrictionMaterial().Get()) physics->SetMaterial(*frictionless);
    if (ignoreWalls) IgnoreLayers();
    // A direction of (1, 0) becomes (1, 1), normalised to about (0.71, 0.71), so a jumpPower of 10
    // pushes about 7.1 forward and 7.1 up.
    physics->ApplyImpulse(Engine::Vector2{direction.x, 1}.Normalized() * jumpPower);
    Engine::Ref<Engine::Collider> jumping = collider;
    co_await Engine::WaitSeconds(JumpSeconds);
    // Body and collider are looked up again, since either may have gone during the wait.
    if (Engine::PhysicsBody* landed = Body()) landed->SetMaterial(defaultPhysicsMaterial);
    if (Engine::Collider* own = jumping.Get()) own->SetExcludedLayers(0);
}

}  // namespace Tarvolin::Gameplay::Units
