/*
 * Loads sprites from SVG and PNG files and checks their size, pivot, pixels per unit, borders,
 * texture resolution and log records. Most tests write a drawing, and where needed a metadata file
 * beside it, into the fixture's temporary folder and pass the path to SpriteLoader::Load; others
 * load the project's own test assets. Metadata has to be on disk before the load that reads it.
 * Textures are checked only after UseOffscreen, because the default null backend rasterises
 * nothing. Bad input is judged by two results together: whether a sprite still comes back, and
 * which record names the file.
 */
#include <gtest/gtest.h>

#include <fmt/format.h>

#include <fstream>
#include <iterator>

#include "engine/render/SpriteLoader.h"
#include "tests/engine/platform/TemporaryFolder.h"
#include "tests/engine/render/RenderTestSupport.h"

using namespace Engine;
using Engine::Testing::RenderTest;

namespace {
// GoogleTest builds a new fixture for each test, so every test starts with its own folder and
// cannot see files written by another.
class SpriteLoading : public RenderTest {
protected:
    Engine::Testing::TemporaryFolder folder;

    // The stream is a temporary that closes at the end of its statement, so the text is on disk
    // before the path is returned. Writing a name again replaces the old content, which the table
    // loops rely on.
    std::filesystem::path Write(const std::string& name, const std::string& text) {
        std::ofstream(folder.Path() / name) << text;
        return folder.Path() / name;
    }
    // Declares 40 x 20 pixels; the border tests work out their expected numbers from this size.
    static constexpr const char* SmallSvg =
        R"(<svg xmlns="http://www.w3.org/2000/svg" width="40" height="20"><rect width="40" height="20"/></svg>)";
};
}  // namespace

TEST_F(SpriteLoading, UsesCentrePivotAndHundredPixelsPerUnitWithoutMetadata) {
    auto sprite = Assets::Load<Sprite>("Sprites/Test/Square.svg");
    ASSERT_NE(sprite, nullptr);
    EXPECT_EQ(sprite->Path(), "Sprites/Test/Square.svg");
    EXPECT_EQ(sprite->PixelSize(), (Vector2{100, 100}));
    EXPECT_EQ(sprite->Pivot(), (Vector2{0.5f, 0.5f}));
    EXPECT_EQ(sprite->PixelsPerUnit(), 100);
    EXPECT_TRUE(sprite->Border().IsEmpty());
    // 100 pixels at 100 per unit make 1 unit, and the centre pivot puts the origin in the middle,
    // so the rectangle starts at -0.5.
    EXPECT_EQ(sprite->LocalRect(), (Rect{-0.5f, -0.5f, 1, 1}));
    EXPECT_EQ(sprite->GetTexture(), nullptr) << "the null backend draws nothing, so nothing is rasterised";
}

TEST_F(SpriteLoading, TakesPivotPixelsPerUnitAndBordersFromItsMetadata) {
    auto sprite = Assets::Load<Sprite>("Sprites/Test/Banner.svg");
    ASSERT_NE(sprite, nullptr);
    EXPECT_EQ(sprite->PixelSize(), (Vector2{200, 100})) << "a drawing without width and height is sized by its viewBox";
    EXPECT_EQ(sprite->Pivot(), (Vector2{0, 0}));
    EXPECT_EQ(sprite->PixelsPerUnit(), 50);
    // The first number is the left border and the third the right one, in pixels.
    EXPECT_EQ(sprite->Border(), (SpriteBorder{20, 10, 30, 40}));
    EXPECT_EQ(sprite->WorldSize(), (Vector2{4, 2}));
    // 200 x 100 pixels at 50 per unit make 4 x 2 units; a pivot of 0, 0 lets the rectangle start
    // at the origin.
    EXPECT_EQ(sprite->LocalRect(), (Rect{0, 0, 4, 2}));
}

