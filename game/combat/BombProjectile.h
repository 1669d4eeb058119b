#pragma once
#include "game/combat/ProjectileBase.h"
#include "game/core/Configs/SoundID.h"

namespace Tarvolin::Gameplay::Projectiles {

/// A bomb: a ballistic projectile that explodes wherever it first touches (ground, unit or building piece),
/// hurting only the damageables of the side it was aimed at within explosionRadius.
class BombProjectile final : public ProjectileBase {
public:
    void SetExplosionRadius(float radius) { explosionRadius = radius; }

    /// Every collider within `radius` of `center` whose entity carries a damageable of `parameters`' TargetTeam
    /// takes one hit of its attack type and damage (a damageable with two colliders there is hit twice).
    static void Explode(Engine::Vector2 center, float radius, const ProjectileParameters& parameters);

    /// "explosionRadius" (world units), "explosionSound", then ProjectileBase's.
    void Reflect(Engine::Fields& fields) override;
    [[nodiscard]] const char* TypeName() const override { return "BombProjectile"; }

protected:
    void OnCollide(DamageableBase* hitTarget) override;

private:
    float explosionRadius = 3;
    SoundID explosionSound;
};

}  // namespace Tarvolin::Gameplay::Projectiles
