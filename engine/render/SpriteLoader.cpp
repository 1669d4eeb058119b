#include "engine/render/SpriteLoader.h"

#include <algorithm>
#include <cmath>
#include <fmt/format.h>
#include <fstream>
#include <cctype>
#include <sstream>
#include <string>

#include "engine/assets/Assets.h"
#include "engine/assets/JsonText.h"
#include "engine/core/Log.h"
#include "engine/render/Renderer.h"
#include "engine/render/sdl/SdlImages.h"

namespace Engine {
namespace {
constexpr int MaxTextureSide = 4096;

bool ReadFile(const std::filesystem::path& file, std::string& text) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return false;
    std::ostringstream buffer;
    buffer << in.rdbuf();
    text = buffer.str();
    return true;
}

/// A length attribute in user units: plain numbers and "px" only (other units are not sizes we can trust).
bool ParseLength(const std::string& text, float& out) {
    char* end = nullptr;
    float value = std::strtof(text.c_str(), &end);
    std::string unit(end);
    if (end == text.c_str() || !(unit.empty() || unit == "px") || !(value > 0) || !std::isfinite(value)) return false;
    out = value;
    return true;
}

size_t SkipSpaces(const std::string& text, size_t at) {
    while (at < text.size() && std::isspace(static_cast<unsigned char>(text[at]))) ++at;
    return at;
}

/// The drawing's size as the rasteriser sees it: width and height of the <svg> element, else its viewBox.
bool ReadSvgSize(const std::string& text, const std::string& file, Vector2& size, std::string& error) {
    size_t open = text.find("<svg");
    size_t close = open == std::string::npos ? open : text.find('>', open);
    if (close == std::string::npos) {
        error = "no <svg> element";
        return false;
    }
    std::string tag = text.substr(open, close - open);
    auto attribute = [&tag](std::string_view name) {
        // name="value" or name='value', the name standing alone (not the end of "stroke-width").
        for (size_t at = tag.find(name); at != std::string::npos; at = tag.find(name, at + 1)) {
            if (at == 0 || !std::isspace(static_cast<unsigned char>(tag[at - 1]))) continue;
            size_t i = SkipSpaces(tag, at + name.size());
            if (i >= tag.size() || tag[i] != '=') continue;
            i = SkipSpaces(tag, i + 1);
            if (i >= tag.size() || (tag[i] != '"' && tag[i] != '\'')) continue;
            size_t end = tag.find(tag[i], i + 1);
            if (end != std::string::npos) return tag.substr(i + 1, end - i - 1);
        }
        return std::string();
    };
    std::string width = attribute("width"), height = attribute("height"), viewBox = attribute("viewBox");
    if (!width.empty() && !height.empty() && ParseLength(width, size.x) && ParseLength(height, size.y)) return true;
    float x, y, w, h;
    std::replace(viewBox.begin(), viewBox.end(), ',', ' ');
    std::istringstream box(viewBox);
    if ((box >> x >> y >> w >> h) && w > 0 && h > 0 && std::isfinite(w) && std::isfinite(h)) {
        if (!width.empty() || !height.empty())
            Log::Warning("Sprites", fmt::format("{}: width '{}' / height '{}' are not plain pixel sizes; using the "
                                                "viewBox size {} x {}", file, width, height, w, h));
        size = {w, h};
        return true;
    }
    error = "the <svg> element has neither a width and height in pixels nor a viewBox";
    return false;
}

/// A PNG's size from its header, without decoding the image.
bool ReadPngSize(const std::string& bytes, Vector2& size, std::string& error) {
    static const std::string signature("\x89PNG\r\n\x1a\n", 8);
    if (bytes.size() < 24 || bytes.compare(0, 8, signature) != 0 || bytes.compare(12, 4, "IHDR") != 0) {
        error = "not a PNG file";
        return false;
    }
    auto word = [&bytes](size_t at) {
        uint32_t v = 0;
        for (size_t i = 0; i < 4; ++i) v = (v << 8) | uint8_t(bytes[at + i]);
        return v;
    };
    uint32_t width = word(16), height = word(20);
    if (width == 0 || height == 0) {
        error = "the PNG header gives an empty size";
        return false;
    }
    // Decoding allocates the whole image first, so a small file claiming a huge one is refused before that.
    if (width > uint32_t(MaxTextureSide) || height > uint32_t(MaxTextureSide)) {
        error = fmt::format("the PNG header claims {} x {} pixels; a sprite may have at most {} on a side", width,
                            height, MaxTextureSide);
        return false;
    }
    size = {float(width), float(height)};
    return true;
}

/// Borders that together are wider or taller than the sprite would cross over and draw nothing; they shrink in
/// proportion until they meet, with one warning naming the file.
void FitBorder(SpriteBorder& border, Vector2 size, const std::string& name) {
    SpriteBorder authored = border;
    auto fit = [](float& low, float& high, float side) {
        if (low + high <= side) return;
        float scale = side / (low + high);
        low *= scale;
        high *= scale;
    };
    fit(border.left, border.right, size.x);
    fit(border.bottom, border.top, size.y);
    if (border == authored) return;
    Log::Warning("Sprites", fmt::format("{}: borders {}, {}, {}, {} (left, bottom, right, top) do not fit the {} x {} "
                                        "sprite; using {}, {}, {}, {}",
                                        name, authored.left, authored.bottom, authored.right, authored.top, size.x,
                                        size.y, border.left, border.bottom, border.right, border.top));
}

/// The metadata beside a sprite, or the defaults when there is none.
SpriteMetadata ReadMetadata(const std::filesystem::path& file, const std::string& name) {
    SpriteMetadata metadata;
    std::error_code error;
    if (!std::filesystem::is_regular_file(file, error)) return metadata;
    std::string text;
    if (!ReadFile(file, text)) {
        Log::Error("Sprites", fmt::format("{}: unreadable; using the default pivot and size", name));
        return metadata;
    }
    // A broken document is reported by the reader and leaves every default in place.
    (void)FromJsonText(text, metadata, nullptr, name);
    return metadata;
}

}  // namespace

