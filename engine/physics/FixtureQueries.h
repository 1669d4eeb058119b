#pragma once
// Engine-internal: exact shape tests on Box2D fixtures for queries, bounds and closest points.
#include <utility>

#include "engine/core/Math.h"
#include "engine/physics/BoundingBox.h"

class b2Fixture;
class b2Shape;
struct b2Transform;

namespace Engine {

class Collider;

class FixtureQueries {
public:
    /// The collider that made the fixture (every fixture of ours carries it).
    [[nodiscard]] static Collider* ColliderOf(const b2Fixture& fixture);
    /// True when two placed shapes touch or overlap, over all their children. Polygons are taken without Box2D's
    /// collision skin, so the test is exact.
    [[nodiscard]] static bool Overlap(const b2Shape& a, const b2Transform& placeA, const b2Shape& b, const b2Transform& placeB);
    /// True when a fixture overlaps a shape placed in the world.
    [[nodiscard]] static bool Overlap(const b2Fixture& fixture, const b2Shape& shape, const b2Transform& place);
    /// The fixture's point closest to `point` and its distance; (`point`, 0) when the point lies inside.
    [[nodiscard]] static std::pair<Vector2, float> ClosestPoint(const b2Fixture& fixture, Vector2 point);
    /// The tight world box of a fixture (Box2D's own boxes include the skin and the last step's sweep).
    [[nodiscard]] static BoundingBox Bounds(const b2Fixture& fixture);
};

}  // namespace Engine
