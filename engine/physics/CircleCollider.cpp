/*
 * Describes a circle whose world radius follows the larger absolute scale: radius 0.5 at scale
 * (-3, 2) becomes 1.5.
 */
#include "engine/physics/CircleCollider.h"

#include <algorithm>
#include <cmath>
#include <fmt/format.h>

#include "engine/assets/Fields.h"

namespace Engine {

void CircleCollider::SetRadius(float value) {
    // Written as a negated comparison so that NaN, which fails every ordering test, is caught too.
    if (!(value >= 0) || !std::isfinite(value)) {
        Warn(fmt::format("radius {} must be finite and not negative; using 0", value), nullptr);
        value = 0;
    }
    radius = value;
    ShapeChanged();
}

void CircleCollider::DescribeShape(ShapeBuilder& builder) const {
    Vector2 s = builder.Scale();
    builder.AddCircle(Offset(), radius * std::max(std::fabs(s.x), std::fabs(s.y)));
}

void CircleCollider::ReflectShape(Fields& fields) { fields.Field("radius", radius, {0, 1e6f}); }

}  // namespace Engine
