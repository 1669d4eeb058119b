/*
 * Burns everything of another team inside an arc in front of the unit. StartAttack rebuilds the
 * target list and damages it at once; BehaviourUpdate reads the same list between attacks to turn
 * the nozzle and to switch the flames on or off. Aim and flames therefore follow the latest scan,
 * less the targets that have died since. A change of skin can replace both the nozzle and the
 * emitters.
 */
#include "game/combat/Flamethrower.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Entity.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/render/ParticleEmitter.h"
#include "engine/time/Time.h"
#include "game/combat/FlamethrowerSkin.h"

namespace Tarvolin::Gameplay::Units {
namespace {

/// Below this squared distance (world units²) the aim has no direction and the nozzle keeps its angle.
constexpr float MinAimSquared = 1e-4f;

/// `from` turned towards `to` (degrees) by the share `t` of the shorter way round.
float TurnTowards(float from, float to, float t) {
    // The remainder lies within -180 to 180, which gives the shorter way. From 350 to 10 it is 20,
    // so a share of 0.5 yields 360 rather than swinging back through 180.
    float delta = std::remainder(to - from, 360.f);
    return from + delta * Engine::Math::Clamp01(t);
}

}  // namespace

void FlamethrowerUpgrade::Reflect(Engine::Fields& fields) {
    UpgradeMultipliers::Reflect(fields);
    fields.Field("attackRange", attackRange, {0, 1e3f});
}

void Flamethrower::Reflect(Engine::Fields& fields) {
    MeleeKind::Reflect(fields);
    fields.Field("weaponRoot", weaponRoot);
    fields.Field("rotationSpeed", rotationSpeed, {0, 1e3f});
    fields.Field("flameRoot", flameRoot);
    fields.Field("flameArcAngle", flameArcAngle, {0, 360});
}

void Flamethrower::OnCreated() {
    MeleeKind::OnCreated();
    // Passing the authored root through UseWeapon records its resting angle, which Aim returns to
    // when there are no targets.
    UseWeapon(weaponRoot.Get());
    UseFlames(flameRoot.Get());
    skinChangeListener = OnSkinChange.Add([this](UnitSkin& skin) {
        // A skin of another type leaves the current nozzle and flames in use.
        if (auto* look = dynamic_cast<FlamethrowerSkin*>(&skin)) {
            UseWeapon(look->RotationPivot());
            UseFlames(look->ParticlesRoot());
        }
    });
}

void Flamethrower::OnDestroyed() {
    MeleeKind::OnDestroyed();
    skinChangeListener.Reset();
}

void Flamethrower::UseWeapon(Engine::Transform* root) {
    weaponRoot = root;
    // The current angle becomes the resting one, so a root should be handed over before it has
    // been turned.
    if (root) defaultRootRotation = root->LocalRotation();
}

void Flamethrower::UseFlames(Engine::Transform* root) {
    flameParticles.clear();
    if (!root) return;
    for (Engine::ParticleEmitter* flame : root->GetEntity().FindAllBelow<Engine::ParticleEmitter>(true))
        flameParticles.emplace_back(flame);
}

void Flamethrower::ApplyKindValues(const FlamethrowerUpgrade& upgrade) { SetAttackRange(upgrade.AttackRange()); }

void Flamethrower::StartAttack() {
    // The scan must come before PerformAttack, which hits only what is listed.
    ResetAttackTime();
    CheckTargetsInFlameArc();
    PerformAttack();
}

void Flamethrower::CheckTargetsInFlameArc() {
    targets.clear();
    Engine::Vector2 facing = Facing();
    Engine::Vector3 center3 = Center();
    Engine::Vector2 center{center3.x, center3.y};
    for (Engine::Collider* collider : Engine::Physics::QueryCircle(center, attackRange)) {
        if (&collider->GetEntity() == &GetEntity()) continue;
        // Measured to the nearest point of the collider, not its centre, so a wide target is
        // judged by its closest edge.
        Engine::Vector2 toward = collider->ClosestPoint(center) - center;
        // The arc is split evenly about the facing: 60 degrees accepts up to 30 on either side.
        if (Engine::Math::Angle(facing, toward) > flameArcAngle / 2) continue;
        auto* victim = collider->GetEntity().Find<DamageableBase>();
        // Any other team counts as a target, Neutral included.
        if (!victim || victim->Team() == Team()) continue;
        // An entity with several colliders can turn up more than once, and a second entry would
        // double its damage.
        if (std::ranges::none_of(targets, [victim](const auto& listed) { return listed.Get() == victim; }))
            targets.emplace_back(victim);
    }
}

// The loop runs over a copy, so it stays valid even if the list changes while a hit is handled.
void Flamethrower::PerformAttack() {
    // A hit can kill and remove another target's entity, so every one is checked as it comes.
    for (const Engine::Ref<DamageableBase>& target : std::vector(targets))
        if (DamageableBase* victim = target.Get()) victim->TakeDamage(AttackType(), attackDamage);
}

std::vector<DamageableBase*> Flamethrower::LiveTargets() const {
    std::vector<DamageableBase*> live;
    // A killed target's entity remains until the end of the frame, so a reference that still
    // resolves is not enough and the health is checked too.
    for (const Engine::Ref<DamageableBase>& target : targets)
        if (DamageableBase* each = target.Get(); each && each->CurrentHealth() > 0) live.push_back(each);
    return live;
}

void Flamethrower::BehaviourUpdate() {
    MeleeKind::BehaviourUpdate();
    std::vector<DamageableBase*> live = LiveTargets();
    Aim(live);
    for (const Engine::Ref<Engine::ParticleEmitter>& each : flameParticles) {
        Engine::ParticleEmitter* flame = each.Get();
        if (!flame) continue;
        // Checking IsPlaying means Play and Stop are called only when the state has to change, not
        // on every update.
        if (!live.empty() && !flame->IsPlaying()) flame->Play(false);
        if (live.empty() && flame->IsPlaying()) flame->Stop(false);
    }
}

void Flamethrower::Aim(const std::vector<DamageableBase*>& live) {
    Engine::Transform* root = weaponRoot.Get();
    if (!root) return;
    // The share is of the angle still left, so the turn slows as it closes in. At 0.02 s and a
    // speed of 5 it covers a tenth per update, and TurnTowards caps it at 1 so a long frame cannot
    // overshoot.
    float share = Engine::Time::DeltaTime() * rotationSpeed;
    if (live.empty()) {
        root->SetLocalRotation(TurnTowards(root->LocalRotation(), defaultRootRotation, share));
        return;
    }
    Engine::Vector3 aim{};
    for (DamageableBase* target : live) aim = aim + target->Center();
    // Aims at the average of the centres: targets at x 2 and 6 give 4. The early return above
    // keeps the count from being 0 here.
    aim = aim * (1.f / static_cast<float>(live.size()));
    Engine::Vector3 from = root->Position();
    Engine::Vector2 toward{aim.x - from.x, aim.y - from.y};
    if (toward.SquaredLength() <= MinAimSquared) return;
    // A mirrored unit turns its children the other way round, so the angle is taken of the mirrored direction.
    bool mirrored = GetTransform().LossyScale().x < 0;
    // For a target straight to the left at (-3, 0), a mirrored unit gets 0 degrees, and the
    // mirroring itself points the nozzle left.
    float wanted = Engine::Math::Atan2Deg(toward.y, mirrored ? -toward.x : toward.x);
    root->SetLocalRotation(TurnTowards(root->LocalRotation(), wanted, share));
}

}  // namespace Tarvolin::Gameplay::Units
