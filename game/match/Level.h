#pragma once
#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "game/combat/EUnitTeam.h"
#include "game/core/StaticSceneService.h"

namespace Tarvolin::Gameplay::Buildings {
class Building;
}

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

    /// Places the building the side chose (Flow::RoundController's PlayerBuildingID or EnemyBuildingID, from
    /// BuildingsBank) at the side's spawn point as a child of this Level, and sets its team; with
    /// `showAnimation` it is raised piece by piece (Building::Construct, run on this Level). An identifier of 0
    /// (none chosen), one missing from the bank or one whose template cannot be loaded is logged and places
    /// nothing. The building replaces the side's previous one as GetBuilding's answer.
    void CreateBuilding(EUnitTeam team, bool showAnimation);
    /// The side's building of this scene load; null before CreateBuilding or once it is destroyed.
    [[nodiscard]] Buildings::Building* GetBuilding(EUnitTeam team) const;
    /// Adds one level to the side's building, then raises OnBuildingUpgrade.
    void UpgradeBuilding(EUnitTeam team);
    [[nodiscard]] static int GetBuildingLevel(EUnitTeam team);
    /// Both building levels back to 0.
    static void ClearProgress();

    /// "playerBuildingSpawnPoint", "enemyBuildingSpawnPoint": world positions of the buildings' roots.
    void Reflect(Engine::Fields& fields) override;
    [[nodiscard]] const char* TypeName() const override { return "Level"; }

private:
    Engine::Vector3 playerBuildingSpawnPoint{-3.8f, -4, 0};
    Engine::Vector3 enemyBuildingSpawnPoint{3.8f, -4, 0};
    Engine::Ref<Buildings::Building> playerBuilding;
    Engine::Ref<Buildings::Building> enemyBuilding;
};

}  // namespace Tarvolin::Gameplay
