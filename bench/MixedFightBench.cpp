// One frame of a mixed skirmish: every one of the twelve kinds, five of each a side (60 a side), fighting with
// arrows, bombs, spells and lightning in the air; every component's frame and physics-step work and the Box2D steps
// of a 1/60 s frame, drawn by the null renderer. The counter projectilesInFlight is the mean number of shots alive
// at the end of a measured frame.
// Goal: within 0.8 ms per frame on one core (release build).
#include <vector>

#include <benchmark/benchmark.h>

#include "bench/SkirmishRun.h"
#include "engine/core/Entity.h"
#include "engine/core/Scene.h"
#include "engine/core/Scenes.h"
#include "game/combat/MageProjectile.h"
#include "game/combat/ProjectileBase.h"
#include "game/combat/SimplePhysicalBombProjectile.h"
#include "game/debug/SkirmishKinds.h"

namespace {

constexpr int UnitsOfEachKind = 5;

/// Shots are copied at the scene's root.
int ProjectilesInFlight() {
    int count = 0;
    for (const Engine::Entity* root : Engine::Scenes::Current().Roots()) {
        namespace Projectiles = Tarvolin::Gameplay::Projectiles;
        if (root->Find<Projectiles::ProjectileBase>() || root->Find<Projectiles::SimplePhysicalBombProjectile>() ||
            root->Find<Projectiles::MageProjectile>())
            ++count;
    }
    return count;
}

void BM_MixedFight(benchmark::State& state) {
    std::vector<Tarvolin::Gameplay::Units::UnitID> kinds;
    for (const Tarvolin::Debug::SkirmishKind& kind : Tarvolin::Debug::SkirmishKinds::All())
        kinds.emplace_back(kind.unitID);
    double projectiles = 0;
    int counted = 0;
    Tarvolin::Bench::SkirmishRun::Measure(
        state,
        [&kinds](Tarvolin::Debug::SkirmishSpawner& spawner) {
            spawner.SetUnitsPerSide(UnitsOfEachKind);
            spawner.SetKinds(Tarvolin::Gameplay::EUnitTeam::Player, kinds);
            spawner.SetKinds(Tarvolin::Gameplay::EUnitTeam::Enemy, kinds);
        },
        [&projectiles, &counted](int) {
            projectiles += ProjectilesInFlight();
            ++counted;
        });
    state.counters["projectilesInFlight"] = counted ? projectiles / counted : 0;
    state.counters["unitsPerSide"] =
        static_cast<double>(UnitsOfEachKind * Tarvolin::Debug::SkirmishKinds::All().size());
}

}  // namespace

BENCHMARK(BM_MixedFight)->Unit(benchmark::kMillisecond);
