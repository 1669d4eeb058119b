#pragma once
#include "game/combat/UpgradeMultipliers.h"

namespace Tarvolin::Gameplay::Units {

/// The upgrade record of the kinds whose upgrades shorten the attack cooldown (Archer, Catapult).
class CooldownUpgrade : public UpgradeMultipliers {
public:
    /// The attack cooldown this level sets (seconds).
    [[nodiscard]] float Cooldown() const { return cooldown; }
    /// "cooldown", then UpgradeMultipliers'.
    void Reflect(Engine::Fields& fields);

private:
    float cooldown = 1;
};

}  // namespace Tarvolin::Gameplay::Units
