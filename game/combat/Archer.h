#pragma once
#include "engine/core/Subscription.h"
#include "game/combat/RangedUnit.h"
#include "game/combat/CooldownUpgrade.h"
#include "game/combat/UpgradeTable.h"

namespace Tarvolin::Gameplay::Units {

/// Shoots one arrow at a time; the opponent's arrows wear the enemy sprite. Upgrades shorten its attack cooldown.
class Archer final : public RangedUnit {
public:
    using UpgradeParameters = CooldownUpgrade;

    void Upgrade() override;
    [[nodiscard]] int GetMaxUpgradeLevel() const override { return upgradeParameters.MaxLevel(); }

    /// "upgradeParameters", then RangedUnit's.
    void Reflect(Engine::Fields& fields) override;
    [[nodiscard]] const char* TypeName() const override { return "Archer"; }
    void OnFirstFrame() override;
    void OnDestroyed() override;

protected:
    void ApplyUpgradeParameters() override;

private:
    UpgradeTable<UpgradeParameters> upgradeParameters;
    Engine::Subscription projectileSpawned;
};

}  // namespace Tarvolin::Gameplay::Units
