// png_check: measures screenshots for the end-to-end scripts, which run where no scripting language but the shell
// can be counted on. Each command prints what it measured on one line and exits 0 when the check holds, 1 when it
// does not, and 2 on bad usage or an unreadable picture.
//
//   png_check size FILE WIDTH HEIGHT
//       the picture is WIDTH × HEIGHT pixels.
//   png_check colour FILE TOP BOTTOM #RRGGBB TOLERANCE MIN [LEFT RIGHT]
//       at least the fraction MIN (0..1) of the pixels in the band of rows from TOP to BOTTOM (fractions of the
//       height, 0 at the top) lie within TOLERANCE (0..255) of the colour in each of red, green and blue; with
//       LEFT and RIGHT (fractions of the width), only the columns between them count.
//   png_check differ FILE_A FILE_B TOLERANCE MIN
//       the two pictures have the same size and at least the fraction MIN of their pixels differ by more than
//       TOLERANCE in some channel.
#define SDL_MAIN_HANDLED  // a plain command-line tool: no SDL start-up wrapper around main
#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace {

struct Rgb {
    int r = 0, g = 0, b = 0;
};

/// A decoded picture as rows of RGB pixels.
struct Picture {
    int width = 0;
    int height = 0;
    std::vector<Rgb> pixels;  // row by row from the top
    [[nodiscard]] const Rgb& At(int x, int y) const { return pixels[size_t(y) * size_t(width) + size_t(x)]; }
};

int Usage() {
    std::fputs("usage: png_check size FILE WIDTH HEIGHT\n"
               "       png_check colour FILE TOP BOTTOM #RRGGBB TOLERANCE MIN [LEFT RIGHT]\n"
               "       png_check differ FILE_A FILE_B TOLERANCE MIN\n",
               stderr);
    return 2;
}

std::optional<Picture> Load(const std::string& path) {
    std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> loaded(IMG_Load(path.c_str()), SDL_FreeSurface);
    if (!loaded) {
        std::fprintf(stderr, "png_check: cannot read '%s': %s\n", path.c_str(), IMG_GetError());
        return std::nullopt;
    }
    std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> rgba(
        SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_RGBA32, 0), SDL_FreeSurface);
    if (!rgba) {
        std::fprintf(stderr, "png_check: cannot convert '%s': %s\n", path.c_str(), SDL_GetError());
        return std::nullopt;
    }
    Picture picture{rgba->w, rgba->h, {}};
    picture.pixels.reserve(size_t(rgba->w) * size_t(rgba->h));
    SDL_LockSurface(rgba.get());
    for (int y = 0; y < rgba->h; ++y) {
        const auto* row = static_cast<const uint8_t*>(rgba->pixels) + size_t(y) * size_t(rgba->pitch);
        for (int x = 0; x < rgba->w; ++x) picture.pixels.push_back({row[x * 4], row[x * 4 + 1], row[x * 4 + 2]});
    }
    SDL_UnlockSurface(rgba.get());
    return picture;
}

template <typename T>
std::optional<T> Number(std::string_view text) {
    T value{};
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size()) {
        std::fprintf(stderr, "png_check: '%.*s' is not a number\n", int(text.size()), text.data());
        return std::nullopt;
    }
    return value;
}

std::optional<Rgb> HexColour(std::string_view text) {
    if (text.size() != 7 || text[0] != '#') {
        std::fprintf(stderr, "png_check: '%.*s' is not a #RRGGBB colour\n", int(text.size()), text.data());
        return std::nullopt;
    }
    unsigned value = 0;
    auto [end, error] = std::from_chars(text.data() + 1, text.data() + 7, value, 16);
    if (error != std::errc() || end != text.data() + 7) {
        std::fprintf(stderr, "png_check: '%.*s' is not a #RRGGBB colour\n", int(text.size()), text.data());
        return std::nullopt;
    }
    return Rgb{int(value >> 16 & 0xFF), int(value >> 8 & 0xFF), int(value & 0xFF)};
}

bool Near(const Rgb& a, const Rgb& b, int tolerance) {
    return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance && std::abs(a.b - b.b) <= tolerance;
}

int Verdict(bool holds) { return holds ? 0 : 1; }

int Size(const std::vector<std::string>& args) {
    if (args.size() != 3) return Usage();
    auto picture = Load(args[0]);
    auto width = Number<int>(args[1]);
    auto height = Number<int>(args[2]);
    if (!picture || !width || !height) return 2;
    std::printf("%d %d\n", picture->width, picture->height);
    return Verdict(picture->width == *width && picture->height == *height);
}

int Colour(const std::vector<std::string>& args) {
    if (args.size() != 6 && args.size() != 8) return Usage();
    auto picture = Load(args[0]);
    auto top = Number<double>(args[1]);
    auto bottom = Number<double>(args[2]);
    auto colour = HexColour(args[3]);
    auto tolerance = Number<int>(args[4]);
    auto minimum = Number<double>(args[5]);
    auto left = args.size() == 8 ? Number<double>(args[6]) : std::optional<double>(0);
    auto right = args.size() == 8 ? Number<double>(args[7]) : std::optional<double>(1);
    if (!picture || !top || !bottom || !colour || !tolerance || !minimum || !left || !right) return 2;
    if (!(0 <= *top && *top < *bottom && *bottom <= 1) || !(0 <= *left && *left < *right && *right <= 1)) {
        std::fputs("png_check: the band needs 0 <= TOP < BOTTOM <= 1 and 0 <= LEFT < RIGHT <= 1\n", stderr);
        return 2;
    }
    int firstRow = int(*top * picture->height);
    int endRow = std::max(firstRow + 1, int(*bottom * picture->height));
    long matching = 0, total = 0;
    int firstColumn = int(*left * picture->width);
    int endColumn = std::max(firstColumn + 1, int(*right * picture->width));
    for (int y = firstRow; y < endRow && y < picture->height; ++y)
        for (int x = firstColumn; x < endColumn && x < picture->width; ++x, ++total)
            matching += Near(picture->At(x, y), *colour, *tolerance);
    double fraction = total ? double(matching) / double(total) : 0;
    std::printf("%.6f\n", fraction);
    return Verdict(total > 0 && fraction >= *minimum);
}

int Differ(const std::vector<std::string>& args) {
    if (args.size() != 4) return Usage();
    auto a = Load(args[0]);
    auto b = Load(args[1]);
    auto tolerance = Number<int>(args[2]);
    auto minimum = Number<double>(args[3]);
    if (!a || !b || !tolerance || !minimum) return 2;
    if (a->width != b->width || a->height != b->height) {
        std::printf("sizes differ: %d x %d and %d x %d\n", a->width, a->height, b->width, b->height);
        return 1;
    }
    long differing = 0;
    for (size_t i = 0; i < a->pixels.size(); ++i) differing += !Near(a->pixels[i], b->pixels[i], *tolerance);
    double fraction = a->pixels.empty() ? 0 : double(differing) / double(a->pixels.size());
    std::printf("%.6f\n", fraction);
    return Verdict(fraction >= *minimum);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) return Usage();
    std::string_view command = argv[1];
    std::vector<std::string> args(argv + 2, argv + argc);
    if (IMG_Init(IMG_INIT_PNG) == 0) {
        std::fprintf(stderr, "png_check: no PNG support: %s\n", IMG_GetError());
        return 2;
    }
    int result = command == "size" ? Size(args) : command == "colour" ? Colour(args) : command == "differ" ? Differ(args) : Usage();
    IMG_Quit();
    return result;
}
