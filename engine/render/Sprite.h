#pragma once
#include <memory>
#include <string>

#include "engine/core/Math.h"
#include "engine/render/Texture.h"

namespace Engine {

class Fields;

/// Nine-slice borders in sprite pixels: the parts that keep their size when the sprite is stretched.
struct SpriteBorder {
    float left = 0, bottom = 0, right = 0, top = 0;
    [[nodiscard]] bool IsEmpty() const { return left <= 0 && bottom <= 0 && right <= 0 && top <= 0; }
    constexpr bool operator==(const SpriteBorder&) const = default;
    void Reflect(Fields& fields);
};

/// What `<name>.svg.json` (or `.png.json`) says about a sprite; the defaults apply when it is absent.
/// Authored as {"pivot": [x, y], "pixelsPerUnit": 100, "border": {"left": 0, "bottom": 0, "right": 0, "top": 0}}.
struct SpriteMetadata {
    /// Point the sprite turns around and sits on, as a fraction of its size from the bottom-left corner.
    Vector2 pivot{0.5f, 0.5f};
    /// Sprite pixels (SVG user units, PNG pixels) per world unit.
    float pixelsPerUnit = 100;
    SpriteBorder border;
    /// Negative borders and a pixelsPerUnit at or below 0 are reported and replaced by the defaults.
    void Reflect(Fields& fields);
};

/// An image with a pivot and a size in the world: an SVG or PNG under assets/, loaded once by `Sprites`.
/// Immutable once loaded, except that a live reload (Assets::Reload, development runs) copies a new version over it
/// between frames; shared by every visual that shows it.
class Sprite final {
public:
    /// `pixelSize` is the authored size in sprite pixels; `texture` may be null where nothing is drawn (headless).
    Sprite(std::string path, Vector2 pixelSize, SpriteMetadata metadata, std::shared_ptr<const Texture> texture);

    /// Path relative to assets/ ("Sprites/Units/Knight.svg").
    [[nodiscard]] const std::string& Path() const { return path; }
    /// Authored size in sprite pixels, whatever resolution the texture was rasterised at.
    [[nodiscard]] Vector2 PixelSize() const { return pixelSize; }
    [[nodiscard]] float PixelsPerUnit() const { return metadata.pixelsPerUnit; }
    [[nodiscard]] Vector2 Pivot() const { return metadata.pivot; }
    [[nodiscard]] const SpriteBorder& Border() const { return metadata.border; }
    /// Size in world units at scale 1.
    [[nodiscard]] Vector2 WorldSize() const { return pixelSize / metadata.pixelsPerUnit; }
    /// The sprite's rectangle in its own unscaled, unrotated space, the pivot at the origin (world units).
    [[nodiscard]] Rect LocalRect() const;
    /// Rasterised pixels; null when the backend draws nothing.
    [[nodiscard]] const std::shared_ptr<const Texture>& GetTexture() const { return texture; }

private:
    std::string path;
    Vector2 pixelSize;
    SpriteMetadata metadata;
    std::shared_ptr<const Texture> texture;
};

}  // namespace Engine
