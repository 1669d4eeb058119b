/*
 * Picks an enemy unit, then on each attack sends one homing spell at it and one at each of a
 * random few of its neighbours. Target choice and spell spread both filter the shared registry of
 * damageables down to enemy units and compare flat distances between centres. Each spell receives
 * the damage and slow as they stand at the cast, so an upgrade affects later spells and not those
 * in flight.
 */
#include "game/combat/Mage.h"

#include <algorithm>
#include <limits>
#include <stdexcept>

#include "engine/assets/Fields.h"
#include "engine/assets/Template.h"
#include "engine/assets/Templates.h"
#include "engine/core/Entity.h"
#include "engine/core/Transform.h"
#include "game/combat/MageProjectile.h"
#include "game/core/Extensions.h"
#include "game/core/ObjectsManager.h"

namespace Tarvolin::Gameplay::Units {
namespace {

// Depth is dropped: two units with the same x and y are at distance 0 whatever their z.
float CentreDistance(const DamageableBase& a, const DamageableBase& b) {
    Engine::Vector3 d = a.Center() - b.Center();
    return Engine::Vector2{d.x, d.y}.Length();
}

/// The registered units of a team other than `team`, in registry order.
std::vector<Unit*> EnemyUnits(EUnitTeam team) {
    std::vector<Unit*> enemies;
    for (const Engine::Ref<DamageableBase>& entry : ObjectsManager<DamageableBase>::GetList()) {
        // The cast gives null both for an entry that is gone and for a damageable that is not a
        // unit, so one test drops both.
        auto* unit = dynamic_cast<Unit*>(entry.Get());
        if (unit && unit->Team() != team) enemies.push_back(unit);
    }
    return enemies;
}

}  // namespace

void Mage::UpgradeParameters::Reflect(Engine::Fields& fields) {
    UpgradeMultipliers::Reflect(fields);
    fields.Field("slowAmount", slowAmount, {0, 1});
}

void Mage::Reflect(Engine::Fields& fields) {
    Unit::Reflect(fields);
    fields.Field("spellTemplate", spellTemplate);
    fields.Field("spellSpawnPoint", spellSpawnPoint);
    fields.Field("targetsCount", targetsCount);
    fields.Field("targetsSpreadRange", targetsSpreadRange, {0, 100});
    fields.Field("slowAmount", slowAmount, {0, 1});
    fields.Field("slowDuration", slowDuration, {0, 60});
    upgradeParameters.Reflect(fields, "upgradeParameters");
}

// A living target is kept even when another enemy comes nearer; the search runs without one. The
// infinite starting distance lets the first candidate win, and no candidates leave null.
DamageableBase* Mage::GetClosestTarget() const {
    if (DamageableBase* kept = CurrentTarget()) return kept;
    DamageableBase* nearest = nullptr;
    float nearestDistance = std::numeric_limits<float>::infinity();
    for (Unit* candidate : EnemyUnits(Team())) {
        // Strictly nearer only, so of equal candidates the earlier registered stays.
        if (float distance = CentreDistance(*this, *candidate); distance < nearestDistance) {
            nearest = candidate;
            nearestDistance = distance;
        }
    }
    return nearest;
}

std::vector<Unit*> Mage::GetSpellTargets() const {
    // A current target that is not a Unit gives an empty list, and CastSpell then sends nothing.
    auto* target = dynamic_cast<Unit*>(CurrentTarget());
    if (!target) return {};
    std::vector<Unit*> near;
    for (Unit* candidate : EnemyUnits(Team()))
        if (candidate != target && CentreDistance(*target, *candidate) <= targetsSpreadRange) near.push_back(candidate);
    // Shuffled before the cut, so the cut keeps a random subset rather than the earliest
    // registered. With targetsCount 3 and five neighbours, two stay and the target makes three; a
    // count of 0 or less still leaves the target itself.
    Extensions::Shuffle(near);
    if (near.size() > static_cast<size_t>(std::max(targetsCount - 1, 0))) near.resize(std::max(targetsCount - 1, 0));
    near.insert(near.begin(), target);
    return near;
}

void Mage::PerformAttack() {
    if (CurrentTarget()) CastSpell();
}

void Mage::CastSpell() {
    std::shared_ptr<Engine::Template> source = spellTemplate.Get();
    Engine::Transform* spawnPoint = spellSpawnPoint.Get();
    // Checked before the loop, so a missing template or spawn point throws before a copy is made.
    if (!source || !spawnPoint) throw std::invalid_argument("Spell was not cast. Check template and spawn point.");
    for (Unit* target : GetSpellTargets()) {
        Engine::Entity& copy = Engine::Templates::Copy(*source);
        copy.GetTransform().SetPosition(spawnPoint->Position());
        copy.GetTransform().SetRotation(0);
        auto* spell = copy.Find<Projectiles::MageProjectile>();
        if (!spell) {
            // The copy already exists at this point; without this it would outlive the throw with
            // no parameters set.
            Engine::Destroy(&copy);
            throw std::invalid_argument("Spell was not cast. Check template and spawn point.");
        }
        Projectiles::MageProjectileParameters parameters;
        parameters.TargetUnit = target;
        parameters.TargetTeam = target->Team();
        parameters.TargetPoint = target->Center();
        parameters.AttackType = AttackType();
        parameters.Damage = attackDamage;
        parameters.SlowAmount = slowAmount;
        parameters.SlowDuration = slowDuration;
        parameters.RandomizeValues = true;
        spell->SetParameters(parameters);
    }
}

void Mage::Upgrade() {
    Unit::Upgrade();
    ApplyUpgradeParameters();
}

// The slow is replaced by the level's own value, not multiplied. Without an entry for the level,
// the slow and the multiplied values stay as they were.
void Mage::ApplyUpgradeParameters() {
    const UpgradeParameters* upgrade = upgradeParameters.At(UpgradeLevel(), GetEntity().Name());
    if (!upgrade) return;
    slowAmount = upgrade->SlowAmount();
    upgrade->ApplyTo(*this);
}

}  // namespace Tarvolin::Gameplay::Units
