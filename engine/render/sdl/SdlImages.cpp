/*
 * Turns SVG files and PNG bytes into textures. Both loaders pass the surface from SDL_image to
 * ToTexture, which converts it to RGBA and packs its rows. Failures return null with a reason in
 * the caller's error string.
 */
#include "engine/render/sdl/SdlImages.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cstring>
#include <limits>
#include <vector>

namespace Engine {
namespace {
struct SurfaceDeleter {
    void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
};
using SurfacePtr = std::unique_ptr<SDL_Surface, SurfaceDeleter>;

std::shared_ptr<Texture> ToTexture(SurfacePtr decoded, std::string& error) {
    // A failed decode arrives here as null, so neither loader checks its surface first.
    if (!decoded) {
        error = SDL_GetError();
        return nullptr;
    }
    SurfacePtr rgba(SDL_ConvertSurfaceFormat(decoded.get(), SDL_PIXELFORMAT_RGBA32, 0));
    if (!rgba || rgba->w <= 0 || rgba->h <= 0) {
        error = rgba ? "the image is empty" : SDL_GetError();
        return nullptr;
    }
    size_t rowBytes = size_t(rgba->w) * 4;
    std::vector<uint8_t> pixels(rowBytes * size_t(rgba->h));
    const auto* source = static_cast<const uint8_t*>(rgba->pixels);
    // Copied row by row because a surface's pitch may include padding, while the texture's rows
    // are exactly width × 4 bytes.
    for (int y = 0; y < rgba->h; ++y)
        std::memcpy(pixels.data() + rowBytes * size_t(y), source + size_t(rgba->pitch) * size_t(y), rowBytes);
    return Texture::Create(rgba->w, rgba->h, std::move(pixels));
}
}  // namespace

std::shared_ptr<Texture> SdlImages::RasteriseSvg(const std::filesystem::path& file, int width, int height,
                                                 std::string& error) {
    SDL_RWops* stream = SDL_RWFromFile(file.string().c_str(), "rb");
    if (!stream) {
        error = SDL_GetError();
        return nullptr;
    }
    SurfacePtr surface(IMG_LoadSizedSVG_RW(stream, width, height));
    // The sized SVG loader leaves the stream open, so it is closed here whether or not parsing
    // worked.
    SDL_RWclose(stream);
    return ToTexture(std::move(surface), error);
}

std::shared_ptr<Texture> SdlImages::DecodePng(std::string_view bytes, std::string& error) {
    // The very bytes whose header was checked, read as PNG whatever else they might look like.
    if (bytes.size() > size_t(std::numeric_limits<int>::max())) {
        error = "the file is larger than 2 GB";
        return nullptr;
    }
    // SDL takes the length as an int, hence the limit above, and reads the bytes in place without
    // copying them.
    SDL_RWops* stream = SDL_RWFromConstMem(bytes.data(), int(bytes.size()));
    if (!stream) {
        error = SDL_GetError();
        return nullptr;
    }
    // The 1 makes SDL_image close the stream, even on failure.
    return ToTexture(SurfacePtr(IMG_LoadTyped_RW(stream, 1, "PNG")), error);
}

}  // namespace Engine
