#include "engine/physics/FixtureQueries.h"

#include <algorithm>
#include <box2d/b2_distance.h>
#include <box2d/box2d.h>
#include <cmath>

namespace Engine {
namespace {
/// A distance proxy of the shape's true outline: polygons and edges lose their collision skin.
b2DistanceProxy ExactProxy(const b2Shape& shape, int32 child) {
    b2DistanceProxy proxy;
    proxy.Set(&shape, child);
    if (shape.GetType() != b2Shape::e_circle) proxy.m_radius = 0;
    return proxy;
}

/// Whether the boxes are separated by more than the touching distance with room to spare (the boxes hold the skins,
/// so they only ever grow the shapes).
bool BoxesApart(const b2AABB& a, const b2AABB& b) {
    constexpr float margin = b2_linearSlop;
    return a.lowerBound.x - b.upperBound.x > margin || b.lowerBound.x - a.upperBound.x > margin ||
           a.lowerBound.y - b.upperBound.y > margin || b.lowerBound.y - a.upperBound.y > margin;
}

b2DistanceOutput Distance(const b2DistanceProxy& a, const b2Transform& placeA, const b2DistanceProxy& b, const b2Transform& placeB) {
    b2DistanceInput input;
    input.proxyA = a;
    input.proxyB = b;
    input.transformA = placeA;
    input.transformB = placeB;
    input.useRadii = true;
    b2SimplexCache cache;
    cache.count = 0;
    b2DistanceOutput output;
    b2Distance(&output, &cache, &input);
    return output;
}
}  // namespace

Collider* FixtureQueries::ColliderOf(const b2Fixture& fixture) {
    return reinterpret_cast<Collider*>(const_cast<b2Fixture&>(fixture).GetUserData().pointer);  // Box2D 2.4 has no const getter
}

bool FixtureQueries::Overlap(const b2Shape& a, const b2Transform& placeA, const b2Shape& b, const b2Transform& placeB) {
    for (int32 i = 0; i < a.GetChildCount(); ++i) {
        b2AABB boxA;
        a.ComputeAABB(&boxA, placeA, i);
        for (int32 j = 0; j < b.GetChildCount(); ++j) {
            // A ground chain has hundreds of edges and a query meets a few: children whose boxes lie clearly apart
            // are farther apart than the touching distance, so the exact test is left out for them.
            b2AABB boxB;
            b.ComputeAABB(&boxB, placeB, j);
            if (BoxesApart(boxA, boxB)) continue;
            if (Distance(ExactProxy(a, i), placeA, ExactProxy(b, j), placeB).distance < 10.f * b2_epsilon) return true;
        }
    }
    return false;
}

bool FixtureQueries::Overlap(const b2Fixture& fixture, const b2Shape& shape, const b2Transform& place) {
    return Overlap(*fixture.GetShape(), fixture.GetBody()->GetTransform(), shape, place);
}

std::pair<Vector2, float> FixtureQueries::ClosestPoint(const b2Fixture& fixture, Vector2 point) {
    b2Vec2 target(point.x, point.y);
    b2DistanceProxy pointProxy;
    pointProxy.Set(&target, 1, 0);
    b2Transform identity;
    identity.SetIdentity();
    const b2Shape& shape = *fixture.GetShape();
    std::pair<Vector2, float> best{point, INFINITY};
    for (int32 child = 0; child < shape.GetChildCount(); ++child) {
        b2DistanceOutput out = Distance(ExactProxy(shape, child), fixture.GetBody()->GetTransform(), pointProxy, identity);
        if (out.distance <= 0) return {point, 0.f};
        if (out.distance < best.second) best = {{out.pointA.x, out.pointA.y}, out.distance};
    }
    return best;
}

BoundingBox FixtureQueries::Bounds(const b2Fixture& fixture) {
    const b2Transform& place = fixture.GetBody()->GetTransform();
    const b2Shape& shape = *fixture.GetShape();
    b2Vec2 lo(INFINITY, INFINITY), hi(-INFINITY, -INFINITY);
    auto include = [&](b2Vec2 local, float radius) {
        b2Vec2 p = b2Mul(place, local);
        lo = b2Min(lo, p - b2Vec2(radius, radius));
        hi = b2Max(hi, p + b2Vec2(radius, radius));
    };
    switch (shape.GetType()) {
        case b2Shape::e_circle: {
            auto& circle = static_cast<const b2CircleShape&>(shape);
            include(circle.m_p, circle.m_radius);
            break;
        }
        case b2Shape::e_polygon: {
            auto& polygon = static_cast<const b2PolygonShape&>(shape);
            for (int32 i = 0; i < polygon.m_count; ++i) include(polygon.m_vertices[i], 0);
            break;
        }
        case b2Shape::e_chain: {
            auto& chain = static_cast<const b2ChainShape&>(shape);
            for (int32 i = 0; i < chain.m_count; ++i) include(chain.m_vertices[i], 0);
            break;
        }
        default:  // colliders make no other kinds
            break;
    }
    return BoundingBox::FromMinMax({lo.x, lo.y}, {hi.x, hi.y});
}

}  // namespace Engine
