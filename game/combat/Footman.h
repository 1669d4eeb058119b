#pragma once
#include <string>
#include <vector>

#include "game/combat/MeleeUnit.h"

namespace Tarvolin::Gameplay::Units {

/// The plain close-combat kind: a MeleeUnit whose upgrades raise health and damage.
class Footman final : public MeleeUnit {
public:
    /// The values of one upgrade level, multiplied into the card level's health and damage.
    class UpgradeParameters {
    public:
        [[nodiscard]] float HealthMultiplier() const { return healthMultiplier; }
        [[nodiscard]] float DamageMultiplier() const { return damageMultiplier; }
        void Reflect(Engine::Fields& fields);

    private:
        std::string upgradeName;  // a label for authoring tools only
        float healthMultiplier = 1;
        float damageMultiplier = 1;
    };

    void Upgrade() override;
    /// upgradeParameters' length - 1 (-1 when none is authored: no upgrade is valid).
    [[nodiscard]] int GetMaxUpgradeLevel() const override;

    /// "upgradeParameters", then MeleeUnit's.
    void Reflect(Engine::Fields& fields) override;
    [[nodiscard]] const char* TypeName() const override { return "Footman"; }

protected:
    /// Health and damage of the card level times the multipliers of upgradeParameters[UpgradeLevel]. The
    /// opponent's match multipliers are applied again by SetHealth and SetDamage, so an upgraded opponent
    /// carries them twice, as the game's balance expects. A level outside the table is logged and skipped.
    void ApplyUpgradeParameters() override;

private:
    std::vector<UpgradeParameters> upgradeParameters;
};

}  // namespace Tarvolin::Gameplay::Units
