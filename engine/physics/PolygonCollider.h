#pragma once
#include <array>
#include <vector>

#include "engine/physics/Collider.h"
#include "engine/physics/EPolygonMode.h"

namespace Engine {

/// Shapes from closed paths of points (the ground's outline, for one), each path in the entity's local units,
/// moved by the offset, without a repeated last point, in either winding, not crossing itself. Solid paths are cut
/// into triangles (concave ones included); a path that crosses itself is logged and filled as well as it can be.
class PolygonCollider final : public Collider {
public:
    [[nodiscard]] const std::vector<std::vector<Vector2>>& Paths() const { return paths; }
    void SetPaths(std::vector<std::vector<Vector2>> value);
    [[nodiscard]] EPolygonMode Mode() const { return mode; }
    void SetMode(EPolygonMode value);

    [[nodiscard]] const char* TypeName() const override { return "PolygonCollider"; }

protected:
    void DescribeShape(ShapeBuilder& builder) const override;
    /// "mode", "paths".
    void ReflectShape(Fields& fields) override;

private:
    /// Cuts every path into triangles (Solid mode only); problems go to `fields` while reading, else to the log.
    void Triangulate(Fields* fields);

    std::vector<std::vector<Vector2>> paths;
    EPolygonMode mode = EPolygonMode::Solid;
    std::vector<std::array<Vector2, 3>> triangles;  // of every path, in local units before the offset
};

}  // namespace Engine
