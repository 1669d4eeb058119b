#pragma once
#include <optional>
#include <vector>

#include "engine/assets/TemplateRef.h"
#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Subscription.h"
#include "engine/routines/RoutineHandle.h"
#include "game/combat/DamageableBase.h"
#include "game/combat/EUnitType.h"
#include "game/core/Configs/SoundID.h"
#include "game/core/Configs/UnitConfig.h"

namespace Engine {
class Entity;
class PhysicsBody;
class Routine;
}  // namespace Engine

namespace Tarvolin::Gameplay::Units {

class UnitAnimator;
class UnitSkin;

/// The base of every fighting unit: health and damage from its configuration item by card level, upgrade levels
/// with a skin (look) per level, its side with mirrored facing and the opponent's colours, and — once Activate
/// starts the fight — a target search every 0.5 s of game time, walking by force towards the target and the
/// attack cycle, whose blow lands when the attack animation raises "PerformAttack".
///
/// Set-up order (the spawner's): SetTeam, SetConfig, and for a stored upgrade ApplyUpgradeOnStart. Before its first
/// frame a unit needs a configuration item with an ID of 1 or more; without one its start throws.
/// Targets and skins are held weakly: a destroyed target reads as none.
class Unit : public DamageableBase {
public:
    /// Seconds of game time between two target searches.
    static constexpr float TargetSearchInterval = 0.5f;
    /// The mass of a unit with nothing to walk to, so others barely push it (kilograms).
    static constexpr float StandingMass = 999;

    /// Raised with the new modifier whenever ChangeSpeedModifier sets one.
    Engine::Event<float> OnSpeedModifierChanged;
    /// Raised with the skin that has just become the active one.
    Engine::Event<UnitSkin&> OnSkinChange;

    /// Stores a copy of `config` and sets health and damage for the current card level (set the team first).
    void SetConfig(const UnitConfig& config);
    /// Health and damage of the card level this side holds the unit's card at: the opponent's match deck, the
    /// player's collection, level 0 for any other side or a card not held. A level outside the item's table is
    /// clamped into it with a warning. Without a configuration item, logged and nothing changes.
    void SetDefaultHealthAndDamage();
    /// Stores the team, faces the opponent left in its colours, and puts every collider under the unit on the
    /// side's physics layer.
    void SetTeam(EUnitTeam newTeam) override;
    /// A stored upgrade at spawn: UpgradeLevel, then ApplyUpgradeParameters and ChangeVisualOnUpgrade.
    void ApplyUpgradeOnStart(int upgradeLevel);
    /// One more upgrade level, with its look, effect and a pop of the unit; kinds then apply its values.
    virtual void Upgrade();
    /// The highest valid UpgradeLevel; kinds return their upgrade table's length - 1. The base logs and returns 0.
    [[nodiscard]] virtual int GetMaxUpgradeLevel() const;
    /// Starts fighting: the animator of the active skin is looked up and the target search begins.
    virtual void Activate();
    /// Stops fighting: no target, no walking (also when a fight ends).
    void Deactivate();
    /// Scales speed, attack rate and animation speed by `modifier` for `duration` seconds of game time (0 or
    /// less: until changed again). A slow below 1 shows the wizard-slow effect while it lasts.
    void ChangeSpeedModifier(float modifier, float duration);
    /// The damage per hit; the opponent's is multiplied by the match's damage multiplier.
    virtual void SetDamage(float damage);
    void SetAttackCooldown(float seconds) { attackCooldown = seconds; }
    void SetAttackRange(float range) { attackRange = range; }
    /// The attack cooldown starts over from now.
    void ResetAttackTime();
    void ToggleMovement(bool isMoving);
    /// Mirrors the unit to face right or left, keeping the size of its scale.
    void LookAtDirection(bool right);