TEST_F(SpriteLoading, ReportsBadMetadataAndKeepsTheDefaults) {
    struct Case {
        const char* metadata;
        // Text the record must contain besides the metadata file's name; empty where the name
        // alone is enough.
        const char* fragment;
        ELogLevel level;
    };
    // A value of the wrong sign, a value of the wrong type, a negative border and JSON that breaks
    // off. Only the border is a warning; the others are errors.
    const Case cases[] = {
        {R"({"pixelsPerUnit": -5})", "pixelsPerUnit", ELogLevel::Error},
        {R"({"pixelsPerUnit": "many"})", "pixelsPerUnit", ELogLevel::Error},
        {R"({"border": {"left": -3}})", "left", ELogLevel::Warning},
        {R"({"pivot": )", "", ELogLevel::Error},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.metadata);
        // Rows reuse the same file names and the first two expect the same record, so without this
        // an earlier row's record could satisfy a later one.
        ClearLog();
        auto file = Write("Thing.svg", SmallSvg);
        // Metadata is found by the drawing's full file name with .json added, extension included.
        Write("Thing.svg.json", c.metadata);
        auto sprite = SpriteLoader::Load(file);
        ASSERT_NE(sprite, nullptr);
        // All three properties are checked for every row, so one bad entry may not disturb the
        // others either.
        EXPECT_EQ(sprite->PixelsPerUnit(), 100);
        EXPECT_EQ(sprite->Pivot(), (Vector2{0.5f, 0.5f}));
        EXPECT_TRUE(sprite->Border().IsEmpty());
        EXPECT_TRUE(HasLog(c.level, {"Thing.svg.json", c.fragment}));
    }
}

