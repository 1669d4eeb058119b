#pragma once
#include <string_view>

#include "engine/core/Math.h"
#include "game/combat/EUnitTeam.h"
#include "game/core/Configs/UnitID.h"

namespace Tarvolin::Gameplay::Units {
class Unit;
}

namespace Tarvolin::Debug {

/// Puts units into developer scenes the way the game's spawner sets them up, so those scenes fight like a match.
class DebugUnitPlacer {
public:
    /// A copy of `kind`'s template at `position` (world units) with its team set first, since health and damage
    /// depend on it, then its configuration item. Not activated. Null, logged under `scene`, when the kind has no
    /// configuration item or template or the template has no Unit on its root. The unit is owned by its scene.
    static Gameplay::Units::Unit* Place(const Gameplay::Units::UnitID& kind, Gameplay::EUnitTeam team,
                                        Engine::Vector3 position, std::string_view scene);
};

}  // namespace Tarvolin::Debug
