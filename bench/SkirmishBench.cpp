// One frame of a skirmish: N footmen a side (the developer scene Skirmish) fighting, every component's frame and
// physics-step work and the Box2D steps of a 1/60 s frame, drawn by the null renderer.
// Goal: 60 a side within 0.5 ms per frame on one core (release build).
#include <benchmark/benchmark.h>

#include "bench/BenchSupport.h"
#include "engine/Boot.h"
#include "engine/core/Scenes.h"
#include "engine/time/FrameLoop.h"
#include "game/combat/CombatComponentTypes.h"
#include "game/core/CoreComponentTypes.h"
#include "game/core/StaticRegistries.h"
#include "game/debug/SandboxTypes.h"
#include "game/debug/SkirmishSpawner.h"
#include "game/ui/UIComponentTypes.h"

namespace {

constexpr float FrameSeconds = 1.f / 60;
/// Each skirmish is measured over this many frames (its first half second of placement skipped), then placed
/// anew, so every run mixes walking, fighting and dying the same way.
constexpr int FramesPerSkirmish = 300;
constexpr int SettleFrames = 40;

bool StartSkirmish(int unitsPerSide) {
    Engine::Scene* scene = Engine::Scenes::LoadNow("Scenes/Skirmish");
    auto* spawner = Tarvolin::Debug::SkirmishSpawner::Instance();
    if (!scene || !spawner) return false;
    Engine::Scenes::SetCurrent(*scene);
    spawner->SetUnitsPerSide(unitsPerSide);
    for (int i = 0; i < SettleFrames; ++i) Engine::Tick(FrameSeconds);
    return true;
}

void BM_Skirmish(benchmark::State& state) {
    if (!Tarvolin::Bench::BootForBench(state, Engine::ELogLevel::Error)) return;
    Tarvolin::CoreComponentTypes::Register();
    Tarvolin::UI::UIComponentTypes::Register();
    Tarvolin::Gameplay::CombatComponentTypes::Register();
    Tarvolin::Debug::SandboxTypes::Register();
    int unitsPerSide = static_cast<int>(state.range(0));
    int frame = 0;
    bool started = false;
    for (auto _ : state) {
        if (frame % FramesPerSkirmish == 0) {
            state.PauseTiming();
            if (started) Engine::Scenes::Unload("Scenes/Skirmish");
            Engine::Tick(FrameSeconds);  // the unload happens at the start of a frame
            started = StartSkirmish(unitsPerSide);
            state.ResumeTiming();
            if (!started) {
                state.SkipWithError("the Skirmish scene did not load");
                break;
            }
        }
        Engine::Tick(FrameSeconds);
        ++frame;
    }
    Tarvolin::StaticRegistries::ClearAll();
    Engine::Shutdown();
}

}  // namespace

BENCHMARK(BM_Skirmish)->Arg(20)->Arg(60)->Arg(120)->Unit(benchmark::kMillisecond);
