/*
 * Runs a unit from set-up through fighting to death. After Activate, the FindNewTarget routine
 * refreshes currentTarget at intervals, and OnFrame reads it to choose between TryAttack and
 * MoveTowardsTarget. StartAttack only begins the animation; the animation's event comes back
 * through performAttackHook to PerformAttack. The animator and the event interceptor belong to the
 * visible skin, so ChangeVisualOnUpgrade has to look both up again after a switch. The speed
 * modifier is shared by walking, cooldown and animation, and OnDie cuts the look loose so that it
 * can fade on its own.
 */
#include "game/combat/Unit.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include <fmt/format.h>

#include "engine/assets/Fields.h"
#include "engine/assets/Template.h"
#include "engine/core/Entity.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Contact.h"
#include "engine/physics/PhysicsBody.h"
#include "engine/render/ParticleEmitter.h"
#include "engine/routines/Routine.h"
#include "engine/routines/Routines.h"
#include "engine/routines/Wait.h"
#include "engine/time/Time.h"
#include "game/combat/AnimationEventsInterceptor.h"
#include "game/combat/BuildingPiece.h"
#include "game/combat/OutOfBoundsDestructor.h"
#include "game/combat/UnitAnimator.h"
#include "game/combat/UnitSkin.h"
#include "game/core/Configs/CardsBank.h"
#include "game/core/EventBus.h"
#include "game/core/GeneralParameters.h"
#include "game/core/Global.h"
#include "game/fx/VFXSpawner.h"
#include "game/match/LevelController.h"
#include "game/progress/PlayerProgress.h"
#include "game/ui/UIExtensions.h"

