// One whole match from the lobby, played by the scripted player with the random policy, headless on the fixed
// frame time: how many seconds of game time run in one second of wall time. Each iteration plays one match for
// each of several seeds on a fresh in-memory save and reports the median.
// Goal: at least 300 game seconds per wall second (release build).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <vector>

#include "bench/BenchSupport.h"
#include "engine/core/Scenes.h"
#include "engine/platform/MemoryPreferenceStore.h"
#include "engine/platform/PreferenceStore.h"
#include "engine/time/FrameLoop.h"
#include "engine/time/Time.h"
#include "game/GameComponentTypes.h"
#include "game/autoplay/AutoplayParameters.h"
#include "game/autoplay/AutoplayRun.h"
#include "game/autoplay/RandomPolicy.h"
#include "game/progress/PlayerProgress.h"

namespace {
constexpr float FrameTime = 1.f / 60;
constexpr int Seeds[] = {1, 2, 3, 4, 5};

/// Game seconds per wall second of one match of `seed`; 0 when it did not finish.
double PlayOneMatch(benchmark::State& state, uint64_t seed) {
    Engine::Log::SetLevel(Engine::ELogLevel::Error);
    Engine::BootOptions options;
    options.assetsRoot = TARVOLIN_SOURCE_ASSETS;
    options.language = "en";
    options.seed = seed;
    options.headless = true;
    if (!Engine::Boot(options)) {
        state.SkipWithError("the engine did not boot");
        return 0;
    }
    // A fresh save in memory: every seed plays its first match, and nothing is written to disk.
    Engine::PreferenceStore::Use(std::make_unique<Engine::MemoryPreferenceStore>());
    Tarvolin::GameComponentTypes::Register();
    double ratio = 0;
    if (Engine::Scenes::LoadFirst("Scenes/First")) {
        static const Tarvolin::Autoplay::AutoplayParameters fallback;
        const auto* parameters = Tarvolin::Autoplay::AutoplayParameters::Instance();
        if (!parameters) parameters = &fallback;
        Tarvolin::Autoplay::AutoplayRun run(
            Tarvolin::Autoplay::ScriptedPlayer(std::make_unique<Tarvolin::Autoplay::RandomPolicy>(), *parameters,
                                               seed),
            1, seed, [](const std::string&) {});
        auto start = std::chrono::steady_clock::now();
        while (!run.IsDone()) {
            run.BeforeFrame();
            Engine::Tick(FrameTime);
            run.AfterFrame(Engine::Time::TimeSinceStart(), Engine::Time::RealTimeSinceStart());
        }
        double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        if (run.ExitCode() == 0 && wall > 0) ratio = Engine::Time::TimeSinceStart() / wall;
        else state.SkipWithError(run.Failure().c_str());
    } else {
        state.SkipWithError("the first scene did not load");
    }
    Tarvolin::Progress::PlayerProgress::ClearInstance();
    Engine::Shutdown();
    Engine::PreferenceStore::ResetToDefault();
    return ratio;
}

void BM_AutoplayMatch(benchmark::State& state) {
    double median = 0;
    for (auto _ : state) {
        std::vector<double> ratios;
        for (int seed : Seeds) ratios.push_back(PlayOneMatch(state, uint64_t(seed)));
        std::sort(ratios.begin(), ratios.end());
        median = ratios[ratios.size() / 2];
    }
    state.counters["game_s_per_wall_s"] = median;
}

/// One seed's match alone (the argument): small enough to run under an instruction counter.
void BM_AutoplayOneMatch(benchmark::State& state) {
    double ratio = 0;
    for (auto _ : state) ratio = PlayOneMatch(state, uint64_t(state.range(0)));
    state.counters["game_s_per_wall_s"] = ratio;
}

}  // namespace

BENCHMARK(BM_AutoplayMatch)->Iterations(1)->Unit(benchmark::kSecond);
BENCHMARK(BM_AutoplayOneMatch)->Arg(1)->Iterations(1)->Unit(benchmark::kSecond);
