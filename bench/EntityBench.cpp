// Per-entity costs of the object model: creating, updating and destroying entities with three components.
#include <benchmark/benchmark.h>

#include <vector>

#include "bench/BenchSupport.h"
#include "engine/Boot.h"
#include "engine/core/Entity.h"
#include "engine/core/Log.h"
#include "engine/time/FrameLoop.h"

namespace {
using namespace Engine;

// Writes its transform back on every frame, so the frame benchmark pays for transform changes too.
// The step is a constant 0.016, not the tick's length: at speed 1, 60 frames move it by 0.96.
struct Mover : Component {
    float speed = 1;
    void OnFrame() override {
        Vector3 p = GetTransform().LocalPosition();
        p.x += speed * 0.016f;
        GetTransform().SetLocalPosition(p);
    }
};
struct Counter : Component {
    int frames = 0;
    void OnFrame() override { ++frames; }
};
struct Idle : Component {};

// The pointers are borrowed: dropping the vector destroys no entity. Reserving up front keeps
// regrowth of the vector out of the timed creation.
std::vector<Entity*> Spawn(int count) {
    std::vector<Entity*> entities;
    entities.reserve(size_t(count));
    for (int i = 0; i < count; ++i) {
        Entity& e = Entity::Create("Bench");
        e.Add<Mover>();
        e.Add<Counter>();
        e.Add<Idle>();
        entities.push_back(&e);
    }
    return entities;
}

void BM_EntityCreate(benchmark::State& state) {
    if (!Tarvolin::Bench::BootForBench(state, ELogLevel::Error)) return;
    int n = int(state.range(0));
    for (auto _ : state) {
        auto entities = Spawn(n);
        // Clearing up is untimed, and it keeps one iteration's entities from piling up in the
        // next.
        state.PauseTiming();
        for (Entity* e : entities) DestroyNow(e);
        Tick(1.f / 60);
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * n);
    Shutdown();
}

void BM_EntityFrame(benchmark::State& state) {
    if (!Tarvolin::Bench::BootForBench(state, ELogLevel::Error)) return;
    int n = int(state.range(0));
    Spawn(n);
    // Runs before the loop so that one-off first-frame work stays out of the steady per-frame
    // cost.
    Tick(1.f / 60);  // first frames
    for (auto _ : state) Tick(1.f / 60);
    state.SetItemsProcessed(state.iterations() * n);
    Shutdown();
}

void BM_EntityDestroy(benchmark::State& state) {
    if (!Tarvolin::Bench::BootForBench(state, ELogLevel::Error)) return;
    int n = int(state.range(0));
    for (auto _ : state) {
        state.PauseTiming();
        auto entities = Spawn(n);
        // Lets the new entities live through a frame, untimed, before they are destroyed.
        Tick(1.f / 60);
        state.ResumeTiming();
        for (Entity* e : entities) Destroy(e);
        // Timed together with the Destroy calls, so that any work they leave to the frame is
        // counted.
        Tick(1.f / 60);
    }
    state.SetItemsProcessed(state.iterations() * n);
    Shutdown();
}
}  // namespace

BENCHMARK(BM_EntityCreate)->Arg(10000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_EntityFrame)->Arg(10000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_EntityDestroy)->Arg(10000)->Unit(benchmark::kMillisecond);
