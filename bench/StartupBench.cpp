// Cold start drawn offscreen, as a screenshot run draws it: from the boot to the frame in which the lobby finishes
// fading in and takes the pointer, on the fixed frame time, for a returning player (first match played) whose save
// is in memory. Reports the median milliseconds of five starts and the frames drawn on the way; every frame of the
// loading screen's and the lobby's fades is drawn, so this is the drawing the player waits through.
// Goal: at most 300 ms (release build).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <vector>

#include "bench/BenchSupport.h"
#include "engine/core/Scenes.h"
#include "engine/core/Subscription.h"
#include "engine/platform/MemoryPreferenceStore.h"
#include "engine/platform/PreferenceStore.h"
#include "engine/time/FrameLoop.h"
#include "engine/time/Time.h"
#include "game/GameComponentTypes.h"
#include "game/core/Global.h"
#include "game/progress/PlayerProgress.h"
#include "game/ui/UIController.h"
#include "game/ui/lobby/LobbyScreen.h"

namespace {
constexpr float FrameTime = 1.f / 60;
/// Far more than the fades take: a start that never reaches the lobby ends the benchmark with an error.
constexpr int FrameLimit = 600;

struct StartupRun {
    double milliseconds = 0;
    uint64_t frames = 0;
};

/// One cold start; false (the benchmark skipped with an error) when the lobby never becomes interactive.
bool StartToLobby(benchmark::State& state, StartupRun& run) {
    auto start = std::chrono::steady_clock::now();
    Engine::Log::SetLevel(Engine::ELogLevel::Error);
    Engine::BootOptions options;
    options.assetsRoot = TARVOLIN_SOURCE_ASSETS;
    options.language = "en";
    options.seed = 1;
    options.screenshot = true;  // drawn into an offscreen surface of the default 540 x 960
    if (!Engine::Boot(options)) {
        state.SkipWithError("the engine did not boot offscreen");
        return false;
    }
    auto store = std::make_unique<Engine::MemoryPreferenceStore>();
    // The one thing that sends a player to the lobby rather than into the first match.
    (void)store->SetString(Tarvolin::Progress::PlayerProgress::PrefsKey, R"({"isMatchTutorialComplete":true})");
    Engine::PreferenceStore::Use(std::move(store));
    Tarvolin::GameComponentTypes::Register();
    bool interactive = false;
    Engine::Subscription shown;
    bool listening = false;
    if (Engine::Scenes::LoadFirst("Scenes/First")) {
        for (int frame = 0; frame < FrameLimit && !interactive; ++frame) {
            Engine::Tick(FrameTime);
            Tarvolin::UI::UIController* ui = Tarvolin::Global::UIController();
            auto* lobby = ui ? ui->GetScreen<Tarvolin::UI::LobbyScreen>() : nullptr;
            if (lobby && !listening) {
                shown = lobby->Shown.Add([&interactive] { interactive = true; });
                listening = true;
            }
        }
    }
    run.milliseconds = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    run.frames = Engine::Time::FrameCount();
    shown.Reset();
    Tarvolin::Progress::PlayerProgress::ClearInstance();
    Engine::Shutdown();
    Engine::PreferenceStore::ResetToDefault();
    if (!interactive) state.SkipWithError("the lobby did not become interactive");
    return interactive;
}

/// Each iteration is one cold start; the counters give the median start (a shared machine makes single runs noisy).
void BM_ColdStartToInteractiveLobby(benchmark::State& state) {
    std::vector<StartupRun> runs;
    for (auto _ : state) {
        StartupRun run;
        if (!StartToLobby(state, run)) break;
        runs.push_back(run);
    }
    if (runs.empty()) return;
    std::sort(runs.begin(), runs.end(), [](const StartupRun& a, const StartupRun& b) {
        return a.milliseconds < b.milliseconds;
    });
    const StartupRun& median = runs[runs.size() / 2];
    state.counters["median_ms_to_lobby"] = median.milliseconds;
    state.counters["frames_drawn"] = double(median.frames);
}

}  // namespace

BENCHMARK(BM_ColdStartToInteractiveLobby)->Iterations(5)->Unit(benchmark::kMillisecond);
