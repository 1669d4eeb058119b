#pragma once
#include <vector>

#include "engine/assets/TemplateRef.h"
#include "engine/core/Object.h"
#include "game/combat/Unit.h"
#include "game/combat/UpgradeMultipliers.h"
#include "game/combat/UpgradeTable.h"

namespace Engine {
class Transform;
}

namespace Tarvolin::Gameplay::Units {

/// Casts homing spells: at its target (the nearest enemy unit when chosen, kept until destroyed) and at up to
/// targetsCount - 1 enemy units within targetsSpreadRange of it, one spell each; every hit slows the unit it
/// touches by slowAmount for slowDuration seconds. Upgrades deepen the slow.
class Mage final : public Unit {
public:
    /// One upgrade level: the multipliers and the slow it sets (0 to 1).
    class UpgradeParameters : public UpgradeMultipliers {
    public:
        [[nodiscard]] float SlowAmount() const { return slowAmount; }
        void Reflect(Engine::Fields& fields);

    private:
        float slowAmount = 0.5f;
    };

    /// One spell from spellSpawnPoint at each of GetSpellTargets. Throws std::invalid_argument without a spell
    /// template or a spawn point.
    void CastSpell();
    /// The current target first, then a random choice of at most targetsCount - 1 other enemy units whose centres
    /// lie within targetsSpreadRange of the target's; empty without a target. Valid for the current call only.
    [[nodiscard]] std::vector<Unit*> GetSpellTargets() const;
    /// The current target while it exists; otherwise the enemy unit whose centre is nearest the Mage's (of equal
    /// ones the earlier registered), or null.
    [[nodiscard]] DamageableBase* GetClosestTarget() const;

    void Upgrade() override;
    [[nodiscard]] int GetMaxUpgradeLevel() const override { return upgradeParameters.MaxLevel(); }

    /// "spellTemplate" (a MageProjectile), "spellSpawnPoint", "targetsCount", "targetsSpreadRange" (world units),
    /// "slowAmount" (0 to 1), "slowDuration" (seconds), "upgradeParameters", then Unit's.
    void Reflect(Engine::Fields& fields) override;
    [[nodiscard]] const char* TypeName() const override { return "Mage"; }

protected:
    [[nodiscard]] DamageableBase* GetTarget() override { return GetClosestTarget(); }
    void PerformAttack() override;
    void ApplyUpgradeParameters() override;

private:
    Engine::TemplateRef spellTemplate;
    Engine::Ref<Engine::Transform> spellSpawnPoint;
    int targetsCount = 1;
    float targetsSpreadRange = 1;
    float slowAmount = 0.5f;
    float slowDuration = 3;
    UpgradeTable<UpgradeParameters> upgradeParameters;
};

}  // namespace Tarvolin::Gameplay::Units
