// One frame of a mixed skirmish: every one of the twelve kinds a side (60 a side, nine of each ranged kind and one of
// each other), fighting with arrows, bombs, spells and lightning in the air; every component's frame and physics-step
// work and the Box2D steps of a 1/60 s frame, drawn by the null renderer. Only the fight is timed: the walk until
// the first shots fly runs untimed, and each skirmish is placed anew before its losses thin the volleys. The counter
// projectilesInFlight is the mean number of shots alive at the end of a measured frame.
// Goal: within 0.8 ms per frame on one core (release build).
#include <algorithm>
#include <array>
#include <string_view>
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

// Shots in the air are what this benchmark is about, so the shooters outnumber the rest; every kind still fights.
constexpr std::array<std::string_view, 6> RangedKinds{"Archer", "Bomber", "Catapult", "Cannon", "Mage", "TeslaCannon"};
constexpr int CopiesOfRangedKind = 9;
constexpr int CopiesOfOtherKind = 1;

// From placement, the sides meet and shoot after about 40 frames; after about three seconds of fight the losses
// thin the volleys.
constexpr Tarvolin::Bench::SkirmishWindow FightWindow{.settleFrames = 40, .measuredFrames = 180};

/// One side's units, the kinds interleaved so that every rank mixes them.
std::vector<Tarvolin::Gameplay::Units::UnitID> SideKinds() {
    std::vector<Tarvolin::Gameplay::Units::UnitID> kinds;
    for (int copy = 0; copy < std::max(CopiesOfRangedKind, CopiesOfOtherKind); ++copy)
        for (const Tarvolin::Debug::SkirmishKind& kind : Tarvolin::Debug::SkirmishKinds::All()) {
            bool ranged = std::ranges::find(RangedKinds, kind.name) != RangedKinds.end();
            if (copy < (ranged ? CopiesOfRangedKind : CopiesOfOtherKind)) kinds.emplace_back(kind.unitID);
        }
    return kinds;
}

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
    const std::vector<Tarvolin::Gameplay::Units::UnitID> kinds = SideKinds();
    double projectiles = 0;
    int counted = 0;
    Tarvolin::Bench::SkirmishRun::Measure(
        state,
        [&kinds](Tarvolin::Debug::SkirmishSpawner& spawner) {
            spawner.SetUnitsPerSide(1);  // one unit for each entry of the list
            spawner.SetKinds(Tarvolin::Gameplay::EUnitTeam::Player, kinds);
            spawner.SetKinds(Tarvolin::Gameplay::EUnitTeam::Enemy, kinds);
        },
        [&projectiles, &counted](int) {
            projectiles += ProjectilesInFlight();
            ++counted;
        },
        FightWindow);
    state.counters["projectilesInFlight"] = counted ? projectiles / counted : 0;
    state.counters["unitsPerSide"] = static_cast<double>(kinds.size());
}

}  // namespace

BENCHMARK(BM_MixedFight)->Unit(benchmark::kMillisecond);
