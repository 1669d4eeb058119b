#pragma once
#include "engine/core/Subscription.h"
#include "game/combat/RangedUnit.h"
#include "game/combat/UpgradeMultipliers.h"
#include "game/combat/UpgradeTable.h"

namespace Tarvolin::Gameplay::Units {

/// Throws one bomb at a time, which explodes within the Bomber's explosionRadius; upgrades widen the radius.
class Bomber final : public RangedUnit {
public:
    /// One upgrade level: the multipliers and the explosion radius it sets (world units).
    class UpgradeParameters : public UpgradeMultipliers {
    public:
        [[nodiscard]] float ExplosionRadius() const { return explosionRadius; }
        void Reflect(Engine::Fields& fields);

    private:
        float explosionRadius = 1;
    };

    void Upgrade() override;
    [[nodiscard]] int GetMaxUpgradeLevel() const override { return upgradeParameters.MaxLevel(); }

    /// "explosionRadius" (world units), "upgradeParameters", then RangedUnit's.
    void Reflect(Engine::Fields& fields) override;
    [[nodiscard]] const char* TypeName() const override { return "Bomber"; }
    void OnFirstFrame() override;
    void OnDestroyed() override;

protected:
    void ApplyUpgradeParameters() override;

private:
    float explosionRadius = 1;
    UpgradeTable<UpgradeParameters> upgradeParameters;
    Engine::Subscription projectileSpawned;
};

}  // namespace Tarvolin::Gameplay::Units
