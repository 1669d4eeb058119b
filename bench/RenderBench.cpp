// Cost of one frame's world pass for a busy battle: sorting and submitting 1000 sprites to the null backend.
#include <benchmark/benchmark.h>

#include "bench/BenchSupport.h"
#include "engine/Boot.h"
#include "engine/assets/Assets.h"
#include "engine/core/Entity.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteVisual.h"

namespace {

void RenderSubmissionOf1000Sprites(benchmark::State& state) {
    if (!Tarvolin::Bench::BootForBench(state, Engine::ELogLevel::Warning, Tarvolin::Bench::EBenchDraws::Recorded)) return;
    Engine::Entity& camera = Engine::Entity::Create("Camera");
    camera.GetTransform().SetPosition({0, 0, -10});
    camera.Add<Engine::Camera>();
    auto sprite = Engine::Assets::Load<Engine::Sprite>("Sprites/Test/Square.svg");
    const char* layers[] = {"Default", "Foreground", "New Layer 2"};
    // Units stand in rows under parents, as a battle's do; orders and depths vary so the sort has work to do.
    for (int group = 0; group < 50; ++group) {
        Engine::Entity& parent = Engine::Entity::Create("Squad");
        parent.GetTransform().SetPosition({float(group % 10) - 5, float(group / 10) - 2, 0});
        for (int i = 0; i < 20; ++i) {
            Engine::Entity& unit = Engine::Entity::Create("Unit", &parent.GetTransform());
            unit.GetTransform().SetLocalPosition({0.5f * float(i % 5), 0.3f * float(i / 5), 0.01f * float(i)});
            unit.GetTransform().SetLocalRotation(float(i * 7));
            if (i % 2) unit.GetTransform().SetLocalScale({-1, 1, 1});
            auto& visual = unit.Add<Engine::SpriteVisual>();
            visual.SetSprite(sprite);
            visual.SetSortingLayerName(layers[(group + i) % 3]);
            visual.SetSortingOrder((i * 37) % 11);
            if (i % 4 == 0) visual.GetMaterial().SetFloat("_HitEffectBlend", 0.5f);
        }
    }
    for (auto _ : state) Engine::Renderer::RenderFrame();
    state.SetItemsProcessed(state.iterations() * 1000);
    Engine::Shutdown();
}
BENCHMARK(RenderSubmissionOf1000Sprites)->Unit(benchmark::kMicrosecond);

}  // namespace
