#include "game/combat/DamageTable.h"

#include <array>
#include <cstddef>

namespace Tarvolin::Gameplay {
namespace {

constexpr size_t KindCount = 13;

// Rows: armour of the damaged object; columns: attack of the hit; both in enumeration order
// (Archer, Bomber, Cannon, Catapult, Flamethrower, Footman, Kamikadze, Paratrooper, Spearman, Tank, Tesla, Wizard,
// Fortified). Single precision on purpose: damage is float everywhere, and 1.1f is the value designers balanced.
constexpr std::array<std::array<float, KindCount>, KindCount> Multipliers{{
    {1.0f, 1.0f, 1.0f, 1.0f, 1.0f, 1.5f, 1.0f, 2.0f, 2.0f, 1.5f, 1.2f, 1.0f, 1.0f},     // Archer
    {1.2f, 1.0f, 1.2f, 1.0f, 1.0f, 1.3f, 1.3f, 1.3f, 1.3f, 1.3f, 1.2f, 1.0f, 1.0f},     // Bomber
    {1.5f, 1.1f, 1.0f, 1.0f, 1.0f, 1.5f, 1.0f, 1.7f, 2.0f, 2.0f, 2.0f, 0.7f, 1.0f},     // Cannon
    {1.0f, 1.0f, 1.0f, 1.0f, 1.0f, 1.0f, 1.0f, 1.5f, 1.5f, 1.5f, 0.8f, 1.0f, 1.0f},     // Catapult
    {1.0f, 1.0f, 1.0f, 1.0f, 1.0f, 1.0f, 1.0f, 1.0f, 1.0f, 1.0f, 1.0f, 1.0f, 1.0f},     // Flamethrower
    {2.0f, 1.2f, 1.3f, 1.0f, 1.0f, 1.0f, 1.7f, 1.0f, 1.0f, 0.8f, 0.8f, 1.2f, 0.4f},     // Footman
    {2.0f, 1.0f, 1.0f, 2.0f, 1.0f, 1.0f, 1.2f, 1.0f, 1.5f, 1.0f, 3.0f, 1.5f, 0.4f},     // Kamikadze
    {1.5f, 1.1f, 1.2f, 1.2f, 1.0f, 1.0f, 1.1f, 1.0f, 1.0f, 1.5f, 1.3f, 1.0f, 0.5f},     // Paratrooper
    {1.0f, 0.7f, 0.8f, 1.0f, 1.0f, 1.0f, 0.6f, 1.0f, 0.7f, 0.7f, 0.8f, 1.5f, 0.25f},    // Spearman
    {0.7f, 0.4f, 0.8f, 1.0f, 1.0f, 1.2f, 0.8f, 1.0f, 1.5f, 1.0f, 0.5f, 1.5f, 0.2f},     // Tank
    {1.6f, 0.7f, 1.0f, 1.0f, 1.0f, 1.5f, 1.0f, 1.5f, 1.5f, 1.2f, 1.5f, 1.0f, 0.7f},     // Tesla
    {1.4f, 1.2f, 1.1f, 1.2f, 1.0f, 1.2f, 1.2f, 1.2f, 1.2f, 1.2f, 1.5f, 1.0f, 0.5f},     // Wizard
    {0.85f, 0.8f, 0.9f, 1.5f, 0.3f, 1.0f, 2.5f, 1.1f, 0.9f, 1.1f, 1.0f, 0.7f, 1.0f},    // Fortified
}};

// Values arrive from authored numbers and casts, so anything outside 0..12 can reach here.
bool InTable(int kind) { return kind >= 0 && static_cast<size_t>(kind) < KindCount; }

}  // namespace

float DamageTable::Multiplier(EArmorType armor, Units::EAttackType attack) {
    int row = static_cast<int>(armor);
    int column = static_cast<int>(attack);
    if (!InTable(row) || !InTable(column)) return 1.0f;
    return Multipliers[static_cast<size_t>(row)][static_cast<size_t>(column)];
}

}  // namespace Tarvolin::Gameplay
