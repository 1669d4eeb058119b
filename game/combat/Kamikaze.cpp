#include "game/combat/Kamikaze.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/assets/Template.h"
#include "engine/assets/Templates.h"
#include "engine/core/Entity.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/render/SpriteVisual.h"
#include "engine/routines/Routine.h"
#include "engine/routines/Routines.h"
#include "engine/routines/Wait.h"
#include "game/fx/CameraShake.h"

namespace Tarvolin::Gameplay::Units {
namespace {

constexpr Engine::Color CountdownColor{1, 0, 0, 1};

}  // namespace

void KamikazeUpgrade::Reflect(Engine::Fields& fields) {
    UpgradeMultipliers::Reflect(fields);
    fields.Field("splashRadius", splashRadius, {0, 1e3f});
}

void Kamikaze::Reflect(Engine::Fields& fields) {
    MeleeKind::Reflect(fields);
    fields.Field("explosionSound", explosionSound);
    fields.Field("preExplosionTicksCount", preExplosionTicksCount);
    fields.Field("preExplosionTicksDuration", preExplosionTicksDuration, {0, 60});
    fields.Field("splashRadius", splashRadius, {0, 1e3f});
    fields.Field("cameraShakeIntensity", cameraShakeIntensity, {0, 100});
    fields.Field("cameraShakeDuration", cameraShakeDuration, {0, 60});
    // The tick delay is the duration divided by the count: a count below one would divide by zero or less.
    if (fields.IsReading() && preExplosionTicksCount < 1) {
        fields.Warning(fmt::format("preExplosionTicksCount = {} leaves no tick to count down; using 1",
                                   preExplosionTicksCount));
        preExplosionTicksCount = 1;
    }
}

void Kamikaze::ApplyKindValues(const KamikazeUpgrade& upgrade) { splashRadius = upgrade.SplashRadius(); }

void Kamikaze::StartAttack() {
    if (isExploding) return;
    isExploding = true;
    MeleeUnit::StartAttack();
    Deactivate();
    countdown = Engine::StartRoutine(*this, Countdown());
}

Engine::Routine Kamikaze::Countdown() {
    BlinkOnDamage = false;
    for (const Engine::Ref<Engine::SpriteVisual>& sprite : renderers)
        if (sprite) sprite->GetMaterial().SetColor(Engine::Material::HitEffectColor, CountdownColor);
    float tickDelay = preExplosionTicksDuration / static_cast<float>(preExplosionTicksCount);
    for (int tick = 0; tick < preExplosionTicksCount; ++tick) {
        PlayHitEffect();
        co_await Engine::WaitSeconds(tickDelay);
    }
    // A hit may still land later in the frame the last tick ends (other units' routines, the frame's later
    // stages): the blast waits for the end of that frame so such a kill wins, as one landing before it does.
    co_await Engine::EndOfFrame();
    Explode();
}

void Kamikaze::Explode() {
    // A dead keg's entity only goes after the end of the frame it was killed in: it must not blow up as well.
    if (hasExploded || HasDied() || IsDead()) return;
    hasExploded = true;
    // From here the unit is leaving by its blast; a hit before its entity goes must not kill it a second way.
    SetAsImmortal();
    Engine::Vector3 center = Center();
    std::vector<DamageableBase*> hit;
    for (Engine::Collider* collider : Engine::Physics::QueryCircle({center.x, center.y}, splashRadius)) {
        auto* victim = collider->GetEntity().Find<DamageableBase>();
        // One blast, one hit: a damageable with several colliders is still hurt once.
        if (!victim || victim->Team() == Team() || std::ranges::find(hit, victim) != hit.end()) continue;
        hit.push_back(victim);
    }
    for (DamageableBase* victim : hit) victim->TakeDamage(AttackType(), attackDamage);
    if (std::shared_ptr<Engine::Template> effect = AttackVFXTemplate().Get()) {
        Engine::Entity& copy = Engine::Templates::Copy(*effect);
        Engine::Transform* spawnPoint = AttackVFXSpawnPoint();
        copy.GetTransform().SetPosition(spawnPoint ? spawnPoint->Position() : center);
        Engine::Destroy(&copy, ExplosionEffectSeconds);
    }
    if (auto* shake = GameAssets::Scripts::Cameras::CameraShake::Instance()) shake->Shake(cameraShakeIntensity, cameraShakeDuration);
    Engine::Destroy(&GetEntity());
    (void)explosionSound.Play();
}

}  // namespace Tarvolin::Gameplay::Units
