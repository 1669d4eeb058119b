#pragma once
#include "game/combat/MeleeKind.h"

namespace Tarvolin::Gameplay::Units {

/// The tank's upgrade level: the multipliers and the share of the blow its splash deals.
class TankUpgrade : public UpgradeMultipliers {
public:
    [[nodiscard]] float SplashDamageMultiplier() const { return splashDamageMultiplier; }
    /// UpgradeMultipliers' fields, then "splashDamageMultiplier".
    void Reflect(Engine::Fields& fields);

private:
    float splashDamageMultiplier = 1;
};

/// A close-combat kind whose every blow also splashes: the damageables of other sides within splashRadius of a
/// point one unit ahead of it, inside a cone of splashAngle degrees around its facing in the plane of the game,
/// take the blow's damage times splashDamageMultiplier — each once, the target itself only by the blow.
class Tank final : public MeleeKind<TankUpgrade> {
public:
    [[nodiscard]] float SplashDamageMultiplier() const { return splashDamageMultiplier; }

    /// "splashRadius" (world units), "splashAngle" (degrees, 0 to 360), "splashDamageMultiplier", then the kind's
    /// upgrade table and MeleeUnit's.
    void Reflect(Engine::Fields& fields) override;
    [[nodiscard]] const char* TypeName() const override { return "Tank"; }

protected:
    /// The MeleeUnit's blow, then the splash.
    void PerformAttack() override;
    void ApplyKindValues(const TankUpgrade& upgrade) override;

private:
    void Splash();

    float splashRadius = 2;
    float splashAngle = 90;
    float splashDamageMultiplier = 1;
};

}  // namespace Tarvolin::Gameplay::Units
