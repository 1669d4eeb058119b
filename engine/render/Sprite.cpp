/*
 * Reads and checks sprite metadata, and places a sprite's rectangle around its pivot.
 */
#include "engine/render/Sprite.h"

#include <fmt/format.h>

#include "engine/assets/Fields.h"

namespace Engine {

void SpriteBorder::Reflect(Fields& f) {
    // The pairs hold pointers, so reading and correcting change the members themselves.
    for (auto [key, value] : {std::pair{"left", &left}, {"bottom", &bottom}, {"right", &right}, {"top", &top}}) {
        f.Field(key, *value);
        if (f.IsReading() && *value < 0) {
            f.Warning(fmt::format("border '{}' is {}; it must not be negative, using 0", key, *value));
            *value = 0;
        }
    }
}

void SpriteMetadata::Reflect(Fields& f) {
    f.Field("pivot", pivot);
    // Saved before the read overwrites it, so a rejected value can be replaced.
    float defaultPixelsPerUnit = pixelsPerUnit;
    f.Field("pixelsPerUnit", pixelsPerUnit);
    // Written as a negation so that NaN is rejected too.
    if (f.IsReading() && !(pixelsPerUnit > 0)) {
        f.Error(fmt::format("pixelsPerUnit is {}; it must be above 0, using {}", pixelsPerUnit, defaultPixelsPerUnit));
        pixelsPerUnit = defaultPixelsPerUnit;
    }
    f.Field("border", border);
}

Sprite::Sprite(std::string path, Vector2 pixelSize, SpriteMetadata metadata, std::shared_ptr<const Texture> texture)
    : path(std::move(path)), pixelSize(pixelSize), metadata(metadata), texture(std::move(texture)) {}

Rect Sprite::LocalRect() const {
    Vector2 size = WorldSize();
    // A 200 by 100 sprite at 100 pixels per unit measures 2 by 1; with pivot (0.25, 0.5) the
    // result is {-0.5, -0.5, 2, 1}.
    return {-metadata.pivot.x * size.x, -metadata.pivot.y * size.y, size.x, size.y};
}

}  // namespace Engine