TEST_F(SpriteLoading, SizesDrawingsByTheirPixelSizeElseTheirViewBox) {
    struct Case {
        const char* attributes;
        Vector2 size;
        // True where width and height are present but give no pixel size, so that falling back to
        // the viewBox is reported.
        bool warned;
    };
    // The third row has a stroke-width, which must not be taken for a width, and a single-quoted
    // viewBox with commas: of 5,5,12,6 only the last two numbers are the size. Percentages have no
    // pixel size, so the last row takes 64 x 32 from the viewBox.
    const Case cases[] = {
        {R"(width="40" height="20px")", {40, 20}, false},
        {R"(viewBox="0 0 30 10")", {30, 10}, false},
        {R"(stroke-width="3" viewBox='5,5,12,6')", {12, 6}, false},
        {R"(width="100%" height="100%" viewBox="0 0 64 32")", {64, 32}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.attributes);
        ClearLog();
        // The XML declaration comes first, so the svg element has to be found further on in the
        // text.
        auto file = Write("Sized.svg", std::string(R"(<?xml version="1.0"?><svg xmlns="http://www.w3.org/2000/svg" )") +
                                           c.attributes + "><rect/></svg>");
        auto sprite = SpriteLoader::Load(file);
        ASSERT_NE(sprite, nullptr);
        EXPECT_EQ(sprite->PixelSize(), c.size);
        // Compared with the flag rather than just expected, so a needless warning fails the row as
        // well.
        EXPECT_EQ(HasLog(ELogLevel::Warning, {"Sized.svg", "viewBox"}), c.warned);
    }
}

TEST_F(SpriteLoading, RefusesFilesItCannotSize) {
    struct Case {
        const char* name;
        const char* text;
        const char* fragment;
    };
    // The same text, hello, gets a different message under .svg and under .png. Each row has its
    // own file name, so the log needs no clearing between rows.
    const Case cases[] = {
        {"NoSize.svg", R"(<svg xmlns="http://www.w3.org/2000/svg"><rect/></svg>)", "viewBox"},
        {"NotSvg.svg", "hello", "no <svg> element"},
        {"NotPng.png", "hello", "not a PNG"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(SpriteLoader::Load(Write(c.name, c.text)), nullptr);
        EXPECT_TRUE(HasLog(ELogLevel::Error, {c.name, c.fragment}));
    }
    EXPECT_EQ(Assets::Load<Sprite>("Sprites/Test/Missing.svg"), nullptr);
    EXPECT_TRUE(HasLog(ELogLevel::Error, {"Sprites/Test/Missing.svg"}));
}

TEST_F(SpriteLoading, RasterisesAtTheDisplayScaleAndHalfOfItAtLowQuality) {
    UseOffscreen(90, 160);  // 160 pixels for 20 units: 8 pixels per unit
    auto full = SpriteLoader::Load(Assets::Root() / "Sprites/Test/Banner.svg");
    // Quality is lowered between the two loads. The first sprite's texture is measured afterwards
    // and must still have its full 32 pixels.
    Renderer::SetQuality(ERenderQuality::Low);
    auto low = SpriteLoader::Load(Assets::Root() / "Sprites/Test/Banner.svg");
    ASSERT_TRUE(full && full->GetTexture() && low && low->GetTexture());
    EXPECT_EQ(full->GetTexture()->Width(), 32);  // 4 units
    EXPECT_EQ(full->GetTexture()->Height(), 16);
    EXPECT_EQ(low->GetTexture()->Width(), 16);
    EXPECT_EQ(low->WorldSize(), full->WorldSize()) << "resolution never changes the size in the world";
}

TEST_F(SpriteLoading, AcceptsPngFilesAtTheirOwnResolution) {
    // The offscreen backend writes the PNG this test reads back.
    UseOffscreen(30, 50);
    Renderer::RenderFrame();
    auto file = folder.Path() / "Frame.png";
    ASSERT_TRUE(Renderer::SaveScreenshotPng(file));
    // At 10 pixels per unit the 30 x 50 picture measures 3 x 5 units, while its texture keeps the
    // file's own 30 pixels of width.
    Write("Frame.png.json", R"({"pixelsPerUnit": 10})");
    auto sprite = SpriteLoader::Load(file);
    ASSERT_NE(sprite, nullptr);
    EXPECT_EQ(sprite->PixelSize(), (Vector2{30, 50}));
    EXPECT_EQ(sprite->WorldSize(), (Vector2{3, 5}));
    ASSERT_NE(sprite->GetTexture(), nullptr);
    EXPECT_EQ(sprite->GetTexture()->Width(), 30);
}

namespace {
// Binary mode keeps the bytes free of newline translation, and stream buffer iterators skip no
// whitespace. A file that cannot be opened gives an empty string.
std::string ReadBytes(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// A PNG signature and header chunk claiming `width` × `height`, followed by nothing a decoder could use.
std::string PngClaiming(uint32_t width, uint32_t height) {
    // The length is passed because the literal contains zero bytes, at the first of which a plain
    // C string would end: 8 bytes of signature, 4 of chunk length and 4 of chunk type make 16.
    std::string bytes("\x89PNG\r\n\x1a\n\0\0\0\x0dIHDR", 16);
    // PNG stores each side as four bytes, highest first: 20000 is 0x4E20 and becomes 00 00 4E 20.
    for (uint32_t side : {width, height})
        for (int shift : {24, 16, 8, 0}) bytes += char((side >> shift) & 0xFF);
    bytes += std::string("\x08\x06\0\0\0", 5) + std::string(4, '\0') + std::string(1000, '\0');
    return bytes;
}

// Leaves the svg element open; the body has to bring the closing tag, or omit it to make a broken
// document.
std::string Svg(std::string_view attributes, std::string_view body) {
    return fmt::format(R"(<svg xmlns="http://www.w3.org/2000/svg" {}>{})", attributes, body);
}

struct HostileSprite {
    const char* name;
    const char* file;
    std::string bytes;  // empty: a real PNG the offscreen backend writes, cut in half
    // When empty, no metadata file is written.
    const char* metadata;
    // Some bad input still yields a usable sprite, so a report does not imply a null result.
    bool loads;
    ELogLevel level;
    const char* fragment;
};

class HostileSprites : public SpriteLoading, public testing::WithParamInterface<HostileSprite> {};

// Every case is reported naming its file, exactly once, and none of them crashes or allocates what it claims.
TEST_P(HostileSprites, AreReportedOnceNamingTheirFile) {
    const HostileSprite& c = GetParam();
    UseOffscreen(30, 50);  // so that drawings are decoded and rasterised, not only sized
    std::string bytes = c.bytes;
    if (bytes.empty()) {
        Renderer::RenderFrame();
        ASSERT_TRUE(Renderer::SaveScreenshotPng(folder.Path() / "Whole.png"));
        bytes = ReadBytes(folder.Path() / "Whole.png");
        // The first half keeps the start of a real PNG, so the picture breaks off inside an
        // otherwise genuine file.
        bytes.resize(bytes.size() / 2);
    }
    // Written in binary rather than through Write, since text mode may translate the newline bytes
    // of a PNG.
    std::ofstream(folder.Path() / c.file, std::ios::binary) << bytes;
    if (*c.metadata) Write(std::string(c.file) + ".json", c.metadata);
    // Cleared after the setup, so that only records from the load itself are counted below.
    ClearLog();

    auto sprite = SpriteLoader::Load(folder.Path() / c.file);

    EXPECT_EQ(sprite != nullptr, c.loads);
    EXPECT_TRUE(HasLog(c.level, {c.file, c.fragment}));
    size_t reports = 0;
    // Adds 1 for each record at Warning or above, so a failure reported twice, or a second
    // complaint about the same file, breaks the test.
    for (auto& record : Logged()) reports += record.level >= ELogLevel::Warning;
    EXPECT_EQ(reports, 1u);
}

const char* const drawn = R"(<rect width="40" height="20" fill="#ff0000"/></svg>)";

// 20000 x 20000 pixels at four bytes each would take 1.6 GB, while 4097 x 1 is tiny in area and is
// refused for its width. The number 1e400 is too large for a double, and with no viewBox to fall
// back on the drawing cannot be sized. Drawings that have a size but draw nothing still load.
INSTANTIATE_TEST_SUITE_P(
    Cases, HostileSprites,
    testing::Values(
        HostileSprite{"PngClaimingAHugeImage", "Huge.png", PngClaiming(20000, 20000), "", false, ELogLevel::Error,
                      "20000 x 20000"},
        HostileSprite{"PngClaimingAHugeWidth", "Wide.png", PngClaiming(4097, 1), "", false, ELogLevel::Error,
                      "4097 x 1"},
        HostileSprite{"TruncatedPng", "Cut.png", "", "", false, ELogLevel::Error, "cannot load sprite"},
        HostileSprite{"SvgThatDoesNotParse", "Broken.svg", Svg(R"(width="40" height="20")", "<rect width=\"40\" <<"),
                      "", true, ELogLevel::Error, "draws nothing"},
        HostileSprite{"EmptySvg", "Empty.svg", Svg(R"(width="40" height="20")", "</svg>"), "", true,
                      ELogLevel::Error, "draws nothing"},
        HostileSprite{"NineSliceWiderThanTheSprite", "Panel.svg", Svg(R"(width="40" height="20")", drawn),
                      R"({"border": {"left": 30, "right": 50, "bottom": 5, "top": 5}})", true, ELogLevel::Warning,
                      "do not fit"},
        HostileSprite{"InfiniteWidth", "Wide.svg", Svg(R"(width="1e400" height="20")", drawn), "", false,
                      ELogLevel::Error, "viewBox"},
        HostileSprite{"NotANumberHeight", "Tall.svg", Svg(R"(width="40" height="nan")", drawn), "", false,
                      ELogLevel::Error, "viewBox"},
        HostileSprite{"InfiniteViewBox", "Box.svg", Svg(R"(viewBox="0 0 1e400 20")", drawn), "", false,
                      ELogLevel::Error, "viewBox"},
        HostileSprite{"PixelsPerUnitBeyondTheRange", "Dense.svg", Svg(R"(width="40" height="20")", drawn),
                      R"({"pixelsPerUnit": 1e400})", true, ELogLevel::Warning, "out of range"}),
    [](const auto& info) { return std::string(info.param.name); });

// Each axis shrinks by its own factor. Left and right want 30 + 50 = 80 of 40 pixels and are
// halved to 15 and 25; bottom and top want 15 + 15 = 30 of 20 and shrink by two thirds to 10 each.
TEST_F(SpriteLoading, ShrinksBordersThatDoNotFitUntilTheyMeet) {
    Write("Panel.svg.json", R"({"border": {"left": 30, "right": 50, "bottom": 15, "top": 15}})");
    auto sprite = SpriteLoader::Load(Write("Panel.svg", SmallSvg));
    ASSERT_NE(sprite, nullptr);
    EXPECT_EQ(sprite->Border(), (SpriteBorder{15, 10, 25, 10})) << "40 x 20 pixels, in the authored proportions";
}
}  // namespace
