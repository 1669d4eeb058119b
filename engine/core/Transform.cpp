/*
 * Places an entity relative to its parent and derives world values by walking up the parent chain.
 * Changes to local values end in Touch, which stamps the transform from one global counter.
 * WorldMatrix compares the highest stamp on the chain with the one its cached matrix was built at,
 * so children need no notice when an ancestor moves. SetParent and SetSiblingIndex edit the
 * parent's child list, or the scene's root list when there is no parent.
 */
#include "engine/core/Transform.h"

#include <algorithm>
#include <cassert>

#include "engine/core/Entity.h"
#include "engine/core/Scene.h"
#include "engine/core/World.h"

namespace Engine {
namespace {
// Shared by all transforms so that a new stamp exceeds every earlier one. With separate counters,
// a child going from 1 to 2 under a parent at 5 would leave the maximum at 5 and the change
// unseen.
uint64_t transformVersionCounter = 0;
}  // namespace

void Transform::Touch() { version = ++transformVersionCounter; }

uint64_t Transform::Version() const {
    uint64_t v = version;
    for (const Transform* t = parent; t; t = t->parent) v = std::max(v, t->version);
    return v;
}

// Behaviours and animations set the same values frame after frame; only a real change may move Version on, or
// every cache keyed on it (world matrices, the physics sync) would be rebuilt for nothing.
void Transform::SetLocalPosition(Vector3 value) {
    if (value == localPosition) return;
    localPosition = value;
    Touch();
}
void Transform::SetLocalRotation(float degrees) {
    if (degrees == localRotation) return;
    localRotation = degrees;
    Touch();
}
void Transform::SetLocalScale(Vector3 value) {
    if (value == localScale) return;
    localScale = value;
    Touch();
}

// The pair (a, b) is where the local x axis lands and (c, d) the y axis: 90 degrees with scale (2,
// 1) gives about (0, 2) and (-1, 0). Depth is kept apart, as rotation does not touch it.
Transform::Affine Transform::LocalMatrix() const {
    float r = localRotation * Math::Deg2Rad;
    float cs = std::cos(r), sn = std::sin(r);
    // Translate · Rotate · Scale
    return {cs * localScale.x, sn * localScale.x, -sn * localScale.y, cs * localScale.y, localPosition.x, localPosition.y,
            localPosition.z};
}

Transform::Affine Transform::WorldMatrix() const {
    uint64_t current = Version();
    if (current == worldVersion) return world;
    Affine m = LocalMatrix();
    for (const Transform* t = parent; t; t = t->parent) {
        Affine p = t->LocalMatrix();
        // Each parent is applied on the left of what has been gathered so far, hence the walk from
        // child to root. Depth only scales and shifts: z 3 under a parent at z 10 with z scale 2
        // gives 16.
        m = {p.a * m.a + p.c * m.b,        p.b * m.a + p.d * m.b,        p.a * m.c + p.c * m.d,
             p.b * m.c + p.d * m.d,        p.a * m.tx + p.c * m.ty + p.tx, p.b * m.tx + p.d * m.ty + p.ty,
             m.tz * t->localScale.z + p.tz};
    }
    world = m;
    worldVersion = current;
    return m;
}

Vector3 Transform::TransformPoint(Vector3 local) const {
    Affine m = WorldMatrix();
    // The matrix carries no z scale, so it is taken from the chain separately.
    return {m.a * local.x + m.c * local.y + m.tx, m.b * local.x + m.d * local.y + m.ty, m.tz + local.z * LossyScale().z};
}

Vector3 Transform::InverseTransformPoint(Vector3 world) const {
    Affine m = WorldMatrix();
    float det = m.a * m.d - m.b * m.c;
    // A zero x or y scale on the chain flattens the plane and leaves nothing to invert, so a
    // default vector is returned. The determinant is a product of scales, so a uniform scale below
    // about one millionth counts as flat too.
    if (std::fabs(det) < 1e-12f) return {};
    float x = world.x - m.tx, y = world.y - m.ty;
    float sz = LossyScale().z;
    return {(m.d * x - m.c * y) / det, (-m.b * x + m.a * y) / det, sz != 0 ? (world.z - m.tz) / sz : 0.f};
}

Vector2 Transform::TransformDirection(Vector2 local) const {
    Vector3 s = LossyScale();
    // Only the sign of the scale counts, so the length is kept: scale -2 on x turns (1, 0) into
    // (-1, 0) before the rotation.
    Vector2 mirrored{s.x < 0 ? -local.x : local.x, s.y < 0 ? -local.y : local.y};
    return Math::Rotate(mirrored, Rotation());
}

Vector3 Transform::Position() const {
    Affine m = WorldMatrix();
    return {m.tx, m.ty, m.tz};
}

void Transform::SetPosition(Vector3 world) {
    SetLocalPosition(parent ? parent->InverseTransformPoint(world) : world);
}

// A plain sum that is not wrapped: 350 under a parent at 20 gives 370.
float Transform::Rotation() const {
    float r = localRotation;
    for (const Transform* t = parent; t; t = t->parent) r += t->localRotation;
    return r;
}

void Transform::SetRotation(float worldDegrees) { SetLocalRotation(worldDegrees - (parent ? parent->Rotation() : 0.f)); }

// Multiplies axis by axis and ignores rotation, so it is only approximate under a rotated parent
// with uneven scale.
Vector3 Transform::LossyScale() const {
    Vector3 s = localScale;
    for (const Transform* t = parent; t; t = t->parent) s = Vector3::Scale(s, t->localScale);
    return s;
}

Vector3 Transform::Right() const {
    Vector2 r = Math::Rotate({1, 0}, Rotation());
    return {r.x, r.y, 0};
}

Vector3 Transform::Up() const {
    Vector2 u = Math::Rotate({0, 1}, Rotation());
    return {u.x, u.y, 0};
}

// A transform counts as a child of itself, which lets SetParent reject itself as parent with the
// same test.
bool Transform::IsChildOf(const Transform& other) const {
    for (const Transform* t = this; t; t = t->parent)
        if (t == &other) return true;
    return false;
}

// Takes the first child with a matching name at each level and never backtracks to a later
// namesake. An empty path returns this transform, and a missing part returns null.
Transform* Transform::FindChild(std::string_view path) const {
    const Transform* current = this;
    while (!path.empty() && current) {
        size_t slash = path.find('/');
        std::string_view part = path.substr(0, slash);
        const Transform* next = nullptr;
        for (Transform* child : current->children)
            if (child->GetEntity().Name() == part) {
                next = child;
                break;
            }
        current = next;
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    }
    return const_cast<Transform*>(current);
}

size_t Transform::SiblingIndex() const {
    if (parent) return size_t(std::find(parent->children.begin(), parent->children.end(), this) - parent->children.begin());
    const Entity* self = &GetEntity();
    const auto& roots = self->GetScene()->Roots();
    return size_t(std::find(roots.begin(), roots.end(), self) - roots.begin());
}

void Transform::SetSiblingIndex(size_t index) {
    Entity& self = GetEntity();
    if (parent) {
        auto& list = parent->children;
        std::erase(list, this);
        // The index counts after the removal: moving A to 1 in A, B, C gives B, A, C. One past the
        // end is cut to the end.
        list.insert(list.begin() + std::ptrdiff_t(std::min(index, list.size())), this);
    } else if (Scene* scene = self.GetScene()) {
        auto& list = scene->roots;
        std::erase(list, &self);
        list.insert(list.begin() + std::ptrdiff_t(std::min(index, list.size())), &self);
    }
    Touch();
}

void Transform::SetParent(Transform* newParent, bool keepWorld) {
    if (newParent == parent) return;
    assert((!newParent || !newParent->IsChildOf(*this)) && "SetParent: a transform cannot go under its own descendant");
    // Where NDEBUG removes the assert, this still refuses the cycle, which would make every walk
    // up the parents endless.
    if (newParent && newParent->IsChildOf(*this)) return;
    Entity& self = GetEntity();
    // Read before the links change, because all three walk the old parent chain.
    Vector3 worldPosition = Position();
    float worldRotation = Rotation();
    Vector3 worldScale = LossyScale();

    Scene* oldScene = self.GetScene();
    if (parent) std::erase(parent->children, this);
    else if (oldScene) std::erase(oldScene->roots, &self);

    parent = newParent;
    // Detaching keeps the entity in its scene, where it becomes a root.
    Scene* newScene = newParent ? newParent->GetEntity().GetScene() : oldScene;
    if (parent) parent->children.push_back(this);
    else if (newScene) newScene->roots.push_back(&self);
    if (newScene != oldScene) {
        // Each entity stores its own scene, so the whole subtree has to be updated, not just this
        // one.
        std::vector<Transform*> stack{this};
        while (!stack.empty()) {
            Transform* t = stack.back();
            stack.pop_back();
            t->GetEntity().scene = newScene;
            for (Transform* c : t->children) stack.push_back(c);
        }
    }

    if (keepWorld) {
        Vector3 parentScale = parent ? parent->LossyScale() : Vector3{1, 1, 1};
        // A parent scale of zero cannot be divided out, so the world value is kept as the local
        // one. Otherwise world scale 6 under parent scale 2 gives 3.
        auto safeDiv = [](float a, float b) { return b != 0 ? a / b : a; };
        localScale = {safeDiv(worldScale.x, parentScale.x), safeDiv(worldScale.y, parentScale.y),
                      safeDiv(worldScale.z, parentScale.z)};
        localRotation = worldRotation - (parent ? parent->Rotation() : 0.f);
        localPosition = parent ? parent->InverseTransformPoint(worldPosition) : worldPosition;
    }
    // The local fields were written directly, and the new chain may carry older stamps than the
    // cached matrix; a fresh stamp invalidates this transform and its descendants in both cases.
    Touch();
    // Called once links, scene and local values are settled, so whatever it runs sees the
    // transform in its new place.
    World::OnActiveChanged(self);
}

}  // namespace Engine
