#pragma once
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "engine/render/Texture.h"

namespace Engine {

/// Decodes image files through SDL_image into textures.
class SdlImages {
public:
    /// Rasterises an SVG into `width` × `height` pixels (the drawing keeps its proportions, fitted inside).
    /// Null with `error` filled when the file cannot be read or parsed.
    [[nodiscard]] static std::shared_ptr<Texture> RasteriseSvg(const std::filesystem::path& file, int width,
                                                               int height, std::string& error);
    /// Decodes the bytes of a PNG file at its own resolution; null with `error` filled on failure. The caller checks
    /// the size the header claims first: decoding allocates width × height × 4 bytes before reading any pixel.
    [[nodiscard]] static std::shared_ptr<Texture> DecodePng(std::string_view bytes, std::string& error);
};

}  // namespace Engine
