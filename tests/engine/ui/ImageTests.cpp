/*
 * Checks the geometry an image submits for its filled, sliced and aspect-preserving modes, and the
 * colour it ends up with when greyed. Most tests set up one image, run a frame, fetch its recorded
 * draw with `DrawOf` and measure it with `Bounds`. The greyscale test needs actual pixels, so it
 * swaps in an offscreen SDL backend and reads the centre of the target. Sizes are given in canvas
 * units while the draws are in target pixels, two units to a pixel.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/assets/Assets.h"
#include "engine/render/Sprite.h"
#include "engine/render/sdl/SdlRenderBackend.h"
#include "tests/engine/ui/UiTestSupport.h"

using namespace Engine;
using Engine::Testing::UiTest;

namespace {
class Images : public UiTest {
protected:
    /// The draw the image submitted in the last frame (the null backend records them).
    const NullRenderBackend::RecordedDraw* DrawOf(const Image& image) const {
        // Draws are matched by the image's instance id. Null means the image submitted nothing,
        // which is what the empty fill test looks for.
        for (auto& draw : Null().Draws())
            if (draw.source == image.InstanceId()) return &draw;
        return nullptr;
    }
    static Rect Bounds(const NullRenderBackend::RecordedDraw& draw) {
        // The corners start far outside any target, so the first vertex replaces both. A draw
        // without vertices would give a negative size.
        Vector2 low{1e9f, 1e9f}, high{-1e9f, -1e9f};
        for (auto& v : draw.vertices) {
            low = {std::min(low.x, v.position.x), std::min(low.y, v.position.y)};
            high = {std::max(high.x, v.position.x), std::max(high.y, v.position.y)};
        }
        return {low.x, low.y, high.x - low.x, high.y - low.y};
    }
};
}  // namespace

TEST_F(Images, FilledImagesShowTheirFillAmount) {
    struct Case {
        EFillMethod method;
        bool fromEnd;
        Rect expected;  // target pixels (y down) of a 400 × 200 image at the centre: 200 × 100 pixels at (170, 430)
    };
    const Case cases[] = {
        {EFillMethod::Horizontal, false, {170, 430, 50, 100}},
        {EFillMethod::Horizontal, true, {320, 430, 50, 100}},
        {EFillMethod::Vertical, false, {170, 505, 200, 25}},
        {EFillMethod::Vertical, true, {170, 430, 200, 25}},
    };
    // One image serves all the cases, so each one also checks that changing the method or the
    // direction takes effect on the next frame.
    Image& image = Box("Bar", {}, {400, 200});
    image.SetType(EImageType::Filled);
    image.SetFillAmount(0.25f);
    // A quarter of the 200 pixel width is 50, at x 170 from the start or 370 - 50 = 320 from the
    // end. Vertically the start is the bottom: 530 - 25 = 505.
    for (const Case& c : cases) {
        image.SetFillMethod(c.method);
        image.SetFillFromEnd(c.fromEnd);
        Frames(1);
        const auto* draw = DrawOf(image);
        ASSERT_NE(draw, nullptr);
        Rect bounds = Bounds(*draw);
        EXPECT_NEAR(bounds.x, c.expected.x, 1e-3f);
        EXPECT_NEAR(bounds.y, c.expected.y, 1e-3f);
        EXPECT_NEAR(bounds.width, c.expected.width, 1e-3f);
        EXPECT_NEAR(bounds.height, c.expected.height, 1e-3f);
    }
    image.SetFillAmount(0);
    Frames(1);
    EXPECT_EQ(DrawOf(image), nullptr) << "an empty fill draws nothing";
}

TEST_F(Images, ARadialFillSweepsClockwiseFromTheTop) {
    Image& image = Box("Timer", {}, {200, 200});
    image.SetType(EImageType::Filled);
    image.SetFillMethod(EFillMethod::Radial);
    image.SetFillAmount(0.25f);
    Frames(1);
    const auto* draw = DrawOf(image);
    ASSERT_NE(draw, nullptr);
    // A quarter: centre, the top middle, the top-right corner and the right middle, as two triangles.
    EXPECT_EQ(draw->indexCount, 6u);
    Rect bounds = Bounds(*draw);
    // The image covers 220 to 320 across and 430 to 530 down, so its top right quarter starts at x
    // 270, y 430 and measures 50 each way.
    EXPECT_NEAR(bounds.x, 270, 1e-3f);
    EXPECT_NEAR(bounds.y, 430, 1e-3f);
    EXPECT_NEAR(bounds.width, 50, 1e-3f);
    EXPECT_NEAR(bounds.height, 50, 1e-3f);
}

TEST_F(Images, ASlicedImageIsNineQuadsWithBordersOfFixedSize) {
    Image& image = Box("Panel", {}, {600, 300});
    image.SetSprite(Assets::Load<Sprite>("Sprites/UI/Panel.svg"));
    image.SetType(EImageType::Sliced);
    Frames(1);
    const auto* draw = DrawOf(image);
    ASSERT_NE(draw, nullptr);
    // Nine quads of two triangles each make 9 × 6 = 54 indices.
    EXPECT_EQ(draw->indexCount, 54u);
    // The left border is 34 sprite pixels: 34 canvas units, 17 screen pixels.
    float columns[4];
    // Relies on the vertex order: the first four vertices are the top or bottom row of the grid,
    // from left to right. Indices 0 and 1 bound the left border, 2 and 3 the right one.
    for (int i = 0; i < 4; ++i) columns[i] = draw->vertices[size_t(i)].position.x;
    EXPECT_NEAR(columns[1] - columns[0], 17, 1e-3f);
    EXPECT_NEAR(columns[3] - columns[2], 17, 1e-3f);
}

TEST_F(Images, PreserveAspectFitsTheSpriteInsideTheRect) {
    Image& image = Box("Icon", {}, {400, 100});
    image.SetSprite(Assets::Load<Sprite>("Sprites/UI/Panel.svg"));  // square
    image.SetPreserveAspect(true);
    Frames(1);
    // The rect is 200 × 50 pixels, so a square sprite is limited by the height to 50 × 50. Centred
    // on x 270, it starts at 245.
    Rect bounds = Bounds(*DrawOf(image));
    EXPECT_NEAR(bounds.width, 50, 1e-3f);
    EXPECT_NEAR(bounds.height, 50, 1e-3f);
    EXPECT_NEAR(bounds.x, 245, 1e-3f);
}

TEST_F(Images, AGreyscaleImageDrawsInGrey) {
    // The null backend only records draws, so a real one is needed to read colours. The plain
    // pointer is taken before ownership moves to the renderer, and stays usable while the renderer
    // keeps this backend.
    SdlRenderBackend& backend = *[] {
        auto made = SdlRenderBackend::CreateOffscreen(540, 960);
        auto* raw = made.get();
        Renderer::Use(std::move(made));
        return raw;
    }();
    Image& image = Box("Locked", {}, {400, 400});
    image.SetSprite(Assets::Load<Sprite>("Sprites/UI/Panel.svg"));
    image.SetColor(Color::FromHex(0x2F8BDB));
    image.SetGreyscale(true);
    Frames(1);
    Color centre = backend.ReadPixel(270, 480).value_or(Color::Clear());
    // Equal channels within two steps of 255 count as grey; the tolerance leaves room for
    // rounding. The check on red below rules out black, and with it the clear colour a failed read
    // would give.
    EXPECT_NEAR(centre.r, centre.g, 2.f / 255);
    EXPECT_NEAR(centre.g, centre.b, 2.f / 255);
    EXPECT_GT(centre.r, 0.3f);
    image.SetGreyscale(false);
    Frames(1);
    Color blue = backend.ReadPixel(270, 480).value_or(Color::Clear());
    // The tint's blue, 0xDB, is far above its red, 0x2F, so a wide gap shows that the colour
    // returns once greyscale is off.
    EXPECT_GT(blue.b, blue.r + 0.3f);
}
