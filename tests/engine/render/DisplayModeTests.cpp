/*
 * Boots the engine again in each display mode and checks which backend results and what it can do:
 * offscreen pictures for screenshots, a null backend that may record draws, or a real window. The
 * fixture has already booted headless, so Reboot shuts that down first. Tests that never call
 * Reboot run on the fixture's own null backend.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/Boot.h"
#include "engine/input/Input.h"
#include "engine/render/SpriteLoader.h"
#include "tests/engine/platform/ScopedEnvironment.h"
#include "tests/engine/platform/TemporaryFolder.h"
#include "tests/engine/render/RenderTestSupport.h"

using namespace Engine;
using Engine::Testing::RenderTest;

namespace {
class DisplayModes : public RenderTest {
protected:
    /// Boots again the way the command line would, instead of the fixture's headless boot.
    bool Reboot(bool headless, bool screenshot, bool recordDraws = false) {
        Shutdown();
        BootOptions options;
        options.assetsRoot = TARVOLIN_SOURCE_ASSETS;
        options.language = "en";
        options.seed = 1;
        options.headless = headless;
        options.screenshot = screenshot;
        options.recordDraws = recordDraws;
        // 90 by 160 is exactly 9:16, so no letterbox bars appear. With 20 units of visible height,
        // one unit is 8 pixels.
        options.windowWidth = 90;
        options.windowHeight = 160;
        return Boot(options);
    }
    Engine::Testing::TemporaryFolder folder;
};
}  // namespace

TEST_F(DisplayModes, ScreenshotsAreDrawnOffscreenWithOrWithoutHeadlessAndWrittenAsPng) {
    for (bool headless : {true, false}) {
        SCOPED_TRACE(headless ? "headless" : "not headless");
        ASSERT_TRUE(Reboot(headless, true));
        MakeCamera();
        // The banner measures 4 by 2 from its bottom-left pivot, so this position centres it on
        // the origin and it covers the middle 32 by 16 pixels.
        MakeSprite("Banner", "Sprites/Test/Banner.svg", {-2, -1, 0});
        Frames(1);
        // Each round has its own file name, so the second can't pass by reading the first one's
        // picture.
        auto file = folder.Path() / (headless ? "headless.png" : "windowless.png");
        ASSERT_TRUE(Renderer::SaveScreenshotPng(file));
        auto shot = SpriteLoader::Load(file);
        ASSERT_TRUE(shot && shot->GetTexture());
        EXPECT_EQ(shot->PixelSize(), (Vector2{90, 160}));
        const auto& pixels = shot->GetTexture()->Pixels();
        // Row 80, column 45, four bytes to a pixel: (80 * 90 + 45) * 4 = 28980, the red byte of
        // that pixel.
        size_t centre = (size_t(80) * 90 + 45) * 4;
        EXPECT_EQ(pixels[centre], 0xCC) << "the banner's red at the centre";
        EXPECT_EQ(pixels[0], 0) << "the black background in the corner";
    }
}

TEST_F(DisplayModes, AHeadlessBootSubmitsNoDrawsUnlessToldToRecordThem) {
    for (bool recordDraws : {false, true}) {
        SCOPED_TRACE(recordDraws ? "recording" : "not recording");
        ASSERT_TRUE(Reboot(true, false, recordDraws));
        MakeCamera();
        MakeSprite("Banner", "Sprites/Test/Banner.svg");
        Frames(2);
        EXPECT_EQ(Renderer::Backend().TakesDraws(), recordDraws);
        // The same scene is drawn in both rounds, so an empty list comes from the option and not
        // from having nothing to show.
        EXPECT_EQ(Null().Draws().empty(), !recordDraws);
    }
}

TEST_F(DisplayModes, ScreenshotsAreRefusedByTheNullBackend) {
    EXPECT_FALSE(Renderer::SaveScreenshotPng(folder.Path() / "none.png"));
    EXPECT_TRUE(HasLog(ELogLevel::Error, {"none.png", "--screenshot"}));
    EXPECT_FALSE(std::filesystem::exists(folder.Path() / "none.png"));
}

TEST_F(DisplayModes, WithoutADisplayAWindowedBootFailsWithOneLine) {
    Engine::Testing::ScopedEnvironment environment;
    // Must be set before the boot, which is when SDL picks its video driver. The old value returns
    // when `environment` goes out of scope.
    environment.Set("SDL_VIDEODRIVER", "no-such-display");
    // Drops what was logged before, so the count below covers this boot alone.
    ClearLog();
    EXPECT_FALSE(Reboot(false, false));
    int errors = 0;
    for (auto& record : Logged()) errors += record.level == ELogLevel::Error;
    EXPECT_EQ(errors, 1);
    EXPECT_TRUE(HasLog(ELogLevel::Error, {"cannot open a window", "--headless"}));
}

TEST_F(DisplayModes, AWindowedBootDrawsToTheWindowAndReadsItsEvents) {
    // The fixture's dummy video driver stands in for a display.
    ASSERT_TRUE(Reboot(false, false));
    EXPECT_NE(dynamic_cast<SdlRenderBackend*>(&Renderer::Backend()), nullptr);
    EXPECT_EQ(Renderer::ScreenSize(), (Vector2{90, 160}));
    MakeCamera();
    MakeSprite("Banner", "Sprites/Test/Banner.svg");
    Frames(3);
    EXPECT_FALSE(Input::QuitRequested());
    EXPECT_FALSE(Renderer::SaveScreenshotPng(folder.Path() / "window.png")) << "a window keeps no frames";
}
