#pragma once
#include <string>
#include <string_view>
#include <vector>

namespace Engine {
class Fields;
}

namespace Tarvolin::Gameplay::Units {

class Unit;

/// The part every kind's upgrade level shares: multipliers of the card level's health and damage. A kind with a
/// value of its own derives from it and reflects that value after these.
class UpgradeMultipliers {
public:
    [[nodiscard]] float HealthMultiplier() const { return healthMultiplier; }
    [[nodiscard]] float DamageMultiplier() const { return damageMultiplier; }
    /// "upgradeName", "healthMultiplier", "damageMultiplier" (0 to 1000 each).
    void Reflect(Engine::Fields& fields);

    /// Health and damage of `unit`'s card level times these multipliers. The opponent's match multipliers are
    /// applied again by SetHealth and SetDamage, so an upgraded opponent carries them twice, as the game's
    /// balance expects.
    void ApplyTo(Unit& unit) const;

    /// The entry of `table` for `unit`'s upgrade level; null, logged with the unit's name, when the level lies
    /// outside the table (its values are then not applied).
    template <typename T>
    [[nodiscard]] static const T* At(const Unit& unit, const std::vector<T>& table);

private:
    /// Logs that `unit`'s upgrade level lies outside a table of `count` entries.
    static void ReportOutside(const Unit& unit, size_t count);

    std::string upgradeName;  // a label for authoring tools only
    float healthMultiplier = 1;
    float damageMultiplier = 1;
};

}  // namespace Tarvolin::Gameplay::Units

#include "game/combat/Unit.h"

namespace Tarvolin::Gameplay::Units {

template <typename T>
const T* UpgradeMultipliers::At(const Unit& unit, const std::vector<T>& table) {
    int level = unit.UpgradeLevel();
    if (level >= 0 && static_cast<size_t>(level) < table.size()) return &table[static_cast<size_t>(level)];
    ReportOutside(unit, table.size());
    return nullptr;
}

}  // namespace Tarvolin::Gameplay::Units
