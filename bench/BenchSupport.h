#pragma once
#include <benchmark/benchmark.h>

#include "engine/Boot.h"
#include "engine/core/Log.h"

namespace Tarvolin::Bench {

/// What a benchmark's headless frames do with their draws: skip them, as every headless run does, or submit them to
/// a null backend that records them, for the benchmarks that measure drawing.
enum class EBenchDraws { Skipped, Recorded };

/// Boots the engine headless on the source assets with a fixed language and seed, so runs compare, showing log
/// messages from `shownFrom` up. On failure the benchmark is skipped with an error and false comes back.
[[nodiscard]] inline bool BootForBench(benchmark::State& state,
                                       Engine::ELogLevel shownFrom = Engine::ELogLevel::Warning,
                                       EBenchDraws draws = EBenchDraws::Skipped) {
    Engine::Log::SetLevel(shownFrom);
    Engine::BootOptions options;
    options.assetsRoot = TARVOLIN_SOURCE_ASSETS;
    options.language = "en";
    options.seed = 1;
    options.headless = true;
    options.recordDraws = draws == EBenchDraws::Recorded;
    if (Engine::Boot(options)) return true;
    state.SkipWithError("the engine did not boot");
    return false;
}

}  // namespace Tarvolin::Bench
