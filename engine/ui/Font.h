#pragma once
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

/// A TrueType font under assets/ ("Fonts/Comfortaa-Bold.ttf"), loaded with Assets::Load<Font> and shared. Sizes are
/// opened on first use and kept. Measuring works without a display (headless runs lay text out the same way).
class Font final {
public:
    /// The Assets loader of ".ttf" files: null after a logged error when the file is missing or not a font.
    [[nodiscard]] static std::shared_ptr<Font> Load(const std::filesystem::path& file);
    ~Font();
    Font(const Font&) = delete;
    Font& operator=(const Font&) = delete;

    /// As authored, relative to assets/.
    [[nodiscard]] const std::string& Path() const { return path; }
    /// Width in pixels of one line at `pixelSize` (clamped to 1..512); 0 for an empty text.
    [[nodiscard]] int LineWidth(std::string_view utf8, int pixelSize);
    /// Distance between the baselines of two lines, in pixels.
    [[nodiscard]] int LineHeight(int pixelSize);
    /// One line in white on transparent, straight RGBA rows from the top, LineWidth × LineHeight; false (nothing
    /// written) for an empty text or when the font cannot draw it.
    [[nodiscard]] bool RenderLine(std::string_view utf8, int pixelSize, std::vector<uint8_t>& rgba, int& width,
                                  int& height);

private:
    struct Faces;
    Font(std::string path, std::string bytes);
    std::string path;
    std::string bytes;  // the file: faces read their glyphs from it for as long as they are open
    std::unique_ptr<Faces> faces;
};

}  // namespace Engine
