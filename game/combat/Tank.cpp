#include "game/combat/Tank.h"

#include <algorithm>

#include "engine/core/Entity.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"

namespace Tarvolin::Gameplay::Units {

void TankUpgrade::Reflect(Engine::Fields& fields) {
    UpgradeMultipliers::Reflect(fields);
    fields.Field("splashDamageMultiplier", splashDamageMultiplier, {0, 1e3f});
}

void Tank::Reflect(Engine::Fields& fields) {
    MeleeKind::Reflect(fields);
    fields.Field("splashRadius", splashRadius, {0, 1e3f});
    fields.Field("splashAngle", splashAngle, {0, 360});
    fields.Field("splashDamageMultiplier", splashDamageMultiplier, {0, 1e3f});
}

void Tank::ApplyKindValues(const TankUpgrade& upgrade) { splashDamageMultiplier = upgrade.SplashDamageMultiplier(); }

void Tank::PerformAttack() {
    MeleeUnit::PerformAttack();
    Splash();
}

void Tank::Splash() {
    // The cone opens around the way the tank faces on screen: the battle is in one plane, so an axis out of it
    // would put every enemy at 90 degrees and the splash would depend on splashAngle alone.
    Engine::Vector2 facing = Facing();
    Engine::Vector3 position = GetTransform().Position();
    Engine::Vector2 splashCenter = Engine::Vector2{position.x, position.y} + facing;
    Engine::Vector3 center = Center();
    const DamageableBase* target = CurrentTarget();
    std::vector<DamageableBase*> hit;
    for (Engine::Collider* collider : Engine::Physics::QueryCircle(splashCenter, splashRadius)) {
        auto* victim = collider->GetEntity().Find<DamageableBase>();
        if (!victim || victim == target || victim->Team() == Team() || std::ranges::find(hit, victim) != hit.end())
            continue;
        Engine::Vector3 other = victim->Center();
        if (Engine::Math::Angle(facing, {other.x - center.x, other.y - center.y}) <= splashAngle / 2)
            hit.push_back(victim);
    }
    for (DamageableBase* victim : hit) victim->TakeDamage(AttackType(), attackDamage * splashDamageMultiplier);
}

}  // namespace Tarvolin::Gameplay::Units
