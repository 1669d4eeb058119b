#pragma once
#include "game/combat/MeleeKind.h"

namespace Tarvolin::Gameplay::Units {

/// The spear's upgrade level: the multipliers and the share of an arrow's damage the spearman shrugs off.
class SpearmanUpgrade : public UpgradeMultipliers {
public:
    [[nodiscard]] float DamageReductionFromProjectiles() const { return damageReductionFromProjectiles; }
    /// UpgradeMultipliers' fields, then "damageReductionFromProjectiles" (0 to 1).
    void Reflect(Engine::Fields& fields);

private:
    float damageReductionFromProjectiles = 0.5f;
};

/// A close-combat kind that arrows bounce off: the arrow reads DamageReductionFromProjectiles and deals that much
/// less. Its own fighting is the MeleeUnit's.
class Spearman final : public MeleeKind<SpearmanUpgrade> {
public:
    /// The share (0 to 1) of an arrow's damage that does not land.
    [[nodiscard]] float DamageReductionFromProjectiles() const { return damageReductionFromProjectiles; }

    /// "damageReductionFromProjectiles" (0 to 1), then the kind's upgrade table and MeleeUnit's.
    void Reflect(Engine::Fields& fields) override;
    [[nodiscard]] const char* TypeName() const override { return "Spearman"; }

protected:
    void ApplyKindValues(const SpearmanUpgrade& upgrade) override;

private:
    float damageReductionFromProjectiles = 0.5f;
};

}  // namespace Tarvolin::Gameplay::Units
