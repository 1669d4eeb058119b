#pragma once
#include "engine/physics/Collider.h"

namespace Engine {

/// A circle around the offset. It stays round: the radius scales with the larger of the entity's two scales.
class CircleCollider final : public Collider {
public:
    [[nodiscard]] float Radius() const { return radius; }
    /// Local units; negative or non-finite is logged and taken as 0 (no shape).
    void SetRadius(float value);

    [[nodiscard]] const char* TypeName() const override { return "CircleCollider"; }

protected:
    void DescribeShape(ShapeBuilder& builder) const override;
    /// "radius".
    void ReflectShape(Fields& fields) override;

private:
    float radius = 0.5f;
};

}  // namespace Engine
