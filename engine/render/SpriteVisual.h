#pragma once
#include <memory>

#include "engine/render/Sprite.h"
#include "engine/render/Visual.h"

namespace Engine {

/// Draws a sprite at its entity's transform: turned by the rotation, scaled by the scale, mirrored by a negative
/// scale. Colour (with alpha) and the material ("_TintColor", "_HitEffectBlend", "_MainTex" cell) colour it.
class SpriteVisual final : public Visual {
public:
    /// Null shows nothing.
    [[nodiscard]] const std::shared_ptr<const Sprite>& GetSprite() const { return sprite; }
    void SetSprite(std::shared_ptr<const Sprite> value) { sprite = std::move(value); }
    [[nodiscard]] Color GetColor() const { return color; }
    void SetColor(Color value) { color = value; }

    /// The world-space box around the drawn sprite; without a sprite, an empty box at the entity's position.
    [[nodiscard]] Rect WorldBounds() const;
    /// The drawn quad's corners in world units, counter-clockwise from the sprite's bottom-left.
    void WorldCorners(Vector2 (&corners)[4]) const;

    void Draw(RenderContext& context) const override;
    void Reflect(Fields& fields) override;
    const char* TypeName() const override { return "SpriteVisual"; }

private:
    std::shared_ptr<const Sprite> sprite;
    Color color = Color::White();
};

}  // namespace Engine
