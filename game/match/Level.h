#pragma once
#include "engine/core/Event.h"
#include "game/combat/EUnitTeam.h"
#include "game/core/StaticSceneService.h"

namespace Tarvolin::Gameplay {

/// The battlefield of the gameplay scene and the building upgrades each side has taken this match. The levels
/// are static, so they carry over the scene loads between rounds; ClearProgress resets them. A team of Player
/// means the player's side, any other value the opponent's.
class Level : public StaticSceneService<Level> {
public:
    /// Building upgrades taken this match by each side; no upper bound here (the card offer stops offering them).
    static int PlayerBuildingLevel;
    static int EnemyBuildingLevel;

    /// Raised with the side after its building level grew. Listeners live in this scene load only, like the
    /// Level; each removes itself when destroyed.
    Engine::Event<EUnitTeam> OnBuildingUpgrade;

    /// Adds one level to the side's building, then raises OnBuildingUpgrade.
    void UpgradeBuilding(EUnitTeam team);
    [[nodiscard]] static int GetBuildingLevel(EUnitTeam team);
    /// Both building levels back to 0.
    static void ClearProgress();
};

}  // namespace Tarvolin::Gameplay
