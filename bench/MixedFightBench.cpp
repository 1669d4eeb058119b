// One frame of a mixed skirmish: every one of the twelve kinds a side (60 a side, nine of each ranged kind and one of
// each other), fighting with arrows, bombs, spells and lightning in the air; every component's frame and physics-step
// work and the Box2D steps of a 1/60 s frame, headless (so nothing is drawn). Only the volleys are timed: the walk until
// the first shot flies runs untimed, and each skirmish is placed anew once its first volleys have landed. Later in a
// fight most shooters walk after targets behind the opponent's front and the air empties (under ten shots), so a
// longer window would no longer measure a fight with shots in the air. The counter projectilesInFlight is the mean
// number of shots alive at the end of a measured frame (about 30).
// Goal: within 0.8 ms per frame on one core (release build).
#include <algorithm>
#include <array>
#include <functional>
#include <memory>
#include <string_view>
#include <vector>

#include <benchmark/benchmark.h>

#include "bench/FortyPieceTower.h"
#include "bench/SkirmishRun.h"
#include "engine/assets/Templates.h"
#include "engine/core/Entity.h"
#include "engine/core/Scene.h"
#include "engine/core/Scenes.h"
#include "engine/core/Transform.h"
#include "game/combat/Building.h"
#include "game/combat/MageProjectile.h"
#include "game/combat/ProjectileBase.h"
#include "game/combat/SimplePhysicalBombProjectile.h"
#include "game/debug/SkirmishKinds.h"

namespace {

// Shots in the air are what this benchmark is about, so the shooters outnumber the rest; every kind still fights.
constexpr std::array<std::string_view, 6> RangedKinds{"Archer", "Bomber", "Catapult", "Cannon", "Mage", "TeslaCannon"};
constexpr int CopiesOfRangedKind = 9;
constexpr int CopiesOfOtherKind = 1;

/// From placement the first shots fly after about 50 frames (later on a freshly booted engine, whose game time is
/// still inside the shooters' first cooldown); the volleys that follow land within about 32 frames. Between the
/// towers the ranks are three deep, every shooter is within reach and the volleys last longer.
constexpr int MostSettleFrames = 240;
constexpr int VolleyFrames = 32;
constexpr int HeavyVolleyFrames = 56;

/// Where a match stands each side's building: its foot on the ground's top, this far from the centre.
constexpr float TowerX = 3.8f;
constexpr float TowerFootY = -4;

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

/// Measures the volleys of a skirmish of SideKinds a side; `placeMore` adds to the scene before the units are placed.
void MeasureVolleys(benchmark::State& state, int volleyFrames,
                    const std::function<void(Tarvolin::Debug::SkirmishSpawner&)>& placeMore = {}) {
    const std::vector<Tarvolin::Gameplay::Units::UnitID> kinds = SideKinds();
    double projectiles = 0;
    int counted = 0;
    Tarvolin::Bench::SkirmishRun::Measure(
        state,
        [&kinds, &placeMore](Tarvolin::Debug::SkirmishSpawner& spawner) {
            spawner.SetUnitsPerSide(1);  // one unit for each entry of the list
            spawner.SetKinds(Tarvolin::Gameplay::EUnitTeam::Player, kinds);
            spawner.SetKinds(Tarvolin::Gameplay::EUnitTeam::Enemy, kinds);
            if (placeMore) placeMore(spawner);
        },
        [&projectiles, &counted](int) {
            projectiles += ProjectilesInFlight();
            ++counted;
        },
        {.settleFrames = MostSettleFrames,
         .measuredFrames = volleyFrames,
         .settledWhen = [] { return ProjectilesInFlight() > 0; }});
    state.counters["projectilesInFlight"] = counted ? projectiles / counted : 0;
    state.counters["unitsPerSide"] = static_cast<double>(kinds.size());
}

void BM_MixedFight(benchmark::State& state) { MeasureVolleys(state, VolleyFrames); }

/// The mixed fight between two towers of forty pieces, where a match stands its buildings; the ranks keep clear of
/// them and grow upward. Goal: within 1.0 ms per frame on one core (release build).
void BM_HeavyFight(benchmark::State& state) {
    bool towersPlaced = true;
    MeasureVolleys(state, HeavyVolleyFrames, [&towersPlaced](Tarvolin::Debug::SkirmishSpawner& spawner) {
        std::shared_ptr<Engine::Template> tower = Tarvolin::Bench::FortyPieceTower();
        if (!tower) {
            towersPlaced = false;
            return;
        }
        auto raise = [&tower](Tarvolin::Gameplay::EUnitTeam team, float x) {
            Engine::Entity& copy = Engine::Templates::Copy(*tower);
            copy.GetTransform().SetPosition({x, TowerFootY, 0});
            auto* building = copy.Find<Tarvolin::Gameplay::Buildings::Building>();
            building->SetTeam(team);
            return building;
        };
        spawner.SetBuildings(raise(Tarvolin::Gameplay::EUnitTeam::Player, -TowerX),
                             raise(Tarvolin::Gameplay::EUnitTeam::Enemy, TowerX));
    });
    if (!towersPlaced) state.SkipWithError("the tower's template did not parse");
}

}  // namespace

BENCHMARK(BM_MixedFight)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_HeavyFight)->Unit(benchmark::kMillisecond);
