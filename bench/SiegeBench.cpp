// A building of 40 pieces collapsing under 30 opponent footmen, as in the Siege scene: every frame of it, from the
// footmen's first step until no piece stands and the debris has faded (at most MaxFrames). Goal: the whole siege
// in well under its game time at 60 frames per second, so the fall of a building never costs a phone a frame.
// The counter "collapseSeconds" is the game time the footmen took to bring the last piece down.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <vector>

#include "bench/BenchSupport.h"
#include "bench/FortyPieceTower.h"
#include "engine/assets/Template.h"
#include "engine/assets/Templates.h"
#include "engine/core/Entity.h"
#include "engine/core/Scenes.h"
#include "engine/physics/BoxCollider.h"
#include "engine/time/FrameLoop.h"
#include "game/combat/Building.h"
#include "game/combat/BuildingPiece.h"
#include "game/combat/CombatComponentTypes.h"
#include "game/combat/Unit.h"
#include "game/core/CoreComponentTypes.h"
#include "game/core/StaticRegistries.h"
#include "game/debug/DebugUnitPlacer.h"
#include "game/match/Level.h"
#include "game/ui/UIComponentTypes.h"

namespace {
using namespace Engine;

constexpr int Footmen = 30;
/// The last piece falls well before this; the debris then fades within LifeTime plus its fade.
constexpr int MaxFrames = 60 * 40;
constexpr int FadeFrames = 60 * 3;
constexpr float FrameSeconds = 1.f / 60;

bool AnyStanding(const Tarvolin::Gameplay::Buildings::Building& building) {
    return std::ranges::any_of(building.Pieces(), [](const auto& piece) { return piece && !piece->IsDead(); });
}

void BM_Siege(benchmark::State& state) {
    if (!Tarvolin::Bench::BootForBench(state, ELogLevel::Error)) return;
    Tarvolin::CoreComponentTypes::Register();
    Tarvolin::UI::UIComponentTypes::Register();
    Tarvolin::Gameplay::CombatComponentTypes::Register();
    auto authored = Tarvolin::Bench::FortyPieceTower();
    if (!authored) {
        state.SkipWithError("the tower's template did not parse");
        Shutdown();
        return;
    }
    int collapseFrames = 0;
    for (auto _ : state) {
        state.PauseTiming();
        Scenes::Reset();
        Tarvolin::StaticRegistries::ClearAll();
        Entity& ground = Entity::Create("Ground");
        ground.GetTransform().SetPosition({0, -4.5f});
        ground.Add<BoxCollider>().SetSize({80, 1});
        auto& level = Entity::Create("Level").Add<Tarvolin::Gameplay::Level>();
        Entity& tower = Templates::Copy(*authored, &level.GetTransform());
        tower.GetTransform().SetPosition({-3.8f, -4, 0});
        auto& building = *tower.Find<Tarvolin::Gameplay::Buildings::Building>();
        building.SetTeam(Tarvolin::Gameplay::EUnitTeam::Player);
        // Three ranks of ten in front of the building, as the Siege scene's stream has them by its first blows.
        std::vector<Ref<Tarvolin::Gameplay::Units::Unit>> footmen;
        for (int i = 0; i < Footmen; ++i)
            footmen.emplace_back(Tarvolin::Debug::DebugUnitPlacer::Place(
                Tarvolin::Gameplay::Units::UnitID(1), Tarvolin::Gameplay::EUnitTeam::Enemy,
                {-1.5f + 0.5f * float(i % 10), -3.6f + 0.85f * float(i / 10), 0}, "Siege"));
        Tick(FrameSeconds);
        for (const auto& footman : footmen)
            if (footman) footman->Activate();
        state.ResumeTiming();
        int frame = 0;
        for (; frame < MaxFrames && AnyStanding(building); ++frame) Tick(FrameSeconds);
        collapseFrames = frame;
        for (int fade = 0; fade < FadeFrames; ++fade) Tick(FrameSeconds);
    }
    state.counters["collapseSeconds"] = float(collapseFrames) * FrameSeconds;
    if (collapseFrames >= MaxFrames) state.SkipWithError("the footmen did not bring the building down");
    Scenes::Reset();
    Shutdown();
}
}  // namespace

BENCHMARK(BM_Siege)->Unit(benchmark::kMillisecond);
