/*
 * Measures and draws single lines of text through SDL_ttf, from a font file held in memory. Load
 * reads the bytes and proves them by opening one size. LineWidth, LineHeight and RenderLine then
 * go through Face, which opens a size on first request and keeps it in the font's map, so even
 * measuring can change the font's state.
 */
#include "engine/ui/Font.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cstring>
#include <fmt/format.h>
#include <fstream>
#include <map>
#include <sstream>

#include "engine/assets/Assets.h"
#include "engine/core/Log.h"

namespace Engine {
namespace {
constexpr int MaxPixelSize = 512;

/// The library is started once for the program and never stopped: a face closed after TTF_Quit would crash.
bool EnsureLibrary() {
    if (TTF_WasInit() > 0) return true;
    if (TTF_Init() == 0) return true;
    Log::Error("Fonts", fmt::format("cannot start the font library: {}", TTF_GetError()));
    return false;
}
}  // namespace

struct Font::Faces {
    std::map<int, TTF_Font*> bySize;
    ~Faces() {
        for (auto& [size, face] : bySize) TTF_CloseFont(face);
    }
};

Font::Font(std::string path, std::string bytes)
    : path(std::move(path)), bytes(std::move(bytes)), faces(std::make_unique<Faces>()) {}

// Defined here because unique_ptr needs the complete Faces type to delete it. Members are
// destroyed in reverse order, so the faces close before the bytes they read are freed.
Font::~Font() = default;

std::shared_ptr<Font> Font::Load(const std::filesystem::path& file) {
    std::string name = file.lexically_relative(Assets::Root()).generic_string();
    // The relative name is empty when the paths share no root, and starts with ".." when the file
    // lies outside the assets folder; the full path then names the font.
    if (name.empty() || name.starts_with("..")) name = file.string();
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        Log::Error("Fonts", fmt::format("cannot load font '{}': no such file", name));
        return nullptr;
    }
    std::ostringstream buffer;
    buffer << in.rdbuf();
    if (!EnsureLibrary()) return nullptr;
    // The private constructor is out of make_shared's reach. The bytes move into the font before
    // the probe opens, since the probe reads them in place.
    std::shared_ptr<Font> font(new Font(name, buffer.str()));
    // Opening one size checks the file is a font at all, so a broken file fails here and not at every draw.
    SDL_RWops* probeData = SDL_RWFromConstMem(font->bytes.data(), int(font->bytes.size()));
    // The argument 1 makes the library close the stream, on failure too.
    TTF_Font* probe = probeData ? TTF_OpenFontRW(probeData, 1, 16) : nullptr;
    if (!probe) {
        Log::Error("Fonts", fmt::format("cannot load font '{}': {}", name, TTF_GetError()));
        return nullptr;
    }
    // Stored under the size it was opened at, so Face reuses it and the Faces destructor closes
    // it.
    font->faces->bySize[16] = probe;
    return font;
}

namespace {
TTF_Font* Face(std::map<int, TTF_Font*>& faces, const std::string& bytes, const std::string& path, int pixelSize) {
    // Clamping before the lookup lets out-of-range sizes share a face: 600 and 512 use the same
    // one.
    pixelSize = std::clamp(pixelSize, 1, MaxPixelSize);
    if (auto it = faces.find(pixelSize); it != faces.end()) return it->second;
    SDL_RWops* data = SDL_RWFromConstMem(bytes.data(), int(bytes.size()));
    TTF_Font* face = data ? TTF_OpenFontRW(data, 1, pixelSize) : nullptr;
    // A failure is not remembered, so the next request for this size tries and logs again.
    if (!face) {
        Log::Error("Fonts", fmt::format("font '{}': cannot open size {}: {}", path, pixelSize, TTF_GetError()));
        return nullptr;
    }
    faces[pixelSize] = face;
    return face;
}
}  // namespace

int Font::LineWidth(std::string_view utf8, int pixelSize) {
    if (utf8.empty()) return 0;
    TTF_Font* face = Face(faces->bySize, bytes, path, pixelSize);
    int width = 0, height = 0;
    std::string text(utf8);  // the library wants a terminated string
    if (!face || TTF_SizeUTF8(face, text.c_str(), &width, &height) != 0) return 0;
    return width;
}

int Font::LineHeight(int pixelSize) {
    TTF_Font* face = Face(faces->bySize, bytes, path, pixelSize);
    // Without a face the requested size stands in, unclamped, so lines still advance.
    return face ? TTF_FontLineSkip(face) : pixelSize;
}

bool Font::RenderLine(std::string_view utf8, int pixelSize, std::vector<uint8_t>& rgba, int& width, int& height) {
    if (utf8.empty()) return false;
    TTF_Font* face = Face(faces->bySize, bytes, path, pixelSize);
    if (!face) return false;
    std::string text(utf8);
    SDL_Surface* drawn = TTF_RenderUTF8_Blended(face, text.c_str(), SDL_Color{255, 255, 255, 255});
    if (!drawn) {
        Log::Warning("Fonts", fmt::format("font '{}': cannot draw '{}': {}", path, text, TTF_GetError()));
        return false;
    }
    // RGBA32 means the byte order R, G, B, A on any endianness, which the caller's buffer expects.
    SDL_Surface* converted = SDL_ConvertSurfaceFormat(drawn, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(drawn);
    if (!converted) return false;
    width = converted->w;
    height = converted->h;
    rgba.resize(size_t(width) * size_t(height) * 4);
    SDL_LockSurface(converted);
    // Copied row by row because the surface's pitch may include padding: at width 3 and pitch 16,
    // row 2 is read from byte 32 but written at byte 24.
    for (int row = 0; row < height; ++row)
        std::memcpy(rgba.data() + size_t(row) * size_t(width) * 4,
                    static_cast<const uint8_t*>(converted->pixels) + size_t(row) * size_t(converted->pitch),
                    size_t(width) * 4);
    SDL_UnlockSurface(converted);
    SDL_FreeSurface(converted);
    return true;
}

}  // namespace Engine
