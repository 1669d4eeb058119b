#include "game/debug/SkirmishKinds.h"

#include <algorithm>
#include <array>
#include <utility>

namespace Tarvolin::Debug {
namespace {

// One line per kind: its class name and its item in assets/DataBanks/UnitsBank.json.
constexpr std::array<std::pair<std::string_view, int>, 7> Kinds{{
    {"Footman", 1},
    {"Archer", 10},
    {"Bomber", 11},
    {"Catapult", 12},
    {"Cannon", 13},
    {"Mage", 14},
    {"TeslaCannon", 15},
}};

}  // namespace

std::optional<Gameplay::Units::UnitID> SkirmishKinds::Find(std::string_view className) {
    auto found = std::ranges::find(Kinds, className, &std::pair<std::string_view, int>::first);
    if (found == Kinds.end()) return std::nullopt;
    return Gameplay::Units::UnitID(found->second);
}

std::string_view SkirmishKinds::Names() { return "Footman, Archer, Bomber, Catapult, Cannon, Mage, TeslaCannon"; }

}  // namespace Tarvolin::Debug
