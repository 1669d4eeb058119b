#pragma once
#include <filesystem>
#include <memory>

#include "engine/render/Sprite.h"

namespace Engine {

/// Reads sprite files for Assets::Load<Sprite>: an SVG (or PNG) with optional metadata beside it in
/// `<file>.json` ("Hero.svg.json"): {"pivot": [x, y], "pixelsPerUnit": 100, "border": [left, bottom, right, top]}.
/// Absent metadata means pivot at the centre, 100 pixels per unit, no borders. SVGs are rasterised once, at load,
/// for Renderer::SpritePixelsPerUnit() (so sprites loaded before a quality or backend change keep their
/// resolution); with a backend that draws nothing only the size is read.
class SpriteLoader {
public:
    /// Registers the loader for ".svg" and ".png" with Assets (after every Assets::Reset).
    static void Register();
    /// Reads one sprite file; null after a logged error (unreadable file or drawing, or a PNG whose header claims
    /// more than 4096 pixels on a side, refused before decoding). Bad metadata is logged and its defaults used;
    /// borders that do not fit the sprite shrink until they meet, with a warning. An SVG rasterised to nothing (it
    /// does not parse, or has no visible shapes) is reported and kept, so layouts still get its size.
    [[nodiscard]] static std::shared_ptr<Sprite> Load(const std::filesystem::path& file);
};

}  // namespace Engine
