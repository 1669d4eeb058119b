// One frame of a skirmish: N footmen a side (the developer scene Skirmish) fighting, every component's frame and
// physics-step work and the Box2D steps of a 1/60 s frame, headless (so nothing is drawn).
// Goal: 60 a side within 0.5 ms per frame on one core (release build).
#include <benchmark/benchmark.h>

#include "bench/SkirmishRun.h"

namespace {

void BM_Skirmish(benchmark::State& state) {
    int unitsPerSide = static_cast<int>(state.range(0));
    Tarvolin::Bench::SkirmishRun::Measure(
        state, [unitsPerSide](Tarvolin::Debug::SkirmishSpawner& spawner) { spawner.SetUnitsPerSide(unitsPerSide); });
}

}  // namespace

BENCHMARK(BM_Skirmish)->Arg(20)->Arg(60)->Arg(120)->Unit(benchmark::kMillisecond);
