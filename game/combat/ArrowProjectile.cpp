/*
 * Flies, turns and lands an arrow. Each physics step records the flight velocity and each frame
 * turns the sprite towards its movement, until a collision either hands over to ProjectileBase or
 * bounces the arrow off a spearman. The `reflected` flag then stops both updates, so the recorded
 * velocity and the tumbling are left alone.
 */
#include "game/combat/ArrowProjectile.h"

#include "engine/assets/Fields.h"
#include "engine/core/Entity.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsBody.h"
#include "engine/render/SpriteVisual.h"
#include "engine/time/Time.h"
#include "game/combat/DamageableBase.h"
#include "game/combat/Spearman.h"

namespace Tarvolin::Gameplay::Projectiles {
namespace {

/// Below this squared distance a frame's movement is too small to tell a direction.
constexpr float MovedEnoughSquared = 1e-4f;
/// At or below this speed an arrow has no direction to bounce back along.
constexpr float StillSpeed = 1e-5f;

}  // namespace

void ArrowProjectile::Reflect(Engine::Fields& fields) {
    ProjectileBase::Reflect(fields);
    fields.Field("arrowSprite", arrowSprite);
    fields.Field("enemyTeamSprite", enemyTeamSprite);
    fields.Field("rotationSpeed", rotationSpeed, {0, 1e3f});
}

void ArrowProjectile::SetAsEnemy() {
    Engine::SpriteVisual* visual = arrowSprite.Get();
    if (visual && enemyTeamSprite.Get()) visual->SetSprite(enemyTeamSprite.Get());
}

// Starts the arrow already aligned with its launch, and seeds `lastPosition` so the first frame
// measures movement from here.
void ArrowProjectile::OnFirstFrame() {
    ProjectileBase::OnFirstFrame();
    Engine::Vector2 velocity = InitialVelocity();
    GetTransform().SetRotation(Engine::Math::Atan2Deg(velocity.y, velocity.x));
    lastPosition = GetTransform().Position();
}

void ArrowProjectile::OnFrame() {
    // A bounced arrow tumbles freely; turning it to its flight would undo the spin.
    if (reflected) return;
    Engine::Transform& transform = GetTransform();
    Engine::Vector3 position = transform.Position();
    Engine::Vector3 moved = position - lastPosition;
    // Returning before `lastPosition` is updated lets slow movement add up: at 0.004 units a frame
    // the arrow turns on the third frame, once it is past 0.01 units.
    if (moved.x * moved.x + moved.y * moved.y <= MovedEnoughSquared) return;
    float wanted = Engine::Math::Atan2Deg(moved.y, moved.x);
    float turn = Engine::Math::SignedAngle(Engine::Math::Rotate({1, 0}, transform.Rotation()),
                                           Engine::Math::Rotate({1, 0}, wanted));
    // Closes a share of the remaining angle: at speed 1.5 and a 0.02 s frame that is 3 %, so 40
    // degrees off turns by 1.2. The clamp keeps a long frame from overshooting.
    transform.SetRotation(transform.Rotation() + turn * Engine::Math::Clamp01(rotationSpeed * Engine::Time::DeltaTime()));
    lastPosition = position;
}

void ArrowProjectile::OnPhysicsStep() {
    if (Engine::PhysicsBody* body = Rb2D.Get(); body && !reflected) flightVelocity = body->LinearVelocity();
}

void ArrowProjectile::OnCollide(DamageableBase* hitTarget) {
    if (auto* spearman = dynamic_cast<Units::Spearman*>(hitTarget)) {
        BounceOff(*spearman);
        return;
    }
    if (hitTarget) hitTarget->TakeDamage(Parameters().AttackType, Parameters().Damage);
    ProjectileBase::OnCollide(hitTarget);
}

void ArrowProjectile::BounceOff(Units::Spearman& spearman) {
    reflected = true;
    if (Engine::PhysicsBody* body = Rb2D.Get()) {
        float speed = flightVelocity.Length();
        // `back` is a unit vector, so an arrow arriving at speed 10 leaves at 7. A still arrow
        // gets a zero vector, which avoids dividing by zero.
        Engine::Vector2 back = speed > StillSpeed ? flightVelocity * (-1 / speed) : Engine::Vector2{};
        float spread = Engine::Random::Range(-ReflectedSpreadDegrees, ReflectedSpreadDegrees);
        body->SetLinearVelocity(Engine::Math::Rotate(back, spread) * (ReflectedSpeedShare * speed));
        body->ReleaseConstraints();
        body->SetAngularVelocity(Engine::Random::Range(-ReflectedMaxSpin, ReflectedMaxSpin));
    }
    spearman.TakeDamage(Parameters().AttackType,
                        Parameters().Damage * (1 - spearman.DamageReductionFromProjectiles()));
    // The arrow lives on for its tumble, so its collider is switched off to keep it from hitting
    // anything else.
    if (auto* collider = Find<Engine::Collider>()) collider->SetEnabled(false);
    Engine::Destroy(&GetEntity(), ReflectedSeconds);
}

}  // namespace Tarvolin::Gameplay::Projectiles
