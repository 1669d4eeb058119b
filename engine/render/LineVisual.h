#pragma once
#include <memory>
#include <vector>

#include "engine/render/Sprite.h"
#include "engine/render/Visual.h"

namespace Engine {

/// A band through a list of points, its width and colour blended from the first point to the last. An optional
/// sprite is stretched along the whole length (its "_MainTex" cell picks a sheet frame); without one the band is
/// solid colour.
class LineVisual final : public Visual {
public:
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

    /// Widths in world units at the first and last point (0.1 by default).
    [[nodiscard]] float StartWidth() const { return startWidth; }
    [[nodiscard]] float EndWidth() const { return endWidth; }
    void SetWidths(float start, float end);
    [[nodiscard]] Color StartColor() const { return startColor; }
    [[nodiscard]] Color EndColor() const { return endColor; }
    void SetColors(Color start, Color end);

    [[nodiscard]] const std::shared_ptr<const Sprite>& GetSprite() const { return sprite; }
    void SetSprite(std::shared_ptr<const Sprite> value) { sprite = std::move(value); }

    void Draw(RenderContext& context) const override;
    void Reflect(Fields& fields) override;
    const char* TypeName() const override { return "LineVisual"; }

private:
    std::vector<Vector3> positions;
    bool useWorldSpace = true;
    float startWidth = 0.1f;
    float endWidth = 0.1f;
    Color startColor = Color::White();
    Color endColor = Color::White();
    std::shared_ptr<const Sprite> sprite;
};

}  // namespace Engine
