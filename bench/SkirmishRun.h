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
#include "game/match/MatchComponentTypes.h"
#include "game/ui/UIComponentTypes.h"

namespace Tarvolin::Bench {

/// Which frames of a skirmish are timed: after its placement, settleFrames run untimed, then measuredFrames are
/// timed before the skirmish is placed anew. The default mixes walking, fighting and dying; a later, shorter window
/// measures the fight alone.
struct SkirmishWindow {
    int settleFrames = 40;
    int measuredFrames = 300;
    /// When set, the untimed settle ends after the first frame at which this holds, settleFrames being then the
    /// most it may take: the window starts at a moment of the fight (the first shots) however long the walk to it.
    std::function<bool()> settledWhen;
};

/// Measures frames of the developer scene Skirmish: every component's frame and physics-step work and the Box2D
/// steps of a 1/60 s frame, headless (so nothing is drawn). Each skirmish is measured over the frames of `window`, then
/// placed anew, so every run measures the same stretch of the fight. `placeUnits` sets the spawner up before its
/// units are placed.
class SkirmishRun {
public:
    static constexpr float FrameSeconds = 1.f / 60;

    /// `afterFrame` runs untimed after every measured frame, with the frame's index within the measured window.
    static void Measure(benchmark::State& state, const std::function<void(Debug::SkirmishSpawner&)>& placeUnits,
                        const std::function<void(int)>& afterFrame = {}, SkirmishWindow window = {}) {
        if (!BootForBench(state, Engine::ELogLevel::Error)) return;
        CoreComponentTypes::Register();
        UI::UIComponentTypes::Register();
        Gameplay::CombatComponentTypes::Register();
        Debug::SandboxTypes::Register();
        Gameplay::MatchComponentTypes::Register();  // the scene's Level, which arenas stand their buildings on
        int frame = 0;
        bool started = false;
        for (auto _ : state) {
            if (frame % window.measuredFrames == 0) {
                state.PauseTiming();
                if (started) Engine::Scenes::Unload("Scenes/Skirmish");
                Engine::Tick(FrameSeconds);  // the unload happens at the start of a frame
                started = Start(placeUnits, window);
                state.ResumeTiming();
                if (!started) {
                    state.SkipWithError("the Skirmish scene did not load");
                    break;
                }
            }
            Engine::Tick(FrameSeconds);
            if (afterFrame) {
                state.PauseTiming();
                afterFrame(frame % window.measuredFrames);
                state.ResumeTiming();
            }
            ++frame;
        }
        StaticRegistries::ClearAll();
        Engine::Shutdown();
    }

private:
    static bool Start(const std::function<void(Debug::SkirmishSpawner&)>& placeUnits, const SkirmishWindow& window) {
        Engine::Scene* scene = Engine::Scenes::LoadNow("Scenes/Skirmish");
        auto* spawner = Debug::SkirmishSpawner::Instance();
        if (!scene || !spawner) return false;
        Engine::Scenes::SetCurrent(*scene);
        placeUnits(*spawner);
        for (int i = 0; i < window.settleFrames; ++i) {
            Engine::Tick(FrameSeconds);
            if (window.settledWhen && window.settledWhen()) break;
        }
        return true;
    }
};

}  // namespace Tarvolin::Bench
