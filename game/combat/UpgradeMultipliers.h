#pragma once
#include <string>

namespace Engine {
class Fields;
}

namespace Tarvolin::Gameplay::Units {

class Unit;

/// The part every kind's upgrade record shares: how one upgrade level scales the card level's health and damage.
/// Kinds derive their record from it and add their own value.
class UpgradeMultipliers {
public:
    [[nodiscard]] float HealthMultiplier() const { return healthMultiplier; }
    [[nodiscard]] float DamageMultiplier() const { return damageMultiplier; }

    /// Health and damage of `unit`'s card level times these multipliers. The opponent's match multipliers are
    /// applied again by SetHealth and SetDamage, so an upgraded opponent carries them twice, as the game's balance
    /// expects.
    void ApplyTo(Unit& unit) const;

    /// "upgradeName" (a label for authoring tools only), "healthMultiplier", "damageMultiplier".
    void Reflect(Engine::Fields& fields);

private:
    std::string upgradeName;
    float healthMultiplier = 1;
    float damageMultiplier = 1;
};

}  // namespace Tarvolin::Gameplay::Units
