#include "game/debug/SkirmishSpawner.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/assets/Fields.h"
#include "engine/core/Entity.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/routines/Routine.h"
#include "engine/routines/Routines.h"
#include "engine/routines/Wait.h"
#include "engine/time/Time.h"
#include "game/combat/Building.h"
#include "game/combat/Unit.h"
#include "game/core/EventBus.h"
#include "game/debug/DebugBattlefield.h"
#include "game/debug/DebugUnitPlacer.h"
#include "game/match/Level.h"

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
    fields.Field("timeLimit", timeLimit, {1, 3600});
    fields.Field("flatGround", flatGround);
    fields.Field("level", level);
    fields.Field("building", building);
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
    Gameplay::Level* battlefield = arena ? PlaceArena() : nullptr;
    auto home = [&](Gameplay::EUnitTeam team) { return battlefield ? battlefield->GetBuilding(team) : nullptr; };
    PlaceSide(Gameplay::EUnitTeam::Player, playerKinds.empty() ? std::vector{unit} : playerKinds,
              home(Gameplay::EUnitTeam::Player));
    PlaceSide(Gameplay::EUnitTeam::Enemy, enemyKinds.empty() ? std::vector{unit} : enemyKinds,
              home(Gameplay::EUnitTeam::Enemy));
    Engine::StartRoutine(*this, Fight(battlefield != nullptr));
}

Gameplay::Level* SkirmishSpawner::PlaceArena() {
    Gameplay::Level* battlefield = level ? level->Find<Gameplay::Level>() : nullptr;
    if (!battlefield) {
        Engine::Log::Error("Skirmish", fmt::format("the entity '{}' needs a 'level' with a Level on it to stand on an "
                                                   "arena; the fight is on flat ground",
                                                   GetEntity().Name()));
        return nullptr;
    }
    if (!DebugBattlefield::PlaceArena(*arena, flatGround.Get(), "Skirmish")) return nullptr;
    DebugBattlefield::RaiseBuildings(*battlefield, DebugBattlefield::FindBuilding(building, "Skirmish"));
    return battlefield;
}

Engine::Vector3 SkirmishSpawner::RankPosition(Gameplay::EUnitTeam team, int i) const {
    float side = team == Gameplay::EUnitTeam::Player ? -1.f : 1.f;
    return {side * (frontX + float(i % columns) * spacing), groundY + UnitHalfHeight + float(i / columns) * rankHeight,
            0};
}

void SkirmishSpawner::PlaceSide(Gameplay::EUnitTeam team, const std::vector<Gameplay::Units::UnitID>& kinds,
                                const Gameplay::Buildings::Building* home) {
    int count = unitsPerSide * static_cast<int>(kinds.size());
    for (int i = 0; i < count; ++i) {
        const Gameplay::Units::UnitID& kind = kinds[static_cast<size_t>(i) % kinds.size()];
        Gameplay::Units::Unit* fighter = DebugUnitPlacer::Place(kind, team, RankPosition(team, i), "Skirmish");
        if (!fighter) return;  // logged; every further copy would fail the same way
        // Units of one side pass through each other, so several may share a spawn point as they do in a match.
        if (home) fighter->GetTransform().SetPosition(home->GetRandomSpawnPosition(fighter->UnitType()));
        placed.emplace_back(fighter);
    }
}

int SkirmishSpawner::UnitsLeft(Gameplay::EUnitTeam team) const {
    int left = 0;
    for (const Gameplay::Units::Unit* fighter : Units())
        if (fighter->Team() == team && !fighter->IsDead()) ++left;
    return left;
}

Engine::Routine SkirmishSpawner::Fight(bool buildingsStand) {
    co_await Engine::WaitSeconds(activateDelay);
    // The front walls go and the pieces take their own friction only once the buildings have settled.
    if (buildingsStand) EventBus::GameStarted.Raise();
    for (Gameplay::Units::Unit* fighter : Units()) fighter->Activate();
    double start = Engine::Time::TimeSinceStart();
    while (true) {
        co_await Engine::NextFrame();
        int player = UnitsLeft(Gameplay::EUnitTeam::Player);
        int enemy = UnitsLeft(Gameplay::EUnitTeam::Enemy);
        double seconds = Engine::Time::TimeSinceStart() - start;
        if (player > 0 && enemy > 0 && seconds < timeLimit) continue;
        const char* winner = player > 0 && enemy == 0 ? "Player" : enemy > 0 && player == 0 ? "Enemy" : "none";
        Engine::Log::Info("Skirmish", fmt::format("skirmish result: winner={} seconds={:.2f} player={} enemy={}",
                                                  winner, seconds, player, enemy));
        decided = true;
        co_return;
    }
}

}  // namespace Tarvolin::Debug
