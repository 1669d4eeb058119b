#include "game/combat/ArrowProjectile.h"

#include "engine/assets/Fields.h"
#include "engine/core/Transform.h"
#include "engine/render/SpriteVisual.h"
#include "engine/time/Time.h"
#include "game/combat/DamageableBase.h"

namespace Tarvolin::Gameplay::Projectiles {
namespace {

/// Below this squared distance a frame's movement is too small to tell a direction.
constexpr float MovedEnoughSquared = 1e-4f;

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

void ArrowProjectile::OnFirstFrame() {
    ProjectileBase::OnFirstFrame();
    Engine::Vector2 velocity = InitialVelocity();
    GetTransform().SetRotation(Engine::Math::Atan2Deg(velocity.y, velocity.x));
    lastPosition = GetTransform().Position();
}

void ArrowProjectile::OnFrame() {
    Engine::Transform& transform = GetTransform();
    Engine::Vector3 position = transform.Position();
    Engine::Vector3 moved = position - lastPosition;
    if (moved.x * moved.x + moved.y * moved.y <= MovedEnoughSquared) return;
    float wanted = Engine::Math::Atan2Deg(moved.y, moved.x);
    float turn = Engine::Math::SignedAngle(Engine::Math::Rotate({1, 0}, transform.Rotation()),
                                           Engine::Math::Rotate({1, 0}, wanted));
    transform.SetRotation(transform.Rotation() + turn * Engine::Math::Clamp01(rotationSpeed * Engine::Time::DeltaTime()));
    lastPosition = position;
}

void ArrowProjectile::OnCollide(DamageableBase* hitTarget) {
    if (hitTarget) hitTarget->TakeDamage(Parameters().AttackType, Parameters().Damage);
    ProjectileBase::OnCollide(hitTarget);
}

}  // namespace Tarvolin::Gameplay::Projectiles
