/*
 * Keeps RGBA pixels together with an id drawn from a process-wide counter as each texture is
 * constructed.
 */
#include "engine/render/Texture.h"

#include <cassert>

namespace Engine {
namespace {
uint64_t nextTextureId = 1;
}  // namespace

Texture::Texture(int width, int height, std::vector<uint8_t> rgba)
    : width(width), height(height), pixels(std::move(rgba)), id(nextTextureId++) {}

std::shared_ptr<Texture> Texture::Create(int width, int height, std::vector<uint8_t> rgba) {
    // Widening each side to size_t before multiplying avoids int overflow for large images.
    assert(width > 0 && height > 0 && rgba.size() == size_t(width) * size_t(height) * 4 &&
           "Texture::Create: the pixel buffer must hold width * height RGBA pixels");
    return std::shared_ptr<Texture>(new Texture(width, height, std::move(rgba)));
}

bool Texture::IsFullyTransparent() const {
    // Alpha is each pixel's fourth byte, hence offsets 3, 7, 11.
    for (size_t alpha = 3; alpha < pixels.size(); alpha += 4)
        if (pixels[alpha] != 0) return false;
    return true;
}

}  // namespace Engine
