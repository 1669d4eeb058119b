#pragma once
#include "engine/core/Math.h"
#include "engine/routines/Routine.h"
#include "engine/routines/Wait.h"
#include "game/combat/EUnitTeam.h"
#include "game/core/StaticSceneService.h"

namespace Tarvolin::Gameplay::Units {
class Unit;
}

namespace Tarvolin::Gameplay {

/// The one place units enter the battlefield: from a card, as a doubler's copy, as the respawn of a remembered
/// unit in a later round, and (with --dev) the digit keys under the pointer. Units it creates wait for the fight
/// (RoundController::StartFight activates them), except the developer's.
class UnitsSpawner : public StaticSceneService<UnitsSpawner> {
public:
    /// Seconds between two units of one side's respawn, unless that would take longer than RespawnSecondsInAll.
    static constexpr float RespawnDelay = 0.15f;
    static constexpr float RespawnSecondsInAll = 1.5f;
    /// Seconds between two doubler copies, unless that would take longer than DoubleSecondsInAll.
    static constexpr float DoubleDelay = 0.15f;
    static constexpr float DoubleSecondsInAll = 1;
    /// How far above the unit it copies a doubler's copy appears, in world units.
    static constexpr float DoubleHeight = 0.3f;
    /// Game seconds the spawn effect stays on a new unit.
    static constexpr float SpawnEffectSeconds = 3;

    /// Creates a unit of kind `unitID` (UnitsBank) for the side at `position`, with `upgradeLevel` applied when it
    /// is 0 or more (-1 = a fresh unit), remembers it for later rounds and plays the spawn effect on it. A kind
    /// missing from the bank, or without a template with a Unit, is logged and nothing is created or remembered.
    void SpawnUnitAtPosition(EUnitTeam team, int unitID, Engine::Vector3 position, int upgradeLevel);
    /// Re-creates the remembered units of both sides, side by side; ends when both are done.
    [[nodiscard]] Engine::Routine RespawnUnits();
    /// Re-creates the side's remembered units one after another (at most RespawnSecondsInAll in all), neither
    /// remembering them again nor playing an effect.
    [[nodiscard]] Engine::Routine RespawnExistedUnits(EUnitTeam team);
    /// Copies every unit of the kind of the side, 0.3 above it with its upgrade level; copies are remembered.
    /// Units created meanwhile are not copied, and units destroyed meanwhile are skipped.
    [[nodiscard]] Engine::Routine DoubleUnits(int unitID, EUnitTeam team);
    /// Creates an active unit at once, neither remembered nor announced by an effect.
    void DebugSpawnNewUnitAtPosition(int unitID, EUnitTeam team, Engine::Vector3 position);
    /// The delay between `count` units created one after another: `delay`, shortened so the whole takes at most
    /// `secondsInAll`.
    [[nodiscard]] static float StaggerDelay(float delay, float secondsInAll, size_t count);
    /// Until `step` × `delay` game seconds after `start` (a TimeSinceStart reading). A series paced by these keeps
    /// its total: waiting `delay` afresh after each step would round every step up to a whole frame, and 20
    /// respawned units 0.075 s apart would take 1.67 s at 60 frames a second instead of 1.5 s.
    [[nodiscard]] static Engine::Wait UntilStaggered(double start, float delay, size_t step);

    /// With --dev: the digit key 1 drops GeneralParameters' debug player unit under the pointer, 2 the opponent's.
    void OnFrame() override;
    [[nodiscard]] const char* TypeName() const override { return "UnitsSpawner"; }

private:
    /// A unit of the kind, set up for the side; null (logged) when the kind cannot be created.
    Units::Unit* CreateUnit(EUnitTeam team, int unitID, Engine::Vector3 position, int upgradeLevel);
};

}  // namespace Tarvolin::Gameplay
