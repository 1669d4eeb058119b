#pragma once
#include <vector>

#include "engine/assets/Fields.h"
#include "game/combat/MeleeUnit.h"
#include "game/combat/UpgradeMultipliers.h"

namespace Tarvolin::Gameplay::Units {

/// What every close-combat kind does with its upgrade table: one `TUpgrade` (an UpgradeMultipliers, perhaps with a
/// value of the kind's own) per upgrade level, authored as "upgradeParameters". An upgrade multiplies the card
/// level's health and damage, then hands the entry to ApplyKindValues.
template <typename TUpgrade>
class MeleeKind : public MeleeUnit {
public:
    using UpgradeParameters = TUpgrade;

    void Upgrade() override {
        MeleeUnit::Upgrade();
        ApplyUpgradeParameters();
    }
    /// upgradeParameters' length - 1 (-1 when none is authored: no upgrade is valid).
    [[nodiscard]] int GetMaxUpgradeLevel() const override { return static_cast<int>(upgradeParameters.size()) - 1; }

    /// "upgradeParameters", then MeleeUnit's.
    void Reflect(Engine::Fields& fields) override {
        MeleeUnit::Reflect(fields);
        fields.Field("upgradeParameters", upgradeParameters);
    }

protected:
    /// A level outside the table is logged and skipped.
    void ApplyUpgradeParameters() override {
        const TUpgrade* upgrade = UpgradeMultipliers::At(*this, upgradeParameters);
        if (!upgrade) return;
        upgrade->ApplyTo(*this);
        ApplyKindValues(*upgrade);
    }
    /// Copies the kind's own value of one upgrade level into the unit; nothing for kinds without one.
    virtual void ApplyKindValues(const TUpgrade& /*upgrade*/) {}

private:
    std::vector<TUpgrade> upgradeParameters;
};

}  // namespace Tarvolin::Gameplay::Units
