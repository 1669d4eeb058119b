#pragma once
#include "engine/assets/AssetRef.h"
#include "game/combat/ProjectileBase.h"

namespace Engine {
class Sprite;
class SpriteVisual;
}  // namespace Engine

namespace Tarvolin::Gameplay::Units {
class Spearman;
}

namespace Tarvolin::Gameplay::Projectiles {

/// An arrow: a ballistic projectile that points along its flight and hurts the damageable it first touches. A
/// spearman deflects it: the arrow lands only the share of its damage the spearman does not shrug off
/// (Spearman::DamageReductionFromProjectiles), then bounces back spinning, hits nothing more and vanishes after
/// ReflectedSeconds.
class ArrowProjectile final : public ProjectileBase {
public:
    /// The bounced arrow's speed as a share of its speed at impact.
    static constexpr float ReflectedSpeedShare = 0.7f;
    /// The bounce leaves at most this many degrees either side of straight back.
    static constexpr float ReflectedSpreadDegrees = 30;
    /// The bounced arrow spins at most this fast either way (degrees per second).
    static constexpr float ReflectedMaxSpin = 360;
    /// Seconds a bounced arrow stays before it is destroyed.
    static constexpr float ReflectedSeconds = 2;

    /// True once a spearman has deflected the arrow.
    [[nodiscard]] bool IsReflected() const { return reflected; }
    /// The opponent's arrows show enemyTeamSprite instead of the authored one.
    void SetAsEnemy();

    /// "arrowSprite" (the SpriteVisual that shows the arrow), "enemyTeamSprite", "rotationSpeed" (how fast the
    /// arrow turns to its flight, per second), then ProjectileBase's.
    void Reflect(Engine::Fields& fields) override;
    [[nodiscard]] const char* TypeName() const override { return "ArrowProjectile"; }
    void OnFirstFrame() override;
    void OnFrame() override;
    void OnPhysicsStep() override;

protected:
    void OnCollide(DamageableBase* hitTarget) override;

private:
    /// Lands the spearman's share of the damage and bounces the arrow back off it.
    void BounceOff(Units::Spearman& spearman);

    Engine::Ref<Engine::SpriteVisual> arrowSprite;
    Engine::AssetRef<Engine::Sprite> enemyTeamSprite;
    float rotationSpeed = 1.5f;
    Engine::Vector3 lastPosition;
    /// The body's velocity before the latest physics step: contacts are reported after the step's collision
    /// response has already slowed the arrow, and the bounce is measured from the speed it arrived with.
    Engine::Vector2 flightVelocity;
    bool reflected = false;
};

}  // namespace Tarvolin::Gameplay::Projectiles
