/*
 * Creates units from their bank templates and spreads batches of them over time. Every path ends
 * in CreateUnit, which places and configures one copy. SpawnUnitAtPosition adds the round's memory
 * record and an effect to that, while respawning and the debug keys call CreateUnit directly and
 * so add no record. Batches note their start time once and wait against it through StaggerDelay
 * and UntilStaggered. Only the debug path activates its units here.
 */
#include "game/match/UnitsSpawner.h"

#include <vector>

#include <fmt/format.h>

#include "engine/assets/Template.h"
#include "engine/assets/Templates.h"
#include "engine/core/Entity.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/routines/Routines.h"
#include "engine/routines/Wait.h"
#include "engine/time/Time.h"
#include "game/combat/DamageableBase.h"
#include "game/combat/Unit.h"
#include "game/core/Configs/UnitsBank.h"
#include "game/core/Development.h"
#include "game/core/GeneralParameters.h"
#include "game/core/Global.h"
#include "game/core/ObjectsManager.h"
#include "game/fx/VFXSpawner.h"
#include "game/match/RoundController.h"

namespace Tarvolin::Gameplay {

using Units::Unit;

// Keeps the usual delay unless the whole batch would exceed the limit, then divides the limit
// evenly. With a delay of 0.25 and a limit of 2, 4 units keep 0.25, but 20 would take 5 seconds
// and get 0.1 each. A count of zero yields 0 on the left, so a non-negative limit never leads to
// the division.
float UnitsSpawner::StaggerDelay(float delay, float secondsInAll, size_t count) {
    float n = static_cast<float>(count);
    return delay * n > secondsInAll ? secondsInAll / n : delay;
}

// The deadline is measured from the batch's start, not from the previous step, so frame overshoot
// does not add up: step 3 at a delay of 0.1 is due 0.3 seconds after the start.
Engine::Wait UnitsSpawner::UntilStaggered(double start, float delay, size_t step) {
    // The slack keeps a step that float sums land just short of from costing a whole extra frame.
    double end = start + static_cast<double>(delay) * static_cast<double>(step) - 1e-6;
    return Engine::Until([end] { return Engine::Time::TimeSinceStart() >= end; });
}

Unit* UnitsSpawner::CreateUnit(EUnitTeam team, int unitID, Engine::Vector3 position, int upgradeLevel) {
    const Units::UnitConfig* config = Global::UnitsBank().GetItem(unitID);
    std::shared_ptr<Engine::Template> authored = config ? config->Template().Get() : nullptr;
    if (!authored) {
        Engine::Log::Error("UnitsSpawner",
                           fmt::format("unit {} is not in UnitsBank or has no template: nothing is placed", unitID));
        return nullptr;
    }
    Engine::Entity& copy = Engine::Templates::Copy(*authored);
    copy.GetTransform().SetPosition(position);
    copy.GetTransform().SetRotation(0);
    auto* unit = copy.Find<Unit>();
    if (!unit) {
        Engine::Log::Error("UnitsSpawner", fmt::format("the template '{}' of unit {} has no Unit on its root",
                                                       config->Template().Path(), unitID));
        // The copy already exists by now, so it is destroyed to leave no stray entity behind a
        // null result.
        Engine::Destroy(&copy);
        return nullptr;
    }
    // The team first: health and damage depend on the side's card level.
    unit->SetTeam(team);
    unit->SetConfig(*config);
    // Level 0 is a real upgrade level; only negative values mean none.
    if (upgradeLevel >= 0) unit->ApplyUpgradeOnStart(upgradeLevel);
    return unit;
}

void UnitsSpawner::SpawnUnitAtPosition(EUnitTeam team, int unitID, Engine::Vector3 position, int upgradeLevel) {
    Unit* unit = CreateUnit(team, unitID, position, upgradeLevel);
    // Returning here keeps a failed creation out of the round's memory, from which it would be
    // tried again at each respawn.
    if (!unit) return;
    if (Flow::RoundController* round = Flow::RoundController::Instance())
        round->AddUnit(team, unitID, upgradeLevel, position);
    else
        Engine::Log::Error("UnitsSpawner", "there is no RoundController: the unit is not remembered for later rounds");
    Utilities::VFXSpawner::SpawnVFXInTransform(Global::GeneralParameters().SpawnVFXTemplate().Get().get(),
                                               unit->GetTransform(), {}, SpawnEffectSeconds);
}

Engine::Routine UnitsSpawner::RespawnUnits() {
    // Both routines start before either is awaited, so the sides respawn side by side and this one
    // ends with the slower.
    Engine::RoutineHandle player = Engine::StartRoutine(*this, RespawnExistedUnits(EUnitTeam::Player));
    Engine::RoutineHandle enemy = Engine::StartRoutine(*this, RespawnExistedUnits(EUnitTeam::Enemy));
    co_await player;
    co_await enemy;
}

Engine::Routine UnitsSpawner::RespawnExistedUnits(EUnitTeam team) {
    // A copy: the memory is not meant to change during a respawn, but a card taken meanwhile must not move it.
    std::vector<Flow::RoundController::SpawnedUnit> records = Flow::RoundController::GetSpawnedUnits(team);
    float delay = StaggerDelay(RespawnDelay, RespawnSecondsInAll, records.size());
    double start = Engine::Time::TimeSinceStart();
    for (size_t i = 0; i < records.size(); ++i) {
        // SpawnUnitAtPosition would append a second record for the same unit, and the side would
        // grow with each respawn.
        CreateUnit(team, records[i].UnitID, records[i].Position, records[i].UpgradeLevel);
        co_await UntilStaggered(start, delay, i + 1);
    }
}

Engine::Routine UnitsSpawner::DoubleUnits(int unitID, EUnitTeam team) {
    Flow::RoundController::IncrementUnitsDoublerCount(team, unitID);
    // The originals are gathered before the first spawn, so a copy made below is never doubled in
    // turn.
    std::vector<Engine::Ref<Unit>> originals;
    for (const Engine::Ref<DamageableBase>& entry : ObjectsManager<DamageableBase>::GetList()) {
        auto* unit = dynamic_cast<Unit*>(entry.Get());
        if (unit && (unit->Team() == EUnitTeam::Player) == (team == EUnitTeam::Player) && unit->Config() &&
            unit->Config()->ID() == unitID)
            originals.emplace_back(unit);
    }
    float delay = StaggerDelay(DoubleDelay, DoubleSecondsInAll, originals.size());
    double start = Engine::Time::TimeSinceStart();
    for (size_t i = 0; i < originals.size(); ++i) {
        const Engine::Ref<Unit>& original = originals[i];
        if (!original) continue;  // destroyed since the doubling began
        SpawnUnitAtPosition(team, unitID, original->GetTransform().Position() + Engine::Vector3{0, DoubleHeight, 0},
                            original->UpgradeLevel());
        // A destroyed original skips this wait, but the step number still counts it. With a delay
        // of 0.1 and index 1 gone, index 2 spawns right after the 0.1 second mark and the next
        // wait runs to 0.3.
        co_await UntilStaggered(start, delay, i + 1);
    }
}

void UnitsSpawner::DebugSpawnNewUnitAtPosition(int unitID, EUnitTeam team, Engine::Vector3 position) {
    // Without a memory record the unit does not return in later rounds, and it is activated at
    // once instead of waiting for the fight to start.
    if (Unit* unit = CreateUnit(team, unitID, position, -1)) unit->Activate();
}

void UnitsSpawner::OnFrame() {
    if (!Development::IsEnabled()) return;
    bool player = Engine::Input::KeyPressedThisFrame(Engine::EKey::Digit1);
    bool enemy = Engine::Input::KeyPressedThisFrame(Engine::EKey::Digit2);
    if (!player && !enemy) return;
    Engine::Camera* camera = Engine::Camera::Main();
    if (!camera) return;
    Engine::Vector2 pointer = Engine::Input::PointerPosition();
    Engine::Vector3 world = camera->ScreenToWorldPoint({pointer.x, pointer.y, 0});
    // Puts the unit on the z = 0 plane, whatever depth the conversion returned.
    world.z = 0;
    const GeneralParameters& parameters = Global::GeneralParameters();
    if (player) DebugSpawnNewUnitAtPosition(parameters.DebugSpawnPlayerUnit().ID(), EUnitTeam::Player, world);
    if (enemy) DebugSpawnNewUnitAtPosition(parameters.DebugSpawnEnemyUnit().ID(), EUnitTeam::Enemy, world);
}

}  // namespace Tarvolin::Gameplay
