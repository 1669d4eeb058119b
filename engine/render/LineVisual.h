#pragma once
#include <vector>

#include "engine/render/StripVisual.h"

namespace Engine {

/// A band through a list of points, its width and colour blended from the first point to the last (widths 0.1 by
/// default).
class LineVisual final : public StripVisual {
public:
    LineVisual();

    [[nodiscard]] const std::vector<Vector3>& Positions() const { return positions; }
    void SetPositions(std::vector<Vector3> points) { positions = std::move(points); }
    [[nodiscard]] size_t PositionCount() const { return positions.size(); }
    /// Grows with copies of the last point (or the origin) or drops points from the end.
    void SetPositionCount(size_t count);
    /// An index past the end is logged and ignored.
    void SetPosition(size_t index, Vector3 point);

    /// True (default): positions are world points; false: points in the entity's space, moving with it.
    [[nodiscard]] bool UseWorldSpace() const { return useWorldSpace; }
    void SetUseWorldSpace(bool value) { useWorldSpace = value; }

    void Draw(RenderContext& context) const override;
    void Reflect(Fields& fields) override;
    const char* TypeName() const override { return "LineVisual"; }

private:
    std::vector<Vector3> positions;
    bool useWorldSpace = true;
};

}  // namespace Engine
