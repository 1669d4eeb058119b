/*
 * Converts between a Transform and the position and rotation a rigid body uses, allowing for
 * mirrored ancestors. Of and Apply are inverses, so a change to how one treats mirroring must be
 * matched in the other.
 */
#include "engine/physics/BodyPose.h"

#include "engine/core/Transform.h"

namespace Engine {
namespace {
bool Mirrors(const Transform& t) {
    // Negative scales on both axes cancel out; only one negative axis mirrors.
    Vector3 s = t.LocalScale();
    return s.x * s.y < 0;
}

/// Rotation of `t`'s world matrix: each mirrored ancestor flips the sense of every rotation below it.
float WorldRotation(const Transform& t) {
    float angle = t.LocalRotation();
    // A local 30 under a mirrored parent turned by 10 gives 10 - 30 = -20.
    for (const Transform* p = t.Parent(); p; p = p->Parent()) angle = p->LocalRotation() + (Mirrors(*p) ? -angle : angle);
    return angle;
}
}  // namespace

BodyPose BodyPose::Of(const Transform& transform) {
    if (!transform.Parent()) return {transform.LocalPosition().XY(), transform.LocalRotation()};
    return {transform.Position().XY(), WorldRotation(transform)};
}

void BodyPose::Apply(Transform& transform, BodyPose pose) {
    const Transform* parent = transform.Parent();
    if (!parent) {
        transform.SetLocalPosition({pose.position.x, pose.position.y, transform.LocalPosition().z});
        transform.SetLocalRotation(pose.rotation);
        return;
    }
    float sense = 1;
    for (const Transform* p = parent; p; p = p->Parent())
        if (Mirrors(*p)) sense = -sense;
    transform.SetPosition({pose.position.x, pose.position.y, transform.Position().z});
    // Undoes WorldRotation: for -20 under that same parent, -1 * (-20 - 10) = 30.
    transform.SetLocalRotation(sense * (pose.rotation - WorldRotation(*parent)));
}

}  // namespace Engine
