#pragma once
#include <functional>

#include "engine/core/Math.h"
#include "engine/routines/Routine.h"
#include "game/combat/EUnitTeam.h"
#include "game/core/StaticSceneService.h"

namespace Tarvolin::Gameplay {

/// The one place units enter the battlefield: from a card, as a doubler's copy, as the respawn of a remembered
/// unit in a later round, and (with --dev) the digit keys under the pointer. Units it creates wait for the fight
/// (RoundController::StartFight activates them), except the developer's.
class UnitsSpawner : public StaticSceneService<UnitsSpawner> {
public:
    /// Creates a unit of kind `unitID` (UnitsBank) for the side at `position`, with `upgradeLevel` applied when it
    /// is 0 or more (-1 = a fresh unit), remembers it for later rounds and plays the spawn effect on it.
    void SpawnUnitAtPosition(EUnitTeam team, int unitID, Engine::Vector3 position, int upgradeLevel);
    /// Re-creates the remembered units of both sides, side by side; ends when both are done.
    [[nodiscard]] Engine::Routine RespawnUnits();
    /// Copies every unit of the kind of the side, 0.3 above it; copies are remembered.
    [[nodiscard]] Engine::Routine DoubleUnits(int unitID, EUnitTeam team);
    /// Creates an active unit at once, neither remembered nor announced by an effect.
    void DebugSpawnNewUnitAtPosition(int unitID, EUnitTeam team, Engine::Vector3 position);

    [[nodiscard]] const char* TypeName() const override { return "UnitsSpawner"; }
};

}  // namespace Tarvolin::Gameplay
