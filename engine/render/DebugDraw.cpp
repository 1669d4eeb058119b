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
struct State {
    bool enabled = false;
    std::vector<Segment> segments;
    std::vector<ProviderEntry> providers;
    int nextProviderId = 1;
};
State state;
}  // namespace

bool DebugDraw::Enabled() { return state.enabled; }

void DebugDraw::SetEnabled(bool enabled) {
    state.enabled = enabled;
    if (!enabled) state.segments.clear();
}

void DebugDraw::Line(Vector2 from, Vector2 to, Color color) {
    if (state.enabled) state.segments.push_back({from, to, color});
}

void DebugDraw::Circle(Vector2 centre, float radius, Color color) {
    if (!state.enabled) return;
    Vector2 previous = centre + Vector2{radius, 0};
    for (int i = 1; i <= CircleSegments; ++i) {
        Vector2 next = centre + Math::Rotate({radius, 0}, 360.f * float(i) / CircleSegments);
        state.segments.push_back({previous, next, color});
        previous = next;
    }
}

void DebugDraw::Polygon(std::span<const Vector2> points, Color color, bool closed) {
    if (!state.enabled || points.size() < 2) return;
    for (size_t i = 0; i + 1 < points.size(); ++i) state.segments.push_back({points[i], points[i + 1], color});
    if (closed && points.size() > 2) state.segments.push_back({points.back(), points.front(), color});
}

int DebugDraw::AddProvider(Provider provider) {
    int id = state.nextProviderId++;
    state.providers.push_back({id, std::move(provider)});
    return id;
}

void DebugDraw::RemoveProvider(int id) {
    std::erase_if(state.providers, [id](const ProviderEntry& e) { return e.id == id; });
}

void DebugDraw::DrawPass(RenderContext& context) {
    auto providers = state.providers;  // a provider may remove itself
    for (auto& entry : providers) entry.provider();
    if (context.GetCamera())
        for (const Segment& s : state.segments)
            context.DrawLine(context.WorldToScreen(s.from), context.WorldToScreen(s.to), LineWidthPixels, s.color);
    state.segments.clear();
}

void DebugDraw::Reset() { state = State{}; }

}  // namespace Engine
