#pragma once
#include "engine/assets/AssetRef.h"
#include "game/combat/ProjectileBase.h"

namespace Engine {
class Sprite;
class SpriteVisual;
}  // namespace Engine

namespace Tarvolin::Gameplay::Projectiles {

/// An arrow: a ballistic projectile that points along its flight and hurts the damageable it first touches.
class ArrowProjectile final : public ProjectileBase {
public:
    /// The opponent's arrows show enemyTeamSprite instead of the authored one.
    void SetAsEnemy();

    /// "arrowSprite" (the SpriteVisual that shows the arrow), "enemyTeamSprite", "rotationSpeed" (how fast the
    /// arrow turns to its flight, per second), then ProjectileBase's.
    void Reflect(Engine::Fields& fields) override;
    [[nodiscard]] const char* TypeName() const override { return "ArrowProjectile"; }
    void OnFirstFrame() override;
    void OnFrame() override;

protected:
    void OnCollide(DamageableBase* hitTarget) override;

private:
    Engine::Ref<Engine::SpriteVisual> arrowSprite;
    Engine::AssetRef<Engine::Sprite> enemyTeamSprite;
    float rotationSpeed = 1.5f;
    Engine::Vector3 lastPosition;
};

}  // namespace Tarvolin::Gameplay::Projectiles
