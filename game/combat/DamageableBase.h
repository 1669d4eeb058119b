#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Subscription.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/tween/TweenHandle.h"
#include "game/combat/EArmorType.h"
#include "game/combat/EAttackType.h"
#include "game/combat/EUnitTeam.h"

class HealthBar;

namespace Engine {
class Collider;
class SpriteVisual;
}  // namespace Engine

namespace Tarvolin::Gameplay {

/// Everything on the battlefield that can be hit: health, team, armour, the damage rule, the hit blink, and the
/// registry of live damageables. Its entity needs a collider. A live damageable (from its first frame until it is
/// destroyed) is listed in ObjectsManager<DamageableBase>; once a fight is over (EventBus::GameFinished) it takes
/// no more damage for the rest of its life.
///
/// Subclasses that override OnFirstFrame or OnDestroyed call this base's first; they add their death effects in
/// OnDie, never by replacing Die.
class DamageableBase : public Engine::Component {
public:
    /// Raised after a hit lowered the health, before the hit blink and any death.
    Engine::Event<> OnDamageTaken;

    /// The only way health goes down. A dead or immortal damageable ignores the hit; otherwise health drops by
    /// CalculateDamage (it may go below 0, it is not clamped) and a hit that leaves it at 0 or below kills.
    void TakeDamage(Units::EAttackType attackType, float damage);
    /// `damage` times the table's multiplier for this armour against `attackType`; no side effects.
    [[nodiscard]] float CalculateDamage(Units::EAttackType attackType, float damage) const;
    /// Sets the maximum and the current health. An opponent's health is first multiplied by the match's health
    /// multiplier, so set the team first.
    void SetHealth(float health);
    virtual void SetTeam(EUnitTeam newTeam) { team = newTeam; }
    /// Runs the death once: a second call, or one on a damageable that already died, does nothing (two kills can
    /// land in one frame because the destroy waits for the end of it). OnDie runs, then the health bar and the
    /// entity are destroyed.
    void Die();
    /// True once Die has run: the entity is going at the end of the frame.
    [[nodiscard]] bool HasDied() const { return hasDied; }
    /// From now on every hit is ignored.
    void SetAsImmortal() { isImmortal = true; }

    /// The point of this damageable's collider closest to `point`, in world units: units measure their reach
    /// to it rather than to the centre. Without a collider (logged by Col2D), the entity's position.
    [[nodiscard]] Engine::Vector2 GetClosestPointOnCollider(Engine::Vector2 point) const;
    /// Makes the collider ignore the physics layer of its own team, so units of its side pass through.
    void IgnoreLayers();
    /// Collects the sprites of the entity and its active children again (after a change of look), gives each the
    /// blink material (GeneralParameters::BlinkMaterial) and clears their blink.
    void SetRenderers();
    /// Places a copy of GeneralParameters::HealthBarTemplate in the HUD layer of the window framework, following
    /// this damageable. Without a template, or without a window framework to hold it, it is logged and no bar
    /// is made. Done before the first frame when showHealthBar is authored.
    void CreateHealthBar();
    /// Blends the sprites toward the hit colour and back (BlinkOnHintStrength, BlinkOnHintDuration up and as
    /// long down). A blink that is running is not restarted.
    void PlayHitEffect();

    /// The entity's collider, looked up once and again after it is gone; null, with an error naming the entity,
    /// when it has none. Valid for the current call only.
    [[nodiscard]] Engine::Collider* Col2D() const;
    /// The centre of the collider's bounding box; the entity's position without a collider.
    [[nodiscard]] Engine::Vector3 Center() const;
    [[nodiscard]] EUnitTeam Team() const { return team; }
    [[nodiscard]] float CurrentHealth() const { return currentHealth; }
    [[nodiscard]] float MaxHealth() const { return maxHealth; }
    /// Current over maximum health within 0 to 1, for fills and damage pictures: 0 when the maximum is 0 or
    /// less (authored so, or scaled to it), never NaN.
    [[nodiscard]] float HealthFraction() const;
    [[nodiscard]] bool IsDead() const { return currentHealth <= 0; }
    [[nodiscard]] bool IsImmortal() const { return isImmortal; }
    [[nodiscard]] bool IsBlinking() const;
    [[nodiscard]] EArmorType ArmorType() const { return armorType; }
    /// True for subclasses that set their health from configuration: the authored maxHealth is then not applied
    /// before the first frame.
    [[nodiscard]] virtual bool HideHealthParameter() const { return false; }

    /// "maxHealth" (0 to 1e6), "showHealthBar", "armorType".
    void Reflect(Engine::Fields& fields) override;
    [[nodiscard]] const char* TypeName() const override { return "DamageableBase"; }
    void OnFirstFrame() override;
    void OnDestroyed() override;

protected:
    /// A subclass's death effects, run once by Die before the entity is destroyed.
    virtual void OnDie() {}

    /// When true every accepted hit starts the hit blink.
    bool BlinkOnDamage = true;
    /// The sprites that blink, collected by SetRenderers; any may have been destroyed since.
    std::vector<Engine::Ref<Engine::SpriteVisual>> renderers;

private:
    float maxHealth = 100;
    bool showHealthBar = false;
    EArmorType armorType = EArmorType::Archer;
    EUnitTeam team = EUnitTeam::Neutral;
    float currentHealth = 0;
    bool isImmortal = false;
    bool hasDied = false;
    Engine::Ref<HealthBar> healthBar;
    mutable Engine::Ref<Engine::Collider> col2d;
    // The running blink: one tween per sprite. A blink whose sprites were destroyed mid-way has no live tween
    // left, so it never blocks the next one.
    std::vector<Engine::TweenHandle> blinkTweens;
    Engine::Subscription gameFinishedListener;
};

}  // namespace Tarvolin::Gameplay