namespace Tarvolin::Gameplay::Units {
namespace {

// Has to match the name the attack animation raises; with another spelling the swing would play
// but no blow would land.
constexpr std::string_view PerformAttackEvent = "PerformAttack";
/// Effects are placed this far in front of the unit, towards the camera.
constexpr float EffectDepth = 0.5f;
constexpr float UpgradeEffectSeconds = 2;
constexpr float UpgradePopSeconds = 0.35f;
constexpr float DeathEffectSeconds = 3;
constexpr float SkinFadeDelay = 0.5f;
// Counted from death, like SkinFadeDelay, so the look is destroyed 0.5 s after its fade begins.
constexpr float SkinSeconds = 1;
constexpr float SlowEffectLingerSeconds = 1;

/// The first card of the bank that spawns `config`'s kind; null when none does.
const Meta::Cards::CardConfig* CardOf(const UnitConfig& config) {
    const auto& cards = Global::CardsBank().Items();
    auto found = std::ranges::find_if(cards, [&](const Meta::Cards::CardConfig& card) {
        return card.UnitID().ID() == config.ID();
    });
    return found == cards.end() ? nullptr : &*found;
}

/// The card level `team` holds `config`'s kind at, before any clamping: 0 when the side does not hold its card.
int HeldCardLevel(const UnitConfig& config, EUnitTeam team) {
    // A neutral unit skips the card search; it and a kind without a card both end at level 0.
    const Meta::Cards::CardConfig* card = team == EUnitTeam::Neutral ? nullptr : CardOf(config);
    if (!card) return 0;
    if (team == EUnitTeam::Enemy)
        return Flow::LevelController::EnemyCardsDeck.LevelOf(Meta::Cards::CardID(card->ID())).value_or(0);
    if (!Progress::PlayerProgress::HasInstance()) return 0;
    const auto* owned = Progress::PlayerProgress::Instance().CardsData().GetCardData(card->ID());
    return owned ? owned->Level : 0;
}

/// `position` moved towards the camera, where a unit's effects are placed so they draw over it.
Engine::Vector3 InFront(Engine::Vector3 position) { return {position.x, position.y, position.z - EffectDepth}; }

}  // namespace

void Unit::Reflect(Engine::Fields& fields) {
    DamageableBase::Reflect(fields);
    fields.Field("unitType", unitType);
    fields.Field("attackType", attackType);
    fields.Field("moveForce", moveForce, {0, 1e6f});
    fields.Field("maxMoveSpeed", maxMoveSpeed, {0, 1e3f});
    fields.Field("attackRange", attackRange, {0, 1e3f});
    fields.Field("attackCooldown", attackCooldown, {0, 1e3f});
    fields.Field("deathParticlesTemplate", deathParticlesTemplate);
    fields.Field("deathSound", deathSound);
    fields.Field("attackSound", attackSound);
    fields.Field("attackRangeColor", attackRangeColor);
}

void Unit::OnCreated() {
    body = Find<Engine::PhysicsBody>();
    unitAnimator = Find<UnitAnimator>();
    // The order found here is the order of the looks: ChangeVisualOnUpgrade indexes this list by
    // upgrade level.
    for (UnitSkin* skin : GetEntity().FindAllBelow<UnitSkin>(true)) skins.emplace_back(skin);
    if (skins.empty())
        Engine::Log::Error("Unit", fmt::format("{} has no UnitSkin under it: it keeps one look and never changes it",
                                               GetEntity().Name()));
    GetEntity().FindOrAdd<OutOfBoundsDestructor>();
    // The callback captures this, so OnDestroyed resets the subscription; otherwise a finished
    // game could call into a destroyed unit.
    gameFinishedListener = EventBus::GameFinished.Add([this] { Deactivate(); });
}

void Unit::OnFirstFrame() {
    DamageableBase::OnFirstFrame();
    // A unit can be hit, slowed or killed before its first fight (Activate) finds the animator.
    if (UnitAnimator* animator = unitAnimator.Get()) animator->Initialize();
    // Needed even though ChangeVisualOnUpgrade also registers: that method returns early when the
    // right look is already showing, and is not called for a unit without a stored upgrade.
    RegisterPerformAttackHook();
    if (!config || config->ID() < 1) throw std::invalid_argument("Unit ID must be 1 or greater");
    (void)Global::GeneralParameters().SpawnUnitSound().Play();
}

void Unit::OnDestroyed() {
    DamageableBase::OnDestroyed();
    gameFinishedListener.Reset();
    performAttackHook.Reset();
}

void Unit::SetConfig(const UnitConfig& newConfig) {
    config = newConfig;
    SetDefaultHealthAndDamage();
}

void Unit::SetDefaultHealthAndDamage() {
    if (!config) {
        Engine::Log::Error("Unit", fmt::format("{} has no configuration item: its health and damage stay as they are",
                                               GetEntity().Name()));
        return;
    }
    int held = HeldCardLevel(*config, Team());
    // A held level of 7 with a MaxLevel of 5 becomes 5. The inner max keeps the upper bound from
    // falling below 0, since std::clamp is undefined when its bounds are reversed.
    int level = std::clamp(held, 0, std::max(config->MaxLevel(), 0));
    if (level != held)
        Engine::Log::Warning("Unit", fmt::format("{}: card level {} is outside {}'s levels 0 to {}; using level {}",
                                                 GetEntity().Name(), held, config->Name(), config->MaxLevel(), level));
    const UnitConfig::LevelParameters& values = config->GetLevelValues(level);
    SetHealth(values.Health());
    SetDamage(values.Damage());
    // Lets a developer see that an edited bank reached the next unit (live reload, --log-level debug).
    Engine::Log::Debug("Unit", fmt::format("{} (unit {}) at card level {}: health {}, damage {}", GetEntity().Name(),
                                           config->ID(), level, values.Health(), values.Damage()));
}

// Expects the raw value and reads the team at the time of the call, so the team has to be set
// first. With a multiplier of 1.5 an enemy's 10 is stored as 15; passing AttackDamage() back in
// would scale it again, to 22.5.
void Unit::SetDamage(float damage) {
    if (Team() == EUnitTeam::Enemy) damage *= Flow::LevelController::CurrentDifficulty().DamageMultiplier();
    attackDamage = damage;
}

void Unit::SetTeam(EUnitTeam newTeam) {
    DamageableBase::SetTeam(newTeam);
    if (newTeam == EUnitTeam::Enemy) {
        LookAtDirection(false);
        // Recolours just the look on show; ChangeVisualOnUpgrade colours the others when their
        // turn comes.
        if (UnitSkin* skin = ActiveSkin()) skin->ApplyEnemyColors();
    }
    const GeneralParameters& parameters = Global::GeneralParameters();
    int layer = newTeam == EUnitTeam::Player ? parameters.PlayerLayer() : parameters.EnemyLayer();
    for (Engine::Collider* collider : GetEntity().FindAllBelow<Engine::Collider>(true))
        collider->GetEntity().SetLayer(layer);
}

void Unit::LookAtDirection(bool right) {
    Engine::Transform& transform = GetTransform();
    Engine::Vector3 scale = transform.LocalScale();
    // Only the sign changes, so repeated calls do not flip the unit back: facing left, both 2 and
    // -2 give -2.
    scale.x = right ? std::abs(scale.x) : -std::abs(scale.x);
    transform.SetLocalScale(scale);
}

// The level is stored first because the two calls after it work from upgradeLevel. Unlike Upgrade,
// this sets the level outright and plays no effect or pop.
void Unit::ApplyUpgradeOnStart(int level) {
    upgradeLevel = level;
    ApplyUpgradeParameters();
    ChangeVisualOnUpgrade();
}

// The new level is not compared with GetMaxUpgradeLevel here, so the caller has to do that. An
// override that calls this first finds upgradeLevel already raised when it applies its values.
void Unit::Upgrade() {
    ++upgradeLevel;
    ChangeVisualOnUpgrade();
    Utilities::VFXSpawner::SpawnVFXAtPosition(Global::GeneralParameters().UpgradeVFXTemplate().Get().get(),
                                              InFront(GetTransform().Position()), UpgradeEffectSeconds);
    UIExtensions::ScaleAppear(GetTransform(), UpgradePopSeconds, nullptr, Engine::EEase::OutBack);
}

int Unit::GetMaxUpgradeLevel() const {
    // The message says, in Russian, that no maximum upgrade level is defined for this unit.
    Engine::Log::Error("Unit", fmt::format("Для юнита {} не определен максимальный уровень улучшения.",
                                           GetEntity().Name()));
    return 0;
}

UnitSkin* Unit::ActiveSkin() const {
    for (const Engine::Ref<UnitSkin>& skin : skins)
        if (skin && skin->GetEntity().IsActive()) return skin.Get();
    return nullptr;
}

void Unit::ChangeVisualOnUpgrade() {
    if (skins.empty()) return;  // reported when the unit was created
    // Level -1, the state before any upgrade, picks skin 0. With three skins, level 0 picks skin
    // 1, level 1 picks skin 2, and level 4 is clamped from 5 to 2.
    int index = std::clamp(upgradeLevel + 1, 0, static_cast<int>(skins.size()) - 1);
    UnitSkin* picked = skins[index].Get();
    // When the look stays the same, the animator is left alone and no OnSkinChange is raised.
    if (!picked || picked->GetEntity().IsActive()) return;
    if (UnitSkin* shown = ActiveSkin()) shown->GetEntity().Activate(false);
    picked->GetEntity().Activate(true);
    if (Team() == EUnitTeam::Enemy) picked->ApplyEnemyColors();
    SetRenderers();
    // The animator lives in the look: the one just hidden would go on playing unseen.
    if (UnitAnimator* animator = unitAnimator.Get()) animator->Initialize();
    RegisterPerformAttackHook();
    // Raised last, so listeners meet the new look already active, coloured and hooked up.
    OnSkinChange.Raise(*picked);
}

void Unit::RegisterPerformAttackHook() {
    auto* interceptor = GetEntity().FindBelow<AnimationEventsInterceptor>();
    // Assigning drops the subscription to the previous skin's interceptor, so a blow never lands twice.
    performAttackHook = interceptor ? interceptor->Subscribe(std::string(PerformAttackEvent), [this] { PerformAttack(); })
                                    : Engine::Subscription();
}

void Unit::Activate() {
    isActive = true;
    if (UnitAnimator* animator = unitAnimator.Get()) animator->Initialize();
    // A second Activate would otherwise leave two search loops running side by side.
    Engine::StopRoutine(targetSearch);
    targetSearch = Engine::StartRoutine(*this, FindNewTarget());
}

void Unit::Deactivate() {
    currentTarget.Reset();
    isActive = false;
    ToggleMovement(false);
}

Engine::Routine Unit::FindNewTarget() {
    co_await Engine::NextFrame();
    while (!IsDead()) {
        currentTarget = GetTarget();
        co_await Engine::WaitSeconds(TargetSearchInterval);
    }
}

void Unit::OnFrame() {
    // The slow's timer also runs only past this gate, so it stands still while the unit is
    // inactive.
    if (!isActive || CurrentHealth() <= 0) return;
    BehaviourUpdate();
    SpeedModifierUpdate();
}

Engine::Vector2 Unit::OffsetToEdge(const DamageableBase& target) const {
    Engine::Vector3 position = GetTransform().Position();
    Engine::Vector2 own{position.x, position.y};
    return target.GetClosestPointOnCollider(own) - own;
}

void Unit::BehaviourUpdate() {
    DamageableBase* target = currentTarget.Get();
    // Measured once: the reach test and the walk need the same offset, and the exact shape query is not cheap.
    Engine::Vector2 toward = target ? OffsetToEdge(*target) : Engine::Vector2{};
    // With a range of 2, a collider edge 1.5 away is attacked and one 3 away is walked to, however
    // wide the target is.
    if (target && toward.Length() <= attackRange) {
        ToggleMovement(false);
        TryAttack();
        return;
    }
    MoveTowardsTarget(toward);
}

void Unit::MoveTowardsTarget(Engine::Vector2 toward) {
    Engine::PhysicsBody* physics = body.Get();
    DamageableBase* target = currentTarget.Get();
    if (physics && target) {
        float length = toward.Length();
        Engine::Vector2 direction = length <= 0.00001f ? Engine::Vector2{} : toward * (1 / length);
        // Undoes StandingMass before the push: a force of 15 accelerates a mass of 1 by 15
        // units/s², but a mass of 999 by only about 0.015.
        physics->SetMass(1);
        physics->ApplyForce({direction.x * moveForce, physics->LinearVelocity().y});
        Engine::Vector2 velocity = physics->LinearVelocity();
        physics->SetLinearVelocity({std::clamp(velocity.x, -maxMoveSpeed, maxMoveSpeed) * speedModifier, velocity.y});
        LookAtDirection(direction.x > 0);
    } else if (physics) {
        physics->SetMass(StandingMass);
        physics->SetLinearVelocity({0, physics->LinearVelocity().y});
    }
    ToggleMovement(target != nullptr);
}

void Unit::ToggleMovement(bool moving) {
    isMoving = moving;
    if (UnitAnimator* animator = unitAnimator.Get()) animator->ToggleMovement(moving);
}

void Unit::TryAttack() {
    DamageableBase* target = currentTarget.Get();
    if (!target) return;
    LookAtDirection(target->GetTransform().Position().x > GetTransform().Position().x);
    // A slow stretches the wait: a cooldown of 1 s at modifier 0.5 allows an attack every 2 s, and
    // at modifier 2 every 0.5 s.
    if (Engine::Time::TimeSinceStart() >= lastAttackTime + attackCooldown / speedModifier) StartAttack();
}

void Unit::StartAttack() {
    if (UnitAnimator* animator = unitAnimator.Get()) animator->PlayAttack();
    // The cooldown counts from the start of the swing, not from the blow that lands later.
    ResetAttackTime();
    (void)attackSound.Play();
}

void Unit::ResetAttackTime() { lastAttackTime = Engine::Time::TimeSinceStart(); }

void Unit::ChangeSpeedModifier(float modifier, float duration) {
    // The latest call replaces the one before; modifiers do not stack. A 0.5 for 3 s followed by
    // 0.8 for 1 s leaves 0.8 for 1 s and then 1.
    speedModifier = modifier;
    speedModifierTimer = duration;
    OnSpeedModifierChanged.Raise(modifier);
    if (UnitAnimator* animator = unitAnimator.Get()) animator->ChangeSpeedModifier(modifier);
    if (duration <= 0) {
        if (Engine::Entity* effect = wizardDebuff.Get()) {
            for (Engine::ParticleEmitter* emitter : effect->FindAllBelow<Engine::ParticleEmitter>(true))
                emitter->Stop(false);
            Engine::Destroy(effect, SlowEffectLingerSeconds);
        }
        // Forgets the old effect while it still lingers, so that a new slow can spawn its own.
        wizardDebuff.Reset();
        return;
    }
    // A slow renewed while its effect is showing keeps that effect and only restarts the timer.
    if (modifier >= 1 || wizardDebuff) return;
    wizardDebuff = Utilities::VFXSpawner::SpawnVFXInTransform(
        Global::GeneralParameters().WizardSlowVFXTemplate().Get().get(), GetTransform(), {}, 0);
}

void Unit::SpeedModifierUpdate() {
    if (speedModifierTimer <= 0) return;
    speedModifierTimer -= Engine::Time::DeltaTime();
    // A duration of 0 takes the branch that removes the effect and leaves no timer running, so
    // this happens once per slow.
    if (speedModifierTimer <= 0) ChangeSpeedModifier(1, 0);
}

void Unit::OnContact(const Engine::Contact& contact) {
    // A unit dropped on a building during placement stays where it lands.
    if (isActive || !contact.other || !contact.other->GetEntity().Find<Buildings::BuildingPiece>()) return;
    if (Engine::PhysicsBody* physics = body.Get()) physics->SetLinearVelocity({0, 0});
}

void Unit::OnDie() {
    UnitSkin* skin = ActiveSkin();
    if (skin) {
        // Clears the handlers before the death animation plays, so an event from the look cannot
        // land a blow for a dead unit.
        if (auto* interceptor = skin->Find<AnimationEventsInterceptor>()) interceptor->Clear();
        Engine::Entity& look = skin->GetEntity();
        // Takes the look out of the unit's hierarchy, so it can play its death and fade
        // independently of the unit's entity. PlayDeath still reaches the animator through the
        // reference stored earlier.
        look.GetTransform().SetParent(nullptr);
        skin->DetachObjects();
        if (UnitAnimator* animator = unitAnimator.Get()) animator->PlayDeath();
        // Runs after DetachObjects, so thrown pieces are no longer below the look and keep their
        // own fade timing.
        UnitSkin::FadeSprites(look, SkinFadeDelay);
        Engine::Destroy(&look, SkinSeconds);
    }
    performAttackHook.Reset();
    Utilities::VFXSpawner::SpawnVFXAtPosition(deathParticlesTemplate.Get().get(), InFront(GetTransform().Position()),
                                              DeathEffectSeconds);
    (void)deathSound.Play();
}

}  // namespace Tarvolin::Gameplay::Units
