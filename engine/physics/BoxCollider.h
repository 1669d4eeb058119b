#pragma once
#include "engine/physics/Collider.h"

namespace Engine {

/// A rectangle around the offset, in the entity's local units.
class BoxCollider final : public Collider {
public:
    [[nodiscard]] Vector2 Size() const { return size; }
    /// Negative or non-finite parts are logged and taken as 0 (no shape).
    void SetSize(Vector2 value);

    [[nodiscard]] const char* TypeName() const override { return "BoxCollider"; }

protected:
    void DescribeShape(ShapeBuilder& builder) const override;
    /// "size".
    void ReflectShape(Fields& fields) override;

private:
    Vector2 size{1, 1};
};

}  // namespace Engine
