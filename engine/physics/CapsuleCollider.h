#pragma once
#include "engine/physics/Collider.h"
#include "engine/physics/ECapsuleDirection.h"

namespace Engine {

/// A stadium fitted into `size` around the offset: round ends across `direction`, their radius half the extent
/// across it (when it is no longer than it is wide, a circle of that radius). Box2D has no capsule, so it is a box and
/// two circles; queries and contacts treat them as one collider.
class CapsuleCollider final : public Collider {
public:
    [[nodiscard]] Vector2 Size() const { return size; }
    /// Width and height in local units; negative or non-finite parts are logged and taken as 0 (no shape).
    void SetSize(Vector2 value);
    [[nodiscard]] ECapsuleDirection Direction() const { return direction; }
    void SetDirection(ECapsuleDirection value);

    /// Describes a capsule of `size` around a local point (shared with Physics::QueryCapsule).
    static void Describe(ShapeBuilder& builder, Vector2 center, Vector2 size, ECapsuleDirection direction);

    [[nodiscard]] const char* TypeName() const override { return "CapsuleCollider"; }

protected:
    void DescribeShape(ShapeBuilder& builder) const override;
    /// "size", "direction".
    void ReflectShape(Fields& fields) override;

private:
    Vector2 size{0.5f, 1};
    ECapsuleDirection direction = ECapsuleDirection::Vertical;
};

}  // namespace Engine