void SpriteLoader::Register() {
    // In place: visuals hold their sprite directly, and a reloaded picture should change on screen at once.
    Assets::RegisterLoader<Sprite>({".svg", ".png"}, &SpriteLoader::Load, Assets::EReload::InPlace);
}

std::shared_ptr<Sprite> SpriteLoader::Load(const std::filesystem::path& file) {
    // Named as authored (relative to assets/), so messages and saved references read the same.
    std::string path = file.lexically_relative(Assets::Root()).generic_string();
    if (path.empty() || path.starts_with("..")) path = file.string();
    std::string extension = file.extension().string();
    std::transform(extension.begin(), extension.end(), extension.begin(), [](unsigned char c) { return std::tolower(c); });
    bool svg = extension == ".svg";
    std::string bytes, error;
    Vector2 size;
    if (!svg && extension != ".png") error = "only .svg and .png sprites are supported";
    else if (!ReadFile(file, bytes)) error = fmt::format("no such file ({})", file.string());
    else if (svg) ReadSvgSize(bytes, path, size, error);
    else ReadPngSize(bytes, size, error);
    if (!error.empty()) {
        Log::Error("Sprites", fmt::format("cannot load sprite '{}': {}", path, error));
        return nullptr;
    }

    SpriteMetadata metadata = ReadMetadata(std::filesystem::path(file.string() + ".json"), path + ".json");
    FitBorder(metadata.border, size, path + ".json");
    std::shared_ptr<Texture> texture;
    if (Renderer::Backend().DrawsPixels()) {
        if (svg) {
            float scale = Renderer::SpritePixelsPerUnit() / metadata.pixelsPerUnit;
            scale = std::min(scale, MaxTextureSide / std::max(size.x, size.y));
            int width = Math::ClampToInt(std::ceil(size.x * scale), 1, MaxTextureSide);
            int height = Math::ClampToInt(std::ceil(size.y * scale), 1, MaxTextureSide);
            texture = SdlImages::RasteriseSvg(file, width, height, error);
        } else {
            texture = SdlImages::DecodePng(bytes, error);
        }
        if (!texture) {
            Log::Error("Sprites", fmt::format("cannot load sprite '{}': {}", path, error));
            return nullptr;
        }
        // The rasteriser skips what it cannot read, so a broken drawing would otherwise be a silent, invisible sprite.
        if (svg && texture->IsFullyTransparent())
            Log::Error("Sprites", fmt::format("sprite '{}' draws nothing: its SVG does not parse or has no visible "
                                              "shapes", path));
    }
    return std::make_shared<Sprite>(path, size, metadata, std::move(texture));
}
}  // namespace Engine
