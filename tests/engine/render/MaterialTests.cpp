/*
 * Checks what a material stores for tint, hit effect and texture cell, and how these show in drawn
 * pixels. The first test works on a bare material; the rest use a fixture that swaps in a small
 * offscreen backend and a camera, place a sprite around the world origin, change its material or
 * transform, run a frame and read pixels back. A read shows the last finished frame, so a frame
 * has to run between a change and the read that checks it.
 */
#include <gtest/gtest.h>

#include "engine/render/Material.h"
#include "tests/engine/render/RenderTestSupport.h"

using namespace Engine;
using Engine::Testing::RenderTest;
using Engine::Testing::SameColor;

namespace {
// The offscreen view is 90 × 160 pixels for 11.25 × 20 units: 8 pixels per unit, the world origin at (45, 80).
constexpr int CentreX = 45, CentreY = 80;
const Color BannerRed = Color::FromHex(0xCC3333);

class MaterialPixels : public RenderTest {
protected:
    // The order matters: the base set-up comes first, and the backend is swapped before a test
    // loads its sprites, because they are rasterised for the surface in use at that time.
    void SetUp() override {
        RenderTest::SetUp();
        surface = &UseOffscreen(90, 160);
        MakeCamera();
    }
    /// The banner (4 × 2 units, pivot at its bottom-left) centred on the origin.
    SpriteVisual& Banner() {
        SpriteVisual& banner = MakeSprite("Banner", "Sprites/Test/Banner.svg", {-2, -1, 0});
        return banner;
    }
    // Not owned: UseOffscreen moves the backend into the renderer, so this pointer holds only as
    // long as the renderer keeps that backend.
    SdlRenderBackend* surface = nullptr;
};
}  // namespace

TEST(Material, ReadsUnsetPropertiesAsTheirFallbacks) {
    Material material;
    EXPECT_EQ(material.GetFloat("_Anything", 3), 3);
    EXPECT_EQ(material.Tint(), Color::White());
    EXPECT_EQ(material.HitEffectTarget(), Color::White());
    EXPECT_EQ(material.GetTextureScale(Material::MainTexture), (Vector2{1, 1}));
    EXPECT_EQ(material.MainTextureCell(), (Rect{0, 0, 1, 1}));
    material.SetFloat(Material::HitEffectBlend, 4);
    EXPECT_EQ(material.HitEffectAmount(), 1) << "the blend is clamped to 0..1";
    material.SetTextureOffset(Material::MainTexture, {0.25f, 0.5f});
    material.SetTextureScale(Material::MainTexture, {0.25f, 0.5f});
    // The offset's y is turned into a distance from the top: 1 - 0.5 (offset) - 0.5 (scale) = 0.
    // The x offset is used as it is.
    EXPECT_EQ(material.MainTextureCell(), (Rect{0.25f, 0, 0.25f, 0.5f})) << "rows count from the bottom";
}

TEST_F(MaterialPixels, HitEffectBlendsTheSpriteTowardItsColour) {
    struct Case {
        float blend;
        std::optional<Color> target;
        Color expected;
    };
    // The cases share one banner and its target colour is never unset, so those that rely on the
    // white fallback must come before the one that sets blue.
    const Case cases[] = {
        {0, std::nullopt, BannerRed},
        {1, std::nullopt, Color::White()},
        {0.5f, std::nullopt, Color::Lerp(BannerRed, Color::White(), 0.5f)},
        {1, Color{0, 0, 1}, Color{0, 0, 1}},
    };
    SpriteVisual& banner = Banner();
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "blend " << c.blend);
        banner.GetMaterial().SetFloat(Material::HitEffectBlend, c.blend);
        if (c.target) banner.GetMaterial().SetColor(Material::HitEffectColor, *c.target);
        Frames(1);
        EXPECT_TRUE(SameColor(PixelAt(*surface, CentreX, CentreY), c.expected, 3.f / 255));
        EXPECT_TRUE(SameColor(PixelAt(*surface, 5, 5), Color::Black())) << "outside the sprite nothing changes";
    }
}

TEST_F(MaterialPixels, TintAndColourMultiplyTheSprite) {
    SpriteVisual& square = MakeSprite("Square", "Sprites/Test/Square.svg");
    square.GetTransform().SetLocalScale({4, 4, 1});
    square.GetMaterial().SetColor(Material::TintColor, Color{0, 1, 0.5f});
    Frames(1);
    EXPECT_TRUE(SameColor(PixelAt(*surface, CentreX, CentreY), Color{0, 1, 0.5f}));
    square.SetColor(Color{1, 1, 1, 0.5f});
    Frames(1);
    EXPECT_TRUE(SameColor(PixelAt(*surface, CentreX, CentreY), Color{0, 0.5f, 0.25f}, 3.f / 255))
        << "half transparent over black";
}

TEST_F(MaterialPixels, MainTextureOffsetAndScalePickASheetCell) {
    SpriteVisual& sheet = MakeSprite("Sheet", "Sprites/Test/Sheet.svg");  // red, green, blue, yellow cells
    sheet.GetMaterial().SetTextureScale(Material::MainTexture, {0.25f, 1});
    sheet.GetMaterial().SetTextureOffset(Material::MainTexture, {0.5f, 0});
    Frames(1);
    EXPECT_TRUE(SameColor(PixelAt(*surface, CentreX, CentreY), Color{0, 0, 1}));
    // With the whole sheet shown, x = 31 would fall in the red first cell; blue here means the
    // chosen quarter is stretched over all 32 pixels.
    EXPECT_TRUE(SameColor(PixelAt(*surface, CentreX - 14, CentreY), Color{0, 0, 1})) << "the cell fills the quad";
}

TEST_F(MaterialPixels, NegativeScaleMirrorsAndRotationTurnsTheSprite) {
    SpriteVisual& sheet = MakeSprite("Sheet", "Sprites/Test/Sheet.svg");  // 4 × 1 units: 32 × 8 pixels
    Frames(1);
    // The sheet starts at x = 45 - 16 = 29 and a cell is 8 pixels wide, so x = 33 is the middle of
    // the leftmost one.
    EXPECT_TRUE(SameColor(PixelAt(*surface, CentreX - 12, CentreY), Color{1, 0, 0}));
    sheet.GetTransform().SetLocalScale({-1, 1, 1});
    Frames(1);
    EXPECT_TRUE(SameColor(PixelAt(*surface, CentreX - 12, CentreY), Color{1, 1, 0})) << "mirrored: yellow on the left";
    // Undo the mirroring before turning, or the first cell would end up at the top instead of the
    // bottom.
    sheet.GetTransform().SetLocalScale({1, 1, 1});
    sheet.GetTransform().SetLocalRotation(90);
    Frames(1);
    EXPECT_TRUE(SameColor(PixelAt(*surface, CentreX, CentreY + 12), Color{1, 0, 0}))
        << "turned a quarter counter-clockwise: the first cell at the bottom (target y runs down)";
    // The turned sprite is only 8 pixels wide, about x = 41 to 49, so x = 33 now shows the
    // background.
    EXPECT_TRUE(SameColor(PixelAt(*surface, CentreX - 12, CentreY), Color::Black()));
}
