#pragma once
#include <vector>

#include "engine/assets/TemplateRef.h"
#include "game/combat/RangedUnit.h"
#include "game/combat/UpgradeMultipliers.h"
#include "game/combat/UpgradeTable.h"

namespace Tarvolin::Gameplay::Units {

/// Fires a salvo: one main projectile at the target plus projectilesCount - 1 physical bombs fanned out around the
/// main shot's launch direction at its launch speed. Upgrades raise projectilesCount.
class Cannon final : public RangedUnit {
public:
    /// One upgrade level: the multipliers and the salvo size it sets.
    class UpgradeParameters : public UpgradeMultipliers {
    public:
        [[nodiscard]] int ProjectilesCount() const { return projectilesCount; }
        void Reflect(Engine::Fields& fields);

    private:
        int projectilesCount = 1;
    };

    /// The turn of each secondary bomb from the main shot (degrees, counter-clockwise) for a salvo of
    /// `projectilesCount`: none for 1; spreadAngle / 2 for 2; otherwise evenly from -spreadAngle to +spreadAngle,
    /// where one that would fly along the main shot takes half the angle before it instead.
    [[nodiscard]] static std::vector<float> SalvoAngles(int projectilesCount, float spreadAngle);

    void Upgrade() override;
    [[nodiscard]] int GetMaxUpgradeLevel() const override { return upgradeParameters.MaxLevel(); }

    /// "projectilesCount" (1 or more), "spreadAngle" (degrees), "secondaryProjectileTemplate" (a
    /// SimplePhysicalBombProjectile), "upgradeParameters", then RangedUnit's.
    void Reflect(Engine::Fields& fields) override;
    [[nodiscard]] const char* TypeName() const override { return "Cannon"; }

protected:
    /// Hides the held projectile and fires the salvo at the target, if it still exists.
    void PerformAttack() override;
    void ApplyUpgradeParameters() override;

private:
    Engine::Routine Salvo(Projectiles::ProjectileParameters parameters);

    int projectilesCount = 1;
    float spreadAngle = 15;
    Engine::TemplateRef secondaryProjectileTemplate;
    UpgradeTable<UpgradeParameters> upgradeParameters;
};

}  // namespace Tarvolin::Gameplay::Units
