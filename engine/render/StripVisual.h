#pragma once
#include <memory>
#include <span>

#include "engine/render/Sprite.h"
#include "engine/render/StripMesh.h"
#include "engine/render/Visual.h"

namespace Engine {

/// Base of the visuals drawn as one band (LineVisual, TrailVisual): width and colour blended from start to end
/// values along it, and an optional sprite stretched over its whole length (its "_MainTex" cell picks a sheet
/// frame); without one the band is solid colour.
class StripVisual : public Visual {
public:
    /// Widths in world units at the start and the end of the band.
    [[nodiscard]] float StartWidth() const { return startWidth; }
    [[nodiscard]] float EndWidth() const { return endWidth; }
    void SetWidths(float start, float end);
    [[nodiscard]] Color StartColor() const { return startColor; }
    [[nodiscard]] Color EndColor() const { return endColor; }
    void SetColors(Color start, Color end);

    [[nodiscard]] const std::shared_ptr<const Sprite>& GetSprite() const { return sprite; }
    void SetSprite(std::shared_ptr<const Sprite> value) { sprite = std::move(value); }

protected:
    StripVisual(float startWidth, float endWidth, Color startColor, Color endColor);

    /// The band's point at `position`, `t` (0..1) of the way from the start values to the end ones.
    [[nodiscard]] StripMesh::Point PointAt(Vector2 position, float t) const;
    /// Draws the band through `points` in world space with the sprite's texture and the material's style.
    void DrawStrip(RenderContext& context, std::span<const StripMesh::Point> points) const;
    /// "startWidth", "endWidth", "startColor", "endColor" and "sprite"; derived visuals reflect these last.
    void ReflectStrip(Fields& fields);

private:
    float startWidth;
    float endWidth;
    Color startColor;
    Color endColor;
    std::shared_ptr<const Sprite> sprite;
};

}  // namespace Engine
