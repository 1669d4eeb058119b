/*
 * Runs a frame on the installed backend and owns the program-wide render state: backend, overlay
 * passes, letterbox and quality. RenderFrame fixes the view rectangle, points a long-lived
 * RenderContext at it, then draws background, sorted visuals, debug shapes and overlays in that
 * order. ViewRect is the common basis for frame layout, pointer conversion and sprite resolution,
 * so they agree on the same game view.
 */
#include "engine/render/Renderer.h"

#include <algorithm>
#include <cassert>
#include <cmath>
#include <vector>

#include "engine/core/Entity.h"
#include "engine/render/Camera.h"
#include "engine/render/DebugDraw.h"
#include "engine/render/RenderContext.h"
#include "engine/render/Visual.h"
#include "engine/render/null/NullRenderBackend.h"

namespace Engine {
namespace {
constexpr Vector2 DefaultNullSize{540, 960};
constexpr float PortraitAspect = 9.f / 16.f;

// Holds the sort values beside the pointer, so comparing two entries does not query the visuals
// again.
struct SortKey {
    int layer;
    int order;
    float z;
    uint64_t id;
    const Visual* visual;
};

struct OverlayEntry {
    int id;
    Renderer::OverlayPass pass;
};

struct RendererState {
    std::unique_ptr<RenderBackend> backend = std::make_unique<NullRenderBackend>(DefaultNullSize);
    std::vector<OverlayEntry> overlays;
    int nextOverlayId = 1;
    float letterboxAspect = PortraitAspect;
    ERenderQuality quality = ERenderQuality::Full;
    std::vector<SortKey> sorted;  // reused every frame
};
RendererState rendererState;

void DrawWorld(RenderContext& context, const Camera& camera) {
    // The view runs toward larger z: with the camera at z -10 and a near clip of 0.3, visuals
    // below z -9.7 are skipped.
    float nearest = camera.GetTransform().Position().z + camera.NearClip();
    auto& keys = rendererState.sorted;
    keys.clear();
    for (const Visual* visual : Visual::All()) {
        if (!visual->IsRunning()) continue;
        float z = visual->GetTransform().Position().z;
        if (z < nearest) continue;
        keys.push_back({visual->SortingLayerIndex(), visual->SortingOrder(), z, visual->InstanceId(), visual});
    }
    std::sort(keys.begin(), keys.end(), [](const SortKey& a, const SortKey& b) {
        if (a.layer != b.layer) return a.layer < b.layer;
        if (a.order != b.order) return a.order < b.order;
        if (a.z != b.z) return a.z > b.z;  // farther first
        // The id settles full ties. std::sort does not keep equal elements in order, so without it
        // overlapping visuals could swap places between frames.
        return a.id < b.id;
    });
    for (const SortKey& key : keys) {
        context.SetSource(key.id);
        key.visual->Draw(context);
    }
    // Keeps the debug and overlay draws that follow from being tagged with the last visual's id.
    context.SetSource(0);
}
}  // namespace

void Renderer::Use(std::unique_ptr<RenderBackend> backend) {
    assert(backend && "Renderer::Use: the backend must not be null");
    // The assert vanishes in builds with NDEBUG; there a null argument leaves the current backend
    // installed.
    if (!backend) return;
    rendererState.backend = std::move(backend);
}

RenderBackend& Renderer::Backend() { return *rendererState.backend; }

void Renderer::RenderFrame() {
    static RenderContext context;  // one for the program: its buffers stay allocated between frames
    RenderBackend& backend = *rendererState.backend;
    if (!backend.TakesDraws()) return;  // drawing is free of side effects: a skipped frame changes nothing else
    backend.BeginFrame();
    Rect view = ViewRect();
    Camera* camera = Camera::Main();
    context.Begin(backend, view, camera);
    context.SetClip(std::nullopt);
    context.FillRect({0, 0, view.width, view.height}, camera ? camera->BackgroundColor() : Color::Black());
    if (camera) DrawWorld(context, *camera);
    if (DebugDraw::Enabled()) DebugDraw::DrawPass(context);
    // The world behind a menu stands still while the menu fades and animates over it.
    backend.EndBaseLayer();
    // Overlay passes may add or remove passes; a copy keeps this frame's list stable.
    auto overlays = rendererState.overlays;
    // A pass removed during this loop still runs in this frame, and one added starts with the
    // next. The clip is reset each time so one pass's clip does not cut off the next.
    for (auto& entry : overlays) {
        context.SetClip(std::nullopt);
        entry.pass(context);
    }
    backend.EndFrame();
}

int Renderer::AddOverlayPass(OverlayPass pass) {
    // Ids count up from 1 and are not reused after a removal, so an old id cannot remove a newer
    // pass before Reset restarts the count.
    int id = rendererState.nextOverlayId++;
    rendererState.overlays.push_back({id, std::move(pass)});
    return id;
}

void Renderer::RemoveOverlayPass(int id) {
    std::erase_if(rendererState.overlays, [id](const OverlayEntry& e) { return e.id == id; });
}

// Negative values become 0, which ViewRect treats as filling the whole output.
void Renderer::SetLetterboxAspect(float widthOverHeight) { rendererState.letterboxAspect = std::max(0.f, widthOverHeight); }

Rect Renderer::ViewRect() {
    Vector2 output = rendererState.backend->OutputSize();
    // Also keeps a zero aspect out of the division below.
    if (rendererState.letterboxAspect <= 0 || output.x <= 0 || output.y <= 0) return {0, 0, output.x, output.y};
    // Whole pixels, so sprites are not resampled at half-pixel offsets.
    float width = std::min(output.x, std::round(output.y * rendererState.letterboxAspect));
    // At 9:16, a 1920 by 1080 output gives width 608 (607.5 rounded) and height 1080, with the
    // view at x 656. A 1080 by 2400 output is limited by its width: 1080 by 1920 at y 240.
    float height = std::min(output.y, std::round(width / rendererState.letterboxAspect));
    return {std::floor((output.x - width) / 2), std::floor((output.y - height) / 2), width, height};
}

Vector2 Renderer::ScreenSize() {
    Rect view = ViewRect();
    return {view.width, view.height};
}

Vector2 Renderer::WindowToScreen(Vector2 windowPoint) {
    // Window points can span several pixels on dense displays, so they are scaled before the view
    // offset is taken off. Points over the bars give coordinates outside the view's size.
    Vector2 target = windowPoint * rendererState.backend->PixelsPerWindowPoint();
    Rect view = ViewRect();
    return {target.x - view.x, view.y + view.height - target.y};
}

ERenderQuality Renderer::Quality() { return rendererState.quality; }

void Renderer::SetQuality(ERenderQuality quality) { rendererState.quality = quality; }

float Renderer::SpritePixelsPerUnit() {
    // DefaultSize is half the visible height: a 960-pixel view showing 10 units would give 96.
    float full = ScreenSize().y / (2 * Camera::DefaultSize);
    return rendererState.quality == ERenderQuality::Low ? full / 2 : full;
}

bool Renderer::SaveScreenshotPng(const std::filesystem::path& path) { return rendererState.backend->SaveScreenshotPng(path); }

void Renderer::Reset() {
    rendererState.backend.reset();  // the old backend goes before the new one exists: only one holds the display
    rendererState = RendererState{};
}

}  // namespace Engine
