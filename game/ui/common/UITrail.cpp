/*
 * Records where a target has been and draws the path as a ribbon that fades with age. OnAfterFrame
 * drops expired points and appends the target's position; Paint turns the same list into two
 * vertices per point and two triangles per pair of neighbours. The list runs from oldest to
 * newest, and Paint joins the points in that order.
 */
#include "game/ui/common/UITrail.h"

#include <algorithm>

#include "engine/assets/Fields.h"
#include "engine/core/Entity.h"
#include "engine/render/RenderBackend.h"
#include "engine/time/Time.h"
#include "engine/ui/UiPainter.h"
#include "engine/ui/UiRect.h"

namespace Tarvolin::UI {

UITrail::UITrail() { SetHitTestable(false); }

// Points already dropped stay until they expire, so the ribbon joins the former target's path to
// the new one's.
void UITrail::SetTarget(Engine::UiRect* value) { target = value; }

void UITrail::Reflect(Engine::Fields& fields) {
    UiGraphic::Reflect(fields);
    fields.Field("target", target);
    fields.Field("lifetime", lifetime);
    fields.Field("minVertexDistance", minVertexDistance);
    fields.Field("startWidth", startWidth);
    fields.Field("endWidth", endWidth);
}

std::vector<Engine::Vector2> UITrail::Points() const {
    std::vector<Engine::Vector2> result;
    result.reserve(points.size());
    for (const TrailPoint& point : points) result.push_back(point.position);
    return result;
}

void UITrail::OnAfterFrame() {
    double now = Engine::Time::TimeSinceStart();
    // Done before the target check, so the trail of a missing or inactive target still ages away.
    std::erase_if(points, [&](const TrailPoint& p) { return now - p.bornAt > lifetime; });
    if (!target || !target->GetEntity().IsActiveInTree()) return;
    // Points are kept in this element's local space, so moving the element moves the whole trail
    // with it.
    Engine::Vector2 here = GetTransform().InverseTransformPoint(target->WorldPosition()).XY();
    if (points.empty() || Engine::Vector2::Distance(points.back().position, here) >= minVertexDistance)
        points.push_back({here, now});
}

void UITrail::Paint(Engine::UiPainter& painter) {
    // A ribbon needs two points, and the age below is divided by lifetime.
    if (points.size() < 2 || lifetime <= 0) return;
    Engine::Color color = DrawColor();
    double now = Engine::Time::TimeSinceStart();
    std::vector<Engine::RenderVertex> vertices;
    std::vector<int> indices;
    vertices.reserve(points.size() * 2);
    for (size_t i = 0; i < points.size(); ++i) {
        // Youth: 1 at a point just dropped, 0 at one about to expire.
        float youth = 1 - std::clamp(float((now - points[i].bornAt) / lifetime), 0.f, 1.f);
        // The direction runs from the previous point to the next; the first and last points stand
        // in for their missing neighbour.
        Engine::Vector2 along = points[std::min(i + 1, points.size() - 1)].position - points[i > 0 ? i - 1 : 0].position;
        // Perpendicular to the path, half the width to each side: startWidth 10 and endWidth 2 at
        // youth 0.5 give a width of 6, so 3 each way.
        Engine::Vector2 side = Engine::Vector2{-along.y, along.x}.Normalized() *
                               (Engine::Math::LerpUnclamped(endWidth, startWidth, youth) / 2);
        Engine::Color shade = color.WithAlpha(color.a * youth);
        vertices.push_back({points[i].position + side, shade, {0, 0}});
        vertices.push_back({points[i].position - side, shade, {0, 1}});
        if (i == 0) continue;
        // The previous point owns vertices a and b, this one c and d. For i = 1 they are 0 to 3,
        // and the triangles are 0 1 2 and 1 3 2.
        int a = int(2 * i - 2), b = a + 1, c = a + 2, d = a + 3;
        indices.insert(indices.end(), {a, b, c, b, d, c});
    }
    painter.Draw(nullptr, vertices, indices);
}

}  // namespace Tarvolin::UI
