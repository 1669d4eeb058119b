/*
 * Builds a capsule from a convex box and two circles, or from one circle when there is no straight
 * part. The radius is measured in world units so that the ends stay round under uneven scale,
 * while centers and corners are given in local units.
 */
#include "engine/physics/CapsuleCollider.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/assets/Fields.h"

namespace Engine {

std::span<const std::string_view> EnumNames(ECapsuleDirection) {
    static constexpr std::array<std::string_view, 2> names{"Vertical", "Horizontal"};
    return names;
}

void CapsuleCollider::SetSize(Vector2 value) {
    size = CheckedSize(value, "size", nullptr);
    ShapeChanged();
}

void CapsuleCollider::SetDirection(ECapsuleDirection value) {
    direction = value;
    ShapeChanged();
}

void CapsuleCollider::Describe(ShapeBuilder& builder, Vector2 center, Vector2 size, ECapsuleDirection direction) {
    // Sizes are worked out in world units, where the ends must be round, then taken back to local units.
    Vector2 scale{std::fabs(builder.Scale().x), std::fabs(builder.Scale().y)};
    bool vertical = direction == ECapsuleDirection::Vertical;
    float across = vertical ? size.x * scale.x : size.y * scale.y;
    float along = vertical ? size.y * scale.y : size.x * scale.x;
    float radius = across * 0.5f;
    float halfStraight = along * 0.5f - radius;
    // From here on the scale across the capsule is not 0, and past the next check neither is the
    // one along it, so the divisions below are defined.
    if (radius <= 0) return;
    // Size (0.5, 1) at scale (1, 1) gives radius 0.25 and half-length 0.25; at scale (2, 1) it
    // gives 0.5 and 0, hence a circle.
    if (halfStraight <= 1e-4f) {
        builder.AddCircle(center, radius);
        return;
    }
    Vector2 axis = vertical ? Vector2{0, halfStraight / scale.y} : Vector2{halfStraight / scale.x, 0};
    Vector2 side = vertical ? Vector2{radius / scale.x, 0} : Vector2{0, radius / scale.y};
    std::array<Vector2, 4> box{center - axis - side, center - axis + side, center + axis + side, center + axis - side};
    builder.AddConvex(box);
    builder.AddCircle(center + axis, radius);
    builder.AddCircle(center - axis, radius);
}

void CapsuleCollider::DescribeShape(ShapeBuilder& builder) const { Describe(builder, Offset(), size, direction); }

void CapsuleCollider::ReflectShape(Fields& fields) {
    fields.Field("size", size);
    fields.Field("direction", direction);
    if (fields.IsReading()) size = CheckedSize(size, "size", &fields);
}

}  // namespace Engine