    [[nodiscard]] int UpgradeLevel() const { return upgradeLevel; }
    /// The configuration item this unit was made from; null before SetConfig.
    [[nodiscard]] const UnitConfig* Config() const { return config ? &*config : nullptr; }
    [[nodiscard]] bool IsActive() const { return isActive; }
    [[nodiscard]] bool IsMoving() const { return isMoving; }
    /// The physics body of the unit's entity; null without one. Valid for the current call only.
    [[nodiscard]] Engine::PhysicsBody* Body() const { return body.Get(); }
    /// The current target, or null (none chosen, or destroyed since). Valid for the current call only.
    [[nodiscard]] DamageableBase* CurrentTarget() const { return currentTarget.Get(); }
    [[nodiscard]] EUnitType UnitType() const { return unitType; }
    [[nodiscard]] float AttackDamage() const { return attackDamage; }
    /// World units, measured to the target's collider edge.
    [[nodiscard]] float AttackRange() const { return attackRange; }
    [[nodiscard]] EAttackType AttackType() const { return attackType; }
    [[nodiscard]] float SpeedModifier() const { return speedModifier; }
    /// Health always comes from the configuration item, never from the authored maxHealth.
    [[nodiscard]] bool HideHealthParameter() const override { return true; }

    /// "unitType", "attackType", "moveForce" (newtons), "maxMoveSpeed" (units/s), "attackRange", "attackCooldown"
    /// (seconds), "deathParticlesTemplate", "deathSound", "attackSound", "attackRangeColor", then DamageableBase's.
    void Reflect(Engine::Fields& fields) override;
    void OnCreated() override;
    void OnFirstFrame() override;
    void OnFrame() final;
    void OnContact(const Engine::Contact& contact) override;
    void OnDestroyed() override;

protected:
    /// The frame's behaviour while fighting: attack the target when it is within reach, else walk to it.
    virtual void BehaviourUpdate();
    /// The kind's choice of target, asked every TargetSearchInterval.
    [[nodiscard]] virtual DamageableBase* GetTarget() = 0;
    /// Plays the attack animation and starts the cooldown; the blow lands later, in PerformAttack.
    virtual void StartAttack();
    /// The blow, when the attack animation raises "PerformAttack".
    virtual void PerformAttack() = 0;
    /// Copies the values of upgradeParameters[UpgradeLevel] into the unit; nothing in the base.
    virtual void ApplyUpgradeParameters() {}
    /// Shows the skin of the current upgrade level (the last one beyond the authored skins).
    void ChangeVisualOnUpgrade();
    /// Walks by force along `toward`, the offset from the unit to its target's collider edge (OffsetToEdge), or
    /// stands heavy with no target.
    void MoveTowardsTarget(Engine::Vector2 toward);
    /// Faces the target and starts an attack once the cooldown, divided by the speed modifier, has passed.
    void TryAttack();
    void OnDie() override;

    float attackDamage = 0;
    float attackRange = 2;
    double lastAttackTime = 0;

private:
    /// The target search: one frame, then GetTarget every TargetSearchInterval until the unit is dead.
    Engine::Routine FindNewTarget();
    void SpeedModifierUpdate();
    /// Points the one "PerformAttack" subscription at the interceptor of the active skin, dropping the old one.
    void RegisterPerformAttackHook();
    /// The first skin whose entity is active; null when none is.
    [[nodiscard]] UnitSkin* ActiveSkin() const;
    /// From the unit's position to the nearest point of `target`'s collider, in world units.
    [[nodiscard]] Engine::Vector2 OffsetToEdge(const DamageableBase& target) const;

    EUnitType unitType = EUnitType::Melee;
    EAttackType attackType = EAttackType::Footman;
    float moveForce = 15;
    float maxMoveSpeed = 5;
    float attackCooldown = 1;
    Engine::TemplateRef deathParticlesTemplate;
    SoundID deathSound;
    SoundID attackSound;
    Engine::Color attackRangeColor{1, 0, 0, 1};

    Engine::Ref<UnitAnimator> unitAnimator;
    float speedModifier = 1;
    float speedModifierTimer = 0;
    std::vector<Engine::Ref<UnitSkin>> skins;
    Engine::Ref<Engine::Entity> wizardDebuff;
    int upgradeLevel = -1;
    std::optional<UnitConfig> config;
    bool isActive = false;
    bool isMoving = false;
    Engine::Ref<Engine::PhysicsBody> body;
    Engine::Ref<DamageableBase> currentTarget;
    Engine::RoutineHandle targetSearch;
    Engine::Subscription performAttackHook;
    Engine::Subscription gameFinishedListener;
};

}  // namespace Tarvolin::Gameplay::Units
