#pragma once
#include <vector>

#include "engine/assets/TemplateRef.h"
#include "engine/core/Object.h"
#include "game/combat/Unit.h"
#include "game/combat/UpgradeMultipliers.h"
#include "game/combat/UpgradeTable.h"
#include "game/core/Configs/SoundID.h"

namespace Engine {
class Transform;
}

namespace Tarvolin::Gameplay::Units {

/// A coil tower that strikes at once, without an attack animation: a lightning chain from chainStartPoint through
/// the densest cluster of enemy units, hurting up to chainTargetsCount of them, the nearest first. The chain
/// jumps only between units within maxDistanceBetweenTargets of each other. Upgrades lengthen the chain; a
/// TeslaSkin that becomes the active look moves chainStartPoint to its own coil tip.
class TeslaCannon final : public Unit {
public:
    /// Seconds the drawn chain stays.
    static constexpr float ChainSeconds = 0.3f;

    /// One upgrade level: the multipliers and the chain length it sets.
    class UpgradeParameters : public UpgradeMultipliers {
    public:
        [[nodiscard]] int ChainsCount() const { return chainsCount; }
        void Reflect(Engine::Fields& fields);

    private:
        int chainsCount = 1;
    };

    /// The units the next strike would hit, the nearest to the cannon first; empty without a target. Valid for
    /// the current call only.
    [[nodiscard]] std::vector<DamageableBase*> ChainTargets() const;

    void Upgrade() override;
    [[nodiscard]] int GetMaxUpgradeLevel() const override { return upgradeParameters.MaxLevel(); }

    /// "chainStartPoint", "chainTargetsCount", "maxDistanceBetweenTargets" (world units), "chainTemplate" (a
    /// LighteningScript), "shotSound", "upgradeParameters", then Unit's.
    void Reflect(Engine::Fields& fields) override;
    [[nodiscard]] const char* TypeName() const override { return "TeslaCannon"; }
    void OnCreated() override;

protected:
    /// Re-chosen at every search: the enemy unit with the most other enemy units near it (the first on ties);
    /// with no enemy unit at all the target stays as it is.
    [[nodiscard]] DamageableBase* GetTarget() override;
    /// Strikes at once and starts the cooldown.
    void StartAttack() override;
    void PerformAttack() override;
    void ApplyUpgradeParameters() override;

private:
    Engine::Ref<Engine::Transform> chainStartPoint;
    int chainTargetsCount = 3;
    float maxDistanceBetweenTargets = 0.3f;
    Engine::TemplateRef chainTemplate;
    SoundID shotSound;
    UpgradeTable<UpgradeParameters> upgradeParameters;
    Engine::Subscription skinChangeListener;
};

}  // namespace Tarvolin::Gameplay::Units
