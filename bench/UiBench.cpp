// Cost of one frame of interface work for a long list: the layout pass and the overlay draw of a scroll view of
// 200 rows (a sliced panel, an icon, a label and a button each) on the null backend, which records every draw.
#include <benchmark/benchmark.h>

#include <string>

#include "bench/BenchSupport.h"
#include "engine/Boot.h"
#include "engine/assets/Assets.h"
#include "engine/core/Entity.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"
#include "engine/time/FrameLoop.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/ColumnLayout.h"
#include "engine/ui/FitToContent.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiLayout.h"
#include "engine/ui/UiRect.h"

namespace {

/// A full-screen list of 200 rows, scrolled a third of the way down.
Engine::ScrollView& BuildList() {
    using namespace Engine;
    Canvas& canvas = Entity::Create("Canvas").Add<Canvas>();
    auto panel = Assets::Load<Sprite>("Sprites/UI/Panel.svg");
    auto button = Assets::Load<Sprite>("Sprites/UI/Button.svg");
    Image& viewport = Image::Create(canvas.GetTransform(), {1000, 1600}, panel);
    viewport.SetType(EImageType::Sliced);
    ScrollView& scroll = viewport.GetEntity().Add<ScrollView>();
    Entity& content = Entity::Create("Content", &viewport.GetTransform());
    UiRect& contentRect = content.Add<UiRect>();
    contentRect.SetAnchors({0, 1}, {1, 1});
    contentRect.SetPivot({0.5f, 1});
    contentRect.SetExtraSize({0, 0});
    auto& column = content.Add<ColumnLayout>();
    column.SetSpacing(12);
    column.SetControlChildWidth(true);
    column.SetControlChildHeight(true);
    column.SetExpandWidth(true);
    content.Add<FitToContent>();
    scroll.SetContent(&contentRect);
    for (int i = 0; i < 200; ++i) {
        Image& row = Image::Create(content.GetTransform(), {100, 100}, button, Color::White(), "Row");
        row.SetType(EImageType::Sliced);
        row.GetEntity().Add<LayoutElement>().SetPreferredHeight(120);
        row.GetEntity().Add<Button>();
        Image& icon = Image::Create(row.GetTransform(), {88, 88}, panel, Color::FromHex(0x2F8BDB), "Icon");
        icon.GetRect().SetAnchors({0, 0.5f}, {0, 0.5f});
        icon.GetRect().SetOffset({70, 0});
        Text& label = Text::Create(row.GetTransform(), {700, 90}, "Row " + std::to_string(i), 44, "Label");
        label.SetAlignment(EAlignment::MiddleLeft);
        label.GetRect().SetOffset({80, 0});
    }
    Engine::Tick(1.f / 60);  // lays the list out once, so its height is known
    scroll.SetNormalizedPosition({0, 0.66f});
    return scroll;
}

void UiLayoutAndDrawOf200RowScrollView(benchmark::State& state) {
    if (!Tarvolin::Bench::BootForBench(state, Engine::ELogLevel::Warning, Tarvolin::Bench::EBenchDraws::Recorded)) return;
    BuildList();
    for (auto _ : state) {
        Engine::UiLayout::Run();
        Engine::Renderer::RenderFrame();
    }
    state.SetItemsProcessed(state.iterations() * 200);
    Engine::Shutdown();
}
BENCHMARK(UiLayoutAndDrawOf200RowScrollView)->Unit(benchmark::kMicrosecond);

void UiLayoutOf200RowScrollView(benchmark::State& state) {
    if (!Tarvolin::Bench::BootForBench(state)) return;
    BuildList();
    for (auto _ : state) Engine::UiLayout::Run();
    state.SetItemsProcessed(state.iterations() * 200);
    Engine::Shutdown();
}
BENCHMARK(UiLayoutOf200RowScrollView)->Unit(benchmark::kMicrosecond);

/// A whole frame of the loop with the list on screen: pointer routing (a hit test of the tree), the scroll view's
/// motion, layout and draw.
void UiFrameWith200RowScrollView(benchmark::State& state) {
    if (!Tarvolin::Bench::BootForBench(state, Engine::ELogLevel::Warning, Tarvolin::Bench::EBenchDraws::Recorded)) return;
    BuildList();
    for (auto _ : state) Engine::Tick(1.f / 60);
    Engine::Shutdown();
}
BENCHMARK(UiFrameWith200RowScrollView)->Unit(benchmark::kMicrosecond);

}  // namespace
