#include <gtest/gtest.h>

#include <fstream>

#include "engine/render/SpriteLoader.h"
#include "tests/engine/platform/TemporaryFolder.h"
#include "tests/engine/render/RenderTestSupport.h"

using namespace Engine;
using Engine::Testing::RenderTest;

namespace {
class SpriteLoading : public RenderTest {
protected:
    Engine::Testing::TemporaryFolder folder;

    std::filesystem::path Write(const std::string& name, const std::string& text) {
        std::ofstream(folder.Path() / name) << text;
        return folder.Path() / name;
    }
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
    EXPECT_EQ(sprite->LocalRect(), (Rect{-0.5f, -0.5f, 1, 1}));
    EXPECT_EQ(sprite->GetTexture(), nullptr) << "the null backend draws nothing, so nothing is rasterised";
}

TEST_F(SpriteLoading, TakesPivotPixelsPerUnitAndBordersFromItsMetadata) {
    auto sprite = Assets::Load<Sprite>("Sprites/Test/Banner.svg");
    ASSERT_NE(sprite, nullptr);
    EXPECT_EQ(sprite->PixelSize(), (Vector2{200, 100})) << "a drawing without width and height is sized by its viewBox";
    EXPECT_EQ(sprite->Pivot(), (Vector2{0, 0}));
    EXPECT_EQ(sprite->PixelsPerUnit(), 50);
    EXPECT_EQ(sprite->Border(), (SpriteBorder{20, 10, 30, 40}));
    EXPECT_EQ(sprite->WorldSize(), (Vector2{4, 2}));
    EXPECT_EQ(sprite->LocalRect(), (Rect{0, 0, 4, 2}));
}

TEST_F(SpriteLoading, ReportsBadMetadataAndKeepsTheDefaults) {
    struct Case {
        const char* metadata;
        const char* fragment;
        ELogLevel level;
    };
    const Case cases[] = {
        {R"({"pixelsPerUnit": -5})", "pixelsPerUnit", ELogLevel::Error},
        {R"({"pixelsPerUnit": "many"})", "pixelsPerUnit", ELogLevel::Error},
        {R"({"border": {"left": -3}})", "left", ELogLevel::Warning},
        {R"({"pivot": )", "", ELogLevel::Error},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.metadata);
        ClearLog();
        auto file = Write("Thing.svg", SmallSvg);
        Write("Thing.svg.json", c.metadata);
        auto sprite = SpriteLoader::Load(file);
        ASSERT_NE(sprite, nullptr);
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
        bool warned;
    };
    const Case cases[] = {
        {R"(width="40" height="20px")", {40, 20}, false},
        {R"(viewBox="0 0 30 10")", {30, 10}, false},
        {R"(stroke-width="3" viewBox='5,5,12,6')", {12, 6}, false},
        {R"(width="100%" height="100%" viewBox="0 0 64 32")", {64, 32}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.attributes);
        ClearLog();
        auto file = Write("Sized.svg", std::string(R"(<?xml version="1.0"?><svg xmlns="http://www.w3.org/2000/svg" )") +
                                           c.attributes + "><rect/></svg>");
        auto sprite = SpriteLoader::Load(file);
        ASSERT_NE(sprite, nullptr);
        EXPECT_EQ(sprite->PixelSize(), c.size);
        EXPECT_EQ(HasLog(ELogLevel::Warning, {"Sized.svg", "viewBox"}), c.warned);
    }
}

TEST_F(SpriteLoading, RefusesFilesItCannotSize) {
    struct Case {
        const char* name;
        const char* text;
        const char* fragment;
    };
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
    Write("Frame.png.json", R"({"pixelsPerUnit": 10})");
    auto sprite = SpriteLoader::Load(file);
    ASSERT_NE(sprite, nullptr);
    EXPECT_EQ(sprite->PixelSize(), (Vector2{30, 50}));
    EXPECT_EQ(sprite->WorldSize(), (Vector2{3, 5}));
    ASSERT_NE(sprite->GetTexture(), nullptr);
    EXPECT_EQ(sprite->GetTexture()->Width(), 30);
}
