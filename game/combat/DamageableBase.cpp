/*
 * Carries a hittable object from its first frame to its death. OnFirstFrame registers it, prepares
 * its sprites and sets its health before a bar is made. TakeDamage then scales each hit by the
 * damage table, lowers the health, tells listeners, starts the blink and hands over to Die when
 * nothing is left. The geometry methods share one cached collider lookup and fall back to the
 * entity's position.
 */
#include "game/combat/DamageableBase.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/assets/Fields.h"
#include "engine/assets/Template.h"
#include "engine/assets/Templates.h"
#include "engine/core/Entity.h"
#include "engine/core/Log.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Layers.h"
#include "engine/render/Material.h"
#include "engine/render/SpriteVisual.h"
#include "engine/tween/Tween.h"
#include "engine/ui/UiRect.h"
#include "game/combat/HealthBar.h"
#include "game/combat/DamageTable.h"
#include "game/core/EventBus.h"
#include "game/core/GeneralParameters.h"
#include "game/core/Global.h"
#include "game/core/ObjectsManager.h"
#include "game/match/LevelController.h"
#include "game/ui/UIController.h"
#include "game/core/ComfortSettings.h"

namespace Tarvolin::Gameplay {

void DamageableBase::Reflect(Engine::Fields& fields) {
    fields.Field("maxHealth", maxHealth, {0, 1e6f});
    fields.Field("showHealthBar", showHealthBar);
    fields.Field("armorType", armorType);
}

void DamageableBase::OnFirstFrame() {
    ObjectsManager<DamageableBase>::Add(this);
    SetRenderers();
    // Authored health goes through SetHealth too, so the team must be set before the first frame
    // for an opponent to receive its multiplier.
    if (!HideHealthParameter()) SetHealth(maxHealth);
    if (showHealthBar) CreateHealthBar();
    gameFinishedListener = EventBus::GameFinished.Add([this] { SetAsImmortal(); });
}

void DamageableBase::OnDestroyed() {
    ObjectsManager<DamageableBase>::Remove(this);
    // The callback holds a bare `this`, so the subscription must not outlive the component.
    gameFinishedListener.Reset();
}

void DamageableBase::TakeDamage(Units::EAttackType attackType, float damage) {
    // Health starts at 0, so hits that arrive before SetHealth has run are ignored as well.
    if (IsDead() || isImmortal) return;
    currentHealth -= CalculateDamage(attackType, damage);
    OnDamageTaken.Raise();
    if (BlinkOnDamage) PlayHitEffect();
    if (IsDead()) Die();
}

float DamageableBase::CalculateDamage(Units::EAttackType attackType, float damage) const {
    // Armour picks the row and attack the column. Tank armour hit by an Archer for 10 loses 7
    // (0.7), while Archer armour hit by a Tank for 10 loses 15 (1.5).
    return DamageTable::Multiplier(armorType, attackType) * damage;
}

void DamageableBase::SetHealth(float health) {
    // The scaled value replaces maxHealth, so passing MaxHealth() back in for an opponent scales
    // it again: with a multiplier of 1.5, 100 becomes 150 and then 225.
    if (team == EUnitTeam::Enemy) health *= Flow::LevelController::CurrentDifficulty().HealthMultiplier();
    maxHealth = health;
    currentHealth = health;
}

void DamageableBase::Die() {
    if (hasDied) return;
    // Set before OnDie, so a death effect that leads back to Die returns at once. The flag is
    // separate from IsDead because a direct call to Die leaves the health as it was.
    hasDied = true;
    OnDie();
    // The bar sits under the HUD layer, not under this entity, so it needs a destroy of its own.
    if (healthBar) Engine::Destroy(&healthBar->GetEntity());
    Engine::Destroy(&GetEntity());
}

float DamageableBase::HealthFraction() const {
    if (maxHealth <= 0) return 0;
    return std::clamp(currentHealth / maxHealth, 0.f, 1.f);
}

Engine::Collider* DamageableBase::Col2D() const {
    if (col2d) return col2d.Get();
    col2d = GetEntity().Find<Engine::Collider>();
    if (!col2d) Engine::Log::Error("DamageableBase", fmt::format("{} has no collider", GetEntity().Name()));
    return col2d.Get();
}

Engine::Vector3 DamageableBase::Center() const {
    if (Engine::Collider* collider = Col2D()) {
        // The bounds are flat, so the depth is taken from the transform.
        Engine::Vector2 center = collider->Bounds().center;
        return {center.x, center.y, GetTransform().Position().z};
    }
    return GetTransform().Position();
}

Engine::Vector2 DamageableBase::GetClosestPointOnCollider(Engine::Vector2 point) const {
    if (Engine::Collider* collider = Col2D()) return collider->ClosestPoint(point);
    Engine::Vector3 position = GetTransform().Position();
    return {position.x, position.y};
}

void DamageableBase::IgnoreLayers() {
    Engine::Collider* collider = Col2D();
    if (!collider) return;
    const GeneralParameters& parameters = Global::GeneralParameters();
    // A Neutral damageable gets the enemy layer here. The team is read at the time of the call, so
    // a later change of team needs another call.
    int ownLayer = team == EUnitTeam::Player ? parameters.PlayerLayer() : parameters.EnemyLayer();
    collider->SetExcludedLayers(Engine::Layers::Mask(ownLayer));
}

void DamageableBase::CreateHealthBar() {
    const Engine::TemplateRef& barTemplate = Global::GeneralParameters().HealthBarTemplate();
    std::shared_ptr<Engine::Template> loaded = barTemplate.Get();
    if (!loaded) {
        Engine::Log::Error("DamageableBase",
                           fmt::format("HealthBar template is not assigned for unit {}!", GetEntity().Name()));
        return;
    }
    // The HUD layer is found before anything is copied, so this failure leaves no copy to clean
    // up.
    UI::UIController* controller = Global::UIController();
    Engine::UiRect* hud = controller ? controller->HUDLayer() : nullptr;
    if (!hud) {
        Engine::Log::Error("DamageableBase", fmt::format("{} has no health bar: there is no HUD layer to hold it",
                                                         GetEntity().Name()));
        return;
    }
    Engine::Entity& copy = Engine::Templates::Copy(*loaded, &hud->GetTransform());
    HealthBar* bar = copy.Find<HealthBar>();
    if (!bar) {
        Engine::Log::Error("DamageableBase", fmt::format("{} ({}) has no HealthBar on its root; {} shows no bar",
                                                         barTemplate.Path(), loaded->Name(), GetEntity().Name()));
        // Without this the useless copy would stay in the HUD, as no reference to it is kept.
        Engine::Destroy(&copy);
        return;
    }
    healthBar = bar;
    bar->Initialize(*this);
}

void DamageableBase::SetRenderers() {
    renderers.clear();
    const GeneralParameters::RenderMaterial& blink = Global::GeneralParameters().BlinkMaterial();
    for (Engine::SpriteVisual* sprite : GetEntity().FindAllBelow<Engine::SpriteVisual>()) {
        blink.ApplyTo(sprite->GetMaterial());
        // Cleared after the blink material is applied, so the sprite starts without a hit tint
        // whatever blend it had.
        sprite->GetMaterial().SetFloat(Engine::Material::HitEffectBlend, 0);
        renderers.emplace_back(sprite);
    }
}

bool DamageableBase::IsBlinking() const {
    return std::ranges::any_of(blinkTweens, [](const Engine::TweenHandle& tween) { return tween.IsActive(); });
}

void DamageableBase::PlayHitEffect() {
    // One tween still active is enough to skip the new blink, so rapid hits don't hold the sprites
    // at the start of the effect.
    if (IsBlinking() || ComfortSettings::IsMotionReduced()) return;
    blinkTweens.clear();
    const GeneralParameters& parameters = Global::GeneralParameters();
    for (const Engine::Ref<Engine::SpriteVisual>& renderer : renderers) {
        Engine::SpriteVisual* sprite = renderer.Get();
        if (!sprite) continue;
        Engine::Material& material = sprite->GetMaterial();
        // The two yoyo loops run up to the hint strength and back to the starting value, so the
        // blend must start at 0 for the sprite to end without a tint.
        material.SetFloat(Engine::Material::HitEffectBlend, 0);
        // Named by the property, so this start displaces any other tween of the blend without completing it.
        blinkTweens.push_back(
            Engine::Tween::To(
                *sprite, [&material] { return material.GetFloat(Engine::Material::HitEffectBlend); },
                [&material](float blend) { material.SetFloat(Engine::Material::HitEffectBlend, blend); },
                parameters.BlinkOnHintStrength(), parameters.BlinkOnHintDuration(), Engine::Material::HitEffectBlend)
                .SetLoops(2, Engine::ELoopType::Yoyo));
    }
}

}  // namespace Tarvolin::Gameplay
