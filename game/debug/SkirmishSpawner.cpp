#include "game/debug/SkirmishSpawner.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/assets/Fields.h"
#include "engine/routines/Routine.h"
#include "engine/routines/Routines.h"
#include "engine/routines/Wait.h"
#include "game/combat/Unit.h"
#include "game/debug/DebugUnitPlacer.h"

namespace Tarvolin::Debug {
namespace {

/// Half the height of a unit's capsule: where its centre sits above the ground.
constexpr float UnitHalfHeight = 0.4f;

}  // namespace

void SkirmishSpawner::Reflect(Engine::Fields& fields) {
    fields.Field("unit", unit);
    fields.Field("unitsPerSide", unitsPerSide);
    fields.Field("columns", columns);
    fields.Field("spacing", spacing, {0.1f, 10});
    fields.Field("rankHeight", rankHeight, {0.1f, 10});
    fields.Field("frontX", frontX, {0, 100});
    fields.Field("groundY", groundY);
    fields.Field("activateDelay", activateDelay, {0, 60});
    if (fields.IsReading() && columns < 1) {
        fields.Warning(fmt::format("columns = {} leaves no room for a unit; using 1", columns));
        columns = 1;
    }
}

std::vector<Gameplay::Units::Unit*> SkirmishSpawner::Units() const {
    std::vector<Gameplay::Units::Unit*> alive;
    for (const Engine::Ref<Gameplay::Units::Unit>& each : placed)
        if (each) alive.push_back(each.Get());
    return alive;
}

void SkirmishSpawner::SetKinds(Gameplay::EUnitTeam team, std::vector<Gameplay::Units::UnitID> kinds) {
    (team == Gameplay::EUnitTeam::Player ? playerKinds : enemyKinds) = std::move(kinds);
}

void SkirmishSpawner::OnFirstFrame() {
    PlaceSide(Gameplay::EUnitTeam::Player, playerKinds.empty() ? std::vector{unit} : playerKinds);
    PlaceSide(Gameplay::EUnitTeam::Enemy, enemyKinds.empty() ? std::vector{unit} : enemyKinds);
    Engine::StartRoutine(*this, ActivateLater());
}

void SkirmishSpawner::PlaceSide(Gameplay::EUnitTeam team, const std::vector<Gameplay::Units::UnitID>& kinds) {
    float side = team == Gameplay::EUnitTeam::Player ? -1.f : 1.f;
    int count = unitsPerSide * static_cast<int>(kinds.size());
    for (int i = 0; i < count; ++i) {
        Engine::Vector3 position{side * (frontX + float(i % columns) * spacing),
                                 groundY + UnitHalfHeight + float(i / columns) * rankHeight, 0};
        const Gameplay::Units::UnitID& kind = kinds[static_cast<size_t>(i) % kinds.size()];
        Gameplay::Units::Unit* fighter = DebugUnitPlacer::Place(kind, team, position, "Skirmish");
        if (!fighter) return;  // logged; every further copy would fail the same way
        placed.emplace_back(fighter);
    }
}

Engine::Routine SkirmishSpawner::ActivateLater() {
    co_await Engine::WaitSeconds(activateDelay);
    for (Gameplay::Units::Unit* fighter : Units()) fighter->Activate();
}

}  // namespace Tarvolin::Debug
