/*
 * Supplies a rectangle's four corners, counter-clockwise from the lower left, to the shape
 * builder. SetSize rebuilds a live shape itself, while ReflectShape leaves that to
 * Collider::Reflect, which calls ShapeChanged after it.
 */
#include "engine/physics/BoxCollider.h"

#include <array>

#include "engine/assets/Fields.h"

namespace Engine {

void BoxCollider::SetSize(Vector2 value) {
    size = CheckedSize(value, "size", nullptr);
    ShapeChanged();
}

void BoxCollider::DescribeShape(ShapeBuilder& builder) const {
    Vector2 o = Offset(), h = size * 0.5f;
    std::array<Vector2, 4> corners{Vector2{o.x - h.x, o.y - h.y}, Vector2{o.x + h.x, o.y - h.y}, Vector2{o.x + h.x, o.y + h.y},
                                   Vector2{o.x - h.x, o.y + h.y}};
    builder.AddConvex(corners);
}

void BoxCollider::ReflectShape(Fields& fields) {
    fields.Field("size", size);
    if (fields.IsReading()) size = CheckedSize(size, "size", &fields);
}

}  // namespace Engine
