#pragma once
#include <memory>
#include <vector>

#include "engine/assets/AssetRef.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "game/combat/EAttackType.h"

namespace Engine {
class Sprite;
class SpriteVisual;
}  // namespace Engine

namespace Tarvolin::Gameplay::Units {
class Unit;
}

namespace Tarvolin::Gameplay::Buildings {

/// Falling debris: a fragment that bursts out of a broken building piece, or a piece that lost its hold. Adding
/// it makes its entity a free-falling body (it brings a dynamic PhysicsBody and a SpriteVisual). When created it
/// moves its entity under the Level, so it outlives the piece it came from; it lives LifeTime seconds (0.25 once
/// it touches anything that is not building or debris), fades out over FadeTime and is destroyed. Falling on a
/// unit fast enough crushes it, once per unit.
class PhysicalPiece final : public Engine::Component {
public:
    static constexpr Units::EAttackType AttackType = Units::EAttackType::Fortified;
    /// Seconds of life before the fade.
    static constexpr float LifeTime = 2.5f;
    /// Seconds of life left after touching the ground or a unit.
    static constexpr float LifeTimeAfterTouch = 0.25f;
    /// Seconds of the fade to transparent before the entity goes.
    static constexpr float FadeTime = 0.5f;
    /// The least relative speed of a contact, in units per second, that crushes a unit.
    static constexpr float MinCollisionForce = 2.0f;
    /// A crush's damage as a fraction of the unit's maximum health, before its armour multiplier.
    static constexpr float DamageAmount = 1.0f;
    /// Newton-seconds of the burst's push.
    static constexpr float ExplosionForce = 5.0f;

    /// Shows the sprite of building level `spriteIndex`; an index outside `sprites` is logged and changes nothing.
    void ChangeVisual(int spriteIndex);
    /// Pushes the fragment off in a random direction and sets it spinning (needs its body in the world: call it
    /// after the entity is active).
    void ApplyForce();
    /// Seconds left before the fade starts; 0 or less once it has started.
    [[nodiscard]] float LifeTimeLeft() const { return lifeTimeLeft; }

    /// "sprites": one per building level.
    void Reflect(Engine::Fields& fields) override;
    [[nodiscard]] const char* TypeName() const override { return "PhysicalPiece"; }
    /// A dynamic PhysicsBody and a SpriteVisual.
    void AddRequiredComponents(Engine::Entity& entity) override;
    void OnCreated() override;
    void OnFrame() override;
    void OnContact(const Engine::Contact& contact) override;

private:
    /// Starts the fade; the entity is destroyed when it ends.
    void FadeOut();
    /// Crushes `target` when the hit is hard enough and comes from above, once per target.
    void TryCrush(Units::Unit& target, const Engine::Contact& contact);

    std::vector<Engine::AssetRef<Engine::Sprite>> sprites;
    std::vector<Engine::Ref<Units::Unit>> damagedUnits;
    Engine::Ref<Engine::SpriteVisual> spriteRenderer;
    float lifeTimeLeft = LifeTime;
};

}  // namespace Tarvolin::Gameplay::Buildings
