/*
 * Aims a cannon at the enemy unit with the most other enemies close by and strikes a chain of
 * targets around it at once. GetTarget scores the candidates, ChainTargets gathers the victims
 * around the current target, and PerformAttack draws the lightning and damages them all.
 * maxDistanceBetweenTargets serves both as the clustering distance and as the radius of the chain
 * search. Upgrades replace the chain length and apply the level's multipliers.
 */
#include "game/combat/TeslaCannon.h"

#include <algorithm>
#include <vector>

#include "engine/assets/Fields.h"
#include "engine/assets/Template.h"
#include "engine/assets/Templates.h"
#include "engine/core/Entity.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoundingBox.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "game/combat/LighteningScript.h"
#include "game/combat/TeslaSkin.h"
#include "game/core/ObjectsManager.h"

namespace Tarvolin::Gameplay::Units {

void TeslaCannon::UpgradeParameters::Reflect(Engine::Fields& fields) {
    UpgradeMultipliers::Reflect(fields);
    fields.Field("chainsCount", chainsCount);
}

void TeslaCannon::Reflect(Engine::Fields& fields) {
    Unit::Reflect(fields);
    fields.Field("chainStartPoint", chainStartPoint);
    fields.Field("chainTargetsCount", chainTargetsCount);
    fields.Field("maxDistanceBetweenTargets", maxDistanceBetweenTargets, {0, 100});
    fields.Field("chainTemplate", chainTemplate);
    fields.Field("shotSound", shotSound);
    upgradeParameters.Reflect(fields, "upgradeParameters");
}

void TeslaCannon::OnCreated() {
    Unit::OnCreated();
    skinChangeListener = OnSkinChange.Add([this](UnitSkin& skin) {
        // A look without a start point clears the reference, and the lightning then starts at the
        // cannon's own transform.
        if (auto* look = dynamic_cast<TeslaSkin*>(&skin)) chainStartPoint = look->ChainStartPoint();
    });
}

DamageableBase* TeslaCannon::GetTarget() {
    // Every candidate is measured against every other, so what each one's collider gives is read once.
    struct Candidate {
        Unit* unit;
        Engine::Vector2 centre;
        Engine::BoundingBox bounds;
    };
    std::vector<Candidate> candidates;
    for (const Engine::Ref<DamageableBase>& entry : ObjectsManager<DamageableBase>::GetList()) {
        auto* unit = dynamic_cast<Unit*>(entry.Get());
        if (!unit || unit->Team() == Team()) continue;
        Engine::Vector3 centre = unit->Center();
        Engine::Vector2 at{centre.x, centre.y};
        // Without a collider the closest point is the entity's position, which is also its centre.
        const Engine::Collider* collider = unit->Col2D();
        candidates.push_back({unit, at, collider ? collider->Bounds() : Engine::BoundingBox::FromMinMax(at, at)});
    }
    // With no enemy units registered the present target is kept, which may be null.
    if (candidates.empty()) return CurrentTarget();
    Unit* densest = nullptr;
    // Starts below zero so that a lone enemy with no neighbours still beats it and is chosen.
    int most = -1;
    for (const Candidate& candidate : candidates) {
        int near = 0;
        for (const Candidate& other : candidates) {
            if (other.unit == candidate.unit) continue;
            // Most pairs are far apart: their boxes tell so without the exact (costly) closest point.
            if (candidate.bounds.LowerBoundDistance(other.centre) > maxDistanceBetweenTargets) continue;
            // Measured from the candidate's collider to the other's centre, so a wide unit reaches
            // more neighbours than a narrow one at the same spot.
            if ((candidate.unit->GetClosestPointOnCollider(other.centre) - other.centre).Length() <=
                maxDistanceBetweenTargets)
                ++near;
        }
        // Strictly more only, so of equal clusters the first candidate stays.
        if (near > most) {
            densest = candidate.unit;
            most = near;
        }
    }
    return densest;
}

void TeslaCannon::StartAttack() {
    // The strike happens right here, at the start of the attack, and the attack timer is reset
    // after it.
    PerformAttack();
    ResetAttackTime();
}

std::vector<DamageableBase*> TeslaCannon::ChainTargets() const {
    DamageableBase* target = CurrentTarget();
    if (!target) return {};
    // The target goes in first, so the limit in the loop below cannot crowd it out.
    std::vector<DamageableBase*> chain{target};
    Engine::Vector3 centre = target->Center();
    for (Engine::Collider* collider : Engine::Physics::QueryCircle({centre.x, centre.y}, maxDistanceBetweenTargets)) {
        // The search stops once the chain is full, so the query's order, not the distance, decides
        // who gets in.
        if (static_cast<int>(chain.size()) >= chainTargetsCount) break;
        auto* unit = collider->GetEntity().Find<Unit>();
        // The duplicate check keeps the target, which the circle can find again, and units with
        // several colliders from being hit twice.
        if (unit && unit->Team() != Team() && std::ranges::find(chain, unit) == chain.end()) chain.push_back(unit);
    }
    Engine::Vector3 own = GetTransform().Position();
    // Orders the chain from nearest to farthest from the cannon, which is the order the lightning
    // receives; the target need not stay first.
    std::ranges::stable_sort(chain, {}, [own](const DamageableBase* member) { return (member->Center() - own).Length(); });
    // Matters only for limits below 1, as the loop already stops at the limit: 0 empties the chain
    // and the attack does nothing. The max keeps a negative limit from turning into a huge
    // unsigned size.
    if (static_cast<int>(chain.size()) > chainTargetsCount) chain.resize(std::max(chainTargetsCount, 0));
    return chain;
}

void TeslaCannon::PerformAttack() {
    std::vector<DamageableBase*> chain = ChainTargets();
    if (chain.empty()) return;
    // The lightning is optional: without a template the damage below is still dealt.
    if (std::shared_ptr<Engine::Template> source = chainTemplate.Get()) {
        Engine::Transform& start = chainStartPoint ? *chainStartPoint.Get() : GetTransform();
        Engine::Entity& copy = Engine::Templates::Copy(*source, &start);
        copy.GetTransform().SetLocalPosition({0, 0, 0});
        if (auto* lightning = copy.Find<LighteningScript>()) {
            lightning->SetColors(Team());
            lightning->SetTargets(chain);
        }
        Engine::Destroy(&copy, ChainSeconds);
    }
    // The damage is not shared out: with attackDamage 10 and three members, each is dealt 10.
    for (DamageableBase* member : chain) member->TakeDamage(AttackType(), attackDamage);
    (void)shotSound.Play();
}

void TeslaCannon::Upgrade() {
    // The base upgrade runs first, so the level is read after it.
    Unit::Upgrade();
    ApplyUpgradeParameters();
}

void TeslaCannon::ApplyUpgradeParameters() {
    const UpgradeParameters* upgrade = upgradeParameters.At(UpgradeLevel(), GetEntity().Name());
    // Without an entry for this level the chain length and the multipliers stay as they were.
    if (!upgrade) return;
    chainTargetsCount = upgrade->ChainsCount();
    upgrade->ApplyTo(*this);
}

}  // namespace Tarvolin::Gameplay::Units
