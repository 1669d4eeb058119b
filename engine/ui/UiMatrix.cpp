/*
 * Builds 2D affine maps from transforms, and combines and inverts them. The first two coefficients
 * are where the x axis lands, the next two where the y axis lands, and the last two the
 * translation.
 */
#include "engine/ui/UiMatrix.h"

#include <cmath>

#include "engine/core/Transform.h"

namespace Engine {

UiMatrix UiMatrix::Local(const Transform& transform) {
    Vector3 position = transform.LocalPosition();
    Vector3 scale = transform.LocalScale();
    float degrees = transform.LocalRotation();
    if (degrees == 0) return {scale.x, 0, 0, scale.y, position.x, position.y};  // the common case skips the trigonometry
    float radians = degrees * Math::Deg2Rad;
    float cs = std::cos(radians), sn = std::sin(radians);
    // Scale is applied before rotation: at 90 degrees with scale 2, 1 the point (1, 0) goes to (0,
    // 2) plus the position.
    return {cs * scale.x, sn * scale.x, -sn * scale.y, cs * scale.y, position.x, position.y};
}

UiMatrix UiMatrix::World(const Transform& transform) {
    Vector2 origin = transform.TransformPoint({0, 0, 0}).XY();
    Vector2 x = transform.TransformPoint({1, 0, 0}).XY() - origin;
    Vector2 y = transform.TransformPoint({0, 1, 0}).XY() - origin;
    return {x.x, x.y, y.x, y.y, origin.x, origin.y};
}

UiMatrix UiMatrix::operator*(const UiMatrix& m) const {
    return {a * m.a + c * m.b, b * m.a + d * m.b, a * m.c + c * m.d, b * m.c + d * m.d,
            a * m.tx + c * m.ty + tx, b * m.tx + d * m.ty + ty};
}

bool UiMatrix::Inverse(UiMatrix& out) const {
    float det = a * d - b * c;
    if (std::fabs(det) < 1e-12f) {
        out = {};
        return false;
    }
    float inv = 1 / det;
    // The translation is undone through the inverted linear part: scale 2 with tx 10 gives a = 0.5
    // and tx = -5, so 10 maps back to 0.
    out = {d * inv, -b * inv, -c * inv, a * inv, (c * ty - d * tx) * inv, (b * tx - a * ty) * inv};
    return true;
}

}  // namespace Engine
