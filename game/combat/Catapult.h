#pragma once
#include "game/combat/RangedUnit.h"
#include "game/combat/CooldownUpgrade.h"
#include "game/combat/UpgradeTable.h"

namespace Tarvolin::Gameplay::Units {

/// Hurls one projectile of its authored kind at a time; upgrades shorten its attack cooldown.
class Catapult final : public RangedUnit {
public:
    using UpgradeParameters = CooldownUpgrade;

    void Upgrade() override;
    [[nodiscard]] int GetMaxUpgradeLevel() const override { return upgradeParameters.MaxLevel(); }

    /// "upgradeParameters", then RangedUnit's.
    void Reflect(Engine::Fields& fields) override;
    [[nodiscard]] const char* TypeName() const override { return "Catapult"; }

protected:
    void ApplyUpgradeParameters() override;

private:
    UpgradeTable<UpgradeParameters> upgradeParameters;
};

}  // namespace Tarvolin::Gameplay::Units
