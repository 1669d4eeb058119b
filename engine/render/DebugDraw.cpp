/*
 * Collects coloured world-space segments while enabled, then draws and forgets them in DrawPass,
 * so a shape that should stay visible has to be added again for each pass. Providers serve that
 * purpose: DrawPass calls them before drawing. One global state holds the switch, the segments and
 * the providers.
 */
#include "engine/render/DebugDraw.h"

#include <vector>

#include "engine/render/RenderContext.h"

namespace Engine {
namespace {
constexpr float LineWidthPixels = 2;
constexpr int CircleSegments = 24;

struct Segment {
    Vector2 from, to;
    Color color;
};
struct ProviderEntry {
    int id;
    DebugDraw::Provider provider;
};
struct DebugDrawState {
    bool enabled = false;
    std::vector<Segment> segments;
    std::vector<ProviderEntry> providers;
    int nextProviderId = 1;
};
DebugDrawState debugDrawState;
}  // namespace

bool DebugDraw::Enabled() { return debugDrawState.enabled; }

void DebugDraw::SetEnabled(bool enabled) {
    debugDrawState.enabled = enabled;
    // DrawPass does not check the switch, so segments left here would still be drawn once.
    if (!enabled) debugDrawState.segments.clear();
}

void DebugDraw::Line(Vector2 from, Vector2 to, Color color) {
    if (debugDrawState.enabled) debugDrawState.segments.push_back({from, to, color});
}

void DebugDraw::Circle(Vector2 centre, float radius, Color color) {
    if (!debugDrawState.enabled) return;
    Vector2 previous = centre + Vector2{radius, 0};
    for (int i = 1; i <= CircleSegments; ++i) {
        // Each step turns 360 / 24 = 15 degrees; the last, i = 24, comes back to the start and
        // closes the circle.
        Vector2 next = centre + Math::Rotate({radius, 0}, 360.f * float(i) / CircleSegments);
        debugDrawState.segments.push_back({previous, next, color});
        previous = next;
    }
}

void DebugDraw::Polygon(std::span<const Vector2> points, Color color, bool closed) {
    if (!debugDrawState.enabled || points.size() < 2) return;
    for (size_t i = 0; i + 1 < points.size(); ++i) debugDrawState.segments.push_back({points[i], points[i + 1], color});
    // With two points the closing line would only repeat the first one.
    if (closed && points.size() > 2) debugDrawState.segments.push_back({points.back(), points.front(), color});
}

// Ids count up from 1, and a removed one is not handed out again until Reset restarts the count.
int DebugDraw::AddProvider(Provider provider) {
    int id = debugDrawState.nextProviderId++;
    debugDrawState.providers.push_back({id, std::move(provider)});
    return id;
}

void DebugDraw::RemoveProvider(int id) {
    // An unknown id removes nothing.
    std::erase_if(debugDrawState.providers, [id](const ProviderEntry& e) { return e.id == id; });
}

void DebugDraw::DrawPass(RenderContext& context) {
    auto providers = debugDrawState.providers;  // a provider may remove itself
    // Run before the drawing loop, so what providers add shows in this same pass.
    for (auto& entry : providers) entry.provider();
    if (context.GetCamera())
        for (const Segment& s : debugDrawState.segments)
            context.DrawLine(context.WorldToScreen(s.from), context.WorldToScreen(s.to), LineWidthPixels, s.color);
    // Cleared even without a camera, otherwise segments would pile up until one appears.
    debugDrawState.segments.clear();
}

// Also drops the providers and switches drawing off; ids from before the reset may then be given
// to new providers.
void DebugDraw::Reset() { debugDrawState = DebugDrawState{}; }

}  // namespace Engine
