#pragma once
#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace Engine {

/// Position, z rotation (degrees) and scale of an entity relative to its parent; holds the ordered children.
/// A negative x scale mirrors the entity and everything under it.
class Transform final : public Component {
public:
    [[nodiscard]] Vector3 LocalPosition() const { return localPosition; }
    void SetLocalPosition(Vector3 value);
    [[nodiscard]] float LocalRotation() const { return localRotation; }
    void SetLocalRotation(float degrees);
    [[nodiscard]] Vector3 LocalScale() const { return localScale; }
    void SetLocalScale(Vector3 value);

    [[nodiscard]] Vector3 Position() const;
    void SetPosition(Vector3 world);
    /// World z rotation: the sum of the rotations up the chain, in degrees.
    [[nodiscard]] float Rotation() const;
    void SetRotation(float worldDegrees);
    /// World scale with sign: the product of the local scales up the chain.
    [[nodiscard]] Vector3 LossyScale() const;

    [[nodiscard]] Vector3 Right() const;
    [[nodiscard]] Vector3 Up() const;
    [[nodiscard]] static Vector3 Forward() { return {0, 0, 1}; }

    [[nodiscard]] Vector3 TransformPoint(Vector3 local) const;
    [[nodiscard]] Vector3 InverseTransformPoint(Vector3 world) const;
    /// A direction turned by the world rotation and mirrored by the world scale's signs, not scaled.
    [[nodiscard]] Vector2 TransformDirection(Vector2 local) const;

    [[nodiscard]] Transform* Parent() const { return parent; }
    /// Re-parents (null: to the scene root). With keepWorld the world position, rotation and scale stay.
    /// An entity moved under a parent of another scene moves to that scene.
    void SetParent(Transform* newParent, bool keepWorld = true);
    [[nodiscard]] size_t ChildCount() const { return children.size(); }
    [[nodiscard]] Transform* GetChild(size_t index) const { return index < children.size() ? children[index] : nullptr; }
    [[nodiscard]] const std::vector<Transform*>& Children() const { return children; }
    [[nodiscard]] size_t SiblingIndex() const;
    void SetSiblingIndex(size_t index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling() { SetSiblingIndex(SIZE_MAX); }
    /// True when this transform is `other` or lies under it.
    [[nodiscard]] bool IsChildOf(const Transform& other) const;
    /// Finds a descendant by a '/'-separated path of names ("Body/Head"); null when absent.
    [[nodiscard]] Transform* FindChild(std::string_view path) const;

    /// Bumped on every change of this transform or an ancestor (setting the value it has is none); lets caches (the
    /// world matrix, the physics sync) skip unchanged poses.
    [[nodiscard]] uint64_t Version() const;

    const char* TypeName() const override { return "Transform"; }

private:
    friend class Entity;
    friend class World;
    struct Affine {
        float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0, tz = 0;  // x' = a x + c y + tx, y' = b x + d y + ty
    };
    [[nodiscard]] Affine LocalMatrix() const;
    [[nodiscard]] Affine WorldMatrix() const;
    void Touch();
    void ReplaceChildren(std::vector<Transform*>& list, Transform* child, bool add);

    Vector3 localPosition{};
    float localRotation = 0;
    Vector3 localScale{1, 1, 1};
    Transform* parent = nullptr;
    std::vector<Transform*> children;
    uint64_t version = 0;
    // Positions are read far more often than transforms move, so the world matrix is kept until Version moves on.
    mutable Affine world;
    mutable uint64_t worldVersion = UINT64_MAX;  // the Version `world` was computed at; never a real one at first
};

}  // namespace Engine
