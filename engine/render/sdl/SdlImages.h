#pragma once
#include <filesystem>
#include <memory>
#include <string>

#include "engine/render/Texture.h"

namespace Engine {

/// Decodes image files through SDL_image into textures.
class SdlImages {
public:
    /// Rasterises an SVG into `width` × `height` pixels (the drawing keeps its proportions, fitted inside).
    /// Null with `error` filled when the file cannot be read or parsed.
    [[nodiscard]] static std::shared_ptr<Texture> RasteriseSvg(const std::filesystem::path& file, int width,
                                                               int height, std::string& error);
    /// Decodes a PNG at its own resolution; null with `error` filled on failure.
    [[nodiscard]] static std::shared_ptr<Texture> LoadPng(const std::filesystem::path& file, std::string& error);
};

}  // namespace Engine
