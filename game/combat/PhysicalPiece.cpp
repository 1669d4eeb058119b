/*
 * Runs a fragment's short life on one countdown, lifeTimeLeft: OnFrame drains it, OnContact may
 * shorten it, and crossing zero starts the fade that ends in destruction. Crushing is separate
 * from the countdown, so a fragment already fading can still hurt a unit it hits. The damagedUnits
 * list remembers who has been crushed.
 */
#include "game/combat/PhysicalPiece.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/assets/Fields.h"
#include "engine/core/Entity.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Contact.h"
#include "engine/physics/PhysicsBody.h"
#include "engine/render/SpriteVisual.h"
#include "engine/time/Time.h"
#include "engine/tween/Tween.h"
#include "game/combat/BuildingPiece.h"
#include "game/combat/Unit.h"
#include "game/match/Level.h"

namespace Tarvolin::Gameplay::Buildings {

void PhysicalPiece::Reflect(Engine::Fields& fields) { fields.Field("sprites", sprites); }

void PhysicalPiece::AddRequiredComponents(Engine::Entity& entity) {
    entity.FindOrAdd<Engine::PhysicsBody>();
    entity.FindOrAdd<Engine::SpriteVisual>();
}

void PhysicalPiece::OnCreated() {
    Level* level = Level::Instance();
    // With no Level the entity is left without a parent.
    GetTransform().SetParent(level ? &level->GetTransform() : nullptr, true);
    spriteRenderer = Find<Engine::SpriteVisual>();
    lifeTimeLeft = LifeTime;
}

void PhysicalPiece::ChangeVisual(int spriteIndex) {
    if (spriteIndex < 0 || spriteIndex >= static_cast<int>(sprites.size())) {
        Engine::Log::Error("PhysicalPiece",
                           fmt::format("Invalid sprite index {} for PhysicalPiece: {}", spriteIndex, GetEntity().Name()));
        return;
    }
    if (Engine::SpriteVisual* sprite = spriteRenderer.Get()) sprite->SetSprite(sprites[size_t(spriteIndex)].Get());
}

void PhysicalPiece::ApplyForce() {
    auto* body = Find<Engine::PhysicsBody>();
    if (!body) return;
    // Normalizing makes the push equally strong whichever random point was drawn; only its
    // direction varies.
    Engine::Vector2 direction = Engine::Random::InsideUnitCircle().Normalized();
    body->ApplyImpulse({direction.x * ExplosionForce, direction.y * ExplosionForce});
    body->ApplyAngularImpulse(2 * Engine::Random::Range(-5.f, 5.f));
}

void PhysicalPiece::OnFrame() {
    // Without this guard a spent fragment would start new tweens on each frame of its fade.
    if (lifeTimeLeft <= 0) return;
    lifeTimeLeft -= Engine::Time::DeltaTime();
    if (lifeTimeLeft <= 0) FadeOut();
}

void PhysicalPiece::FadeOut() {
    // A loosened piece fades with the marks drawn on it (a flag, an emblem).
    for (Engine::SpriteVisual* sprite : GetEntity().FindAllBelow<Engine::SpriteVisual>()) {
        Engine::Tween::To(
            *sprite, [sprite] { return sprite->GetColor(); }, [sprite](Engine::Color color) { sprite->SetColor(color); },
            sprite->GetColor().WithAlpha(0), FadeTime, "Color");
    }
    // Uses the tween's own duration, so the entity goes as its alpha reaches 0.
    Engine::Destroy(&GetEntity(), FadeTime);
}

void PhysicalPiece::OnContact(const Engine::Contact& contact) {
    if (!contact.other) return;
    Engine::Entity& other = contact.other->GetEntity();
    bool isBuildingOrDebris = other.Find<PhysicalPiece>() || other.Find<BuildingPiece>();
    // Touching only ever shortens life: 2 s left becomes 0.25, 0.1 stays 0.1, and a fade under way
    // is not restarted.
    if (!isBuildingOrDebris && lifeTimeLeft > LifeTimeAfterTouch) lifeTimeLeft = LifeTimeAfterTouch;
    if (auto* unit = other.Find<Units::Unit>()) TryCrush(*unit, contact);
}

void PhysicalPiece::TryCrush(Units::Unit& target, const Engine::Contact& contact) {
    bool alreadyHit = std::ranges::any_of(damagedUnits, [&](const Engine::Ref<Units::Unit>& hit) { return hit == &target; });
    if (alreadyHit) return;
    // Too slow a hit is not recorded, so a later, faster one can still crush the same unit.
    if (contact.relativeVelocity.Length() < MinCollisionForce) return;
    // The normal points from the unit towards this fragment: a fragment below the unit (the unit landed on it)
    // crushes nothing.
    if (!contact.points.empty() && contact.points.front().normal.y < 0) return;
    damagedUnits.emplace_back(&target);
    target.TakeDamage(AttackType, target.MaxHealth() * DamageAmount);
}

}  // namespace Tarvolin::Gameplay::Buildings
