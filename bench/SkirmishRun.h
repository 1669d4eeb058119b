#pragma once
#include <functional>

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

namespace Tarvolin::Bench {

/// Measures frames of the developer scene Skirmish: every component's frame and physics-step work and the Box2D
/// steps of a 1/60 s frame, drawn by the null renderer. Each skirmish is measured over FramesPerSkirmish frames
/// (its placement and first SettleFrames skipped), then placed anew, so every run mixes walking, fighting and dying
/// the same way. `placeUnits` sets the spawner up before its units are placed.
class SkirmishRun {
public:
    static constexpr float FrameSeconds = 1.f / 60;
    static constexpr int FramesPerSkirmish = 300;
    static constexpr int SettleFrames = 40;

    /// `afterFrame` runs untimed after every measured frame, with the frame's index within its skirmish.
    static void Measure(benchmark::State& state, const std::function<void(Debug::SkirmishSpawner&)>& placeUnits,
                        const std::function<void(int)>& afterFrame = {}) {
        if (!BootForBench(state, Engine::ELogLevel::Error)) return;
        CoreComponentTypes::Register();
        UI::UIComponentTypes::Register();
        Gameplay::CombatComponentTypes::Register();
        Debug::SandboxTypes::Register();
        int frame = 0;
        bool started = false;
        for (auto _ : state) {
            if (frame % FramesPerSkirmish == 0) {
                state.PauseTiming();
                if (started) Engine::Scenes::Unload("Scenes/Skirmish");
                Engine::Tick(FrameSeconds);  // the unload happens at the start of a frame
                started = Start(placeUnits);
                state.ResumeTiming();
                if (!started) {
                    state.SkipWithError("the Skirmish scene did not load");
                    break;
                }
            }
            Engine::Tick(FrameSeconds);
            if (afterFrame) {
                state.PauseTiming();
                afterFrame(frame % FramesPerSkirmish);
                state.ResumeTiming();
            }
            ++frame;
        }
        StaticRegistries::ClearAll();
        Engine::Shutdown();
    }

private:
    static bool Start(const std::function<void(Debug::SkirmishSpawner&)>& placeUnits) {
        Engine::Scene* scene = Engine::Scenes::LoadNow("Scenes/Skirmish");
        auto* spawner = Debug::SkirmishSpawner::Instance();
        if (!scene || !spawner) return false;
        Engine::Scenes::SetCurrent(*scene);
        placeUnits(*spawner);
        for (int i = 0; i < SettleFrames; ++i) Engine::Tick(FrameSeconds);
        return true;
    }
};

}  // namespace Tarvolin::Bench
