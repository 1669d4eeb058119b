#pragma once
#include "engine/core/Math.h"

namespace Engine {

class Transform;

/// A transform's pose as a rigid body sees it: the world position and the rotation of the world matrix, the
/// entity's own scale and mirroring left out (they go into the collider shapes). Under a mirrored ancestor a
/// local rotation turns the other way on screen, so this rotation differs from Transform::Rotation there.
struct BodyPose {
    Vector2 position;
    /// Degrees, counter-clockwise.
    float rotation = 0;

    [[nodiscard]] static BodyPose Of(const Transform& transform);
    /// Moves and turns the transform so that BodyPose::Of gives this pose; its z and scale stay.
    static void Apply(Transform& transform, BodyPose pose);
};

}  // namespace Engine
