/*
 * Looks up unit kinds by name in one constant table, which listing, search and message text all
 * share, so they cannot disagree.
 */
#include "game/debug/SkirmishKinds.h"

#include <algorithm>
#include <array>

namespace Tarvolin::Debug {
namespace {

// One line per kind: its class name and its item in assets/DataBanks/UnitsBank.json.
constexpr std::array Kinds{
    SkirmishKind{"Footman", 1},   SkirmishKind{"Spearman", 2},     SkirmishKind{"Kamikaze", 3},
    SkirmishKind{"Paratrooper", 4}, SkirmishKind{"Tank", 5},       SkirmishKind{"Flamethrower", 6},
    SkirmishKind{"Archer", 10},   SkirmishKind{"Bomber", 11},      SkirmishKind{"Catapult", 12},
    SkirmishKind{"Cannon", 13},   SkirmishKind{"Mage", 14},        SkirmishKind{"TeslaCannon", 15},
};

}  // namespace

// The table has static storage, so the returned span stays valid for the whole run.
std::span<const SkirmishKind> SkirmishKinds::All() { return Kinds; }

// The result is the stored identifier, not the position: "Archer" gives 10 though it is seventh,
// and "archer" gives none.
std::optional<int> SkirmishKinds::Find(std::string_view name) {
    auto found = std::ranges::find(Kinds, name, &SkirmishKind::name);
    if (found == Kinds.end()) return std::nullopt;
    return found->unitID;
}

std::string SkirmishKinds::Names() {
    std::string names;
    for (const SkirmishKind& kind : Kinds) {
        // The separator goes before each name but the first, leaving none at the end.
        if (!names.empty()) names += ", ";
        names += kind.name;
    }
    return names;
}

}  // namespace Tarvolin::Debug
