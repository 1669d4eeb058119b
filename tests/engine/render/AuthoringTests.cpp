/*
 * Checks that drawn components can be created by type name and filled from JSON text, and that a
 * sprite's world bounds follow its transform. The authoring tests read JSON into a live component
 * and then look at its getters, its written text or its state after a frame.
 */
#include <gtest/gtest.h>

#include "engine/assets/ComponentTypes.h"
#include "engine/assets/JsonText.h"
#include "engine/render/ParticleEmitter.h"
#include "engine/render/SortingLayers.h"
#include "tests/engine/render/RenderTestSupport.h"

using namespace Engine;
using Engine::Testing::RenderTest;

namespace {
class Authoring : public RenderTest {};
class SpriteVisualShape : public RenderTest {};
}  // namespace

TEST_F(Authoring, NamesEveryDrawnComponentForTemplates) {
    for (const char* name : {"Camera", "SpriteVisual", "LineVisual", "TrailVisual", "ParticleEmitter", "SplineShape"}) {
        auto component = ComponentTypes::Create(name);
        ASSERT_NE(component, nullptr) << name;
        EXPECT_STREQ(component->TypeName(), name);
    }
}

TEST_F(Authoring, ReadsASpriteVisualWithItsSpriteByPath) {
    auto& visual = Entity::Create("Knight").Add<SpriteVisual>();
    ASSERT_TRUE(FromJsonText(R"({"sprite": "Sprites/Test/Banner.svg", "color": "#FF000080",
                                 "sortingLayer": "Foreground", "sortingOrder": 4})",
                             visual));
    ASSERT_NE(visual.GetSprite(), nullptr);
    EXPECT_EQ(visual.GetSprite()->Path(), "Sprites/Test/Banner.svg");
    // The last two hex digits are the alpha: 0x80 is 128, and 128 / 255 is about 0.502.
    EXPECT_NEAR(visual.GetColor().a, 0.5f, 0.01f);
    EXPECT_EQ(visual.SortingLayerIndex(), SortingLayers::IndexOf("Foreground"));
    EXPECT_EQ(visual.SortingOrder(), 4);

    // The text searched for has no space after the colon, so it depends on the compact form that
    // -1 gives.
    EXPECT_NE(ToJsonText(visual, -1).find(R"("sprite":"Sprites/Test/Banner.svg")"), std::string::npos)
        << "written back as authored: " << ToJsonText(visual, -1);
}

TEST_F(Authoring, ReadsEmitterSettingsWithTheShapeByName) {
    auto& emitter = Entity::Create("Sparks").Add<ParticleEmitter>();
    // With a rate of 0 the burst is the sole source of particles, so the count after one frame is
    // exactly its 7.
    ASSERT_TRUE(FromJsonText(R"({"settings": {"shape": "Circle", "rate": 0, "lifetime": [0.2, 0.4],
                                              "bursts": [{"time": 0, "count": 7}]}})",
                             emitter));
    EXPECT_EQ(emitter.Settings().shape, EEmitterShape::Circle);
    EXPECT_EQ(emitter.Settings().lifetime, (Range{0.2f, 0.4f}));
    Frames(1);
    EXPECT_EQ(emitter.ParticleCount(), 7u);
}

TEST_F(SpriteVisualShape, WorldBoundsFollowPivotScaleAndRotation) {
    SpriteVisual& banner = MakeSprite("Banner", "Sprites/Test/Banner.svg", {1, 1, 0});  // 4 × 2, pivot bottom-left
    auto expectBounds = [&](Rect expected) {
        Rect bounds = banner.WorldBounds();
        EXPECT_NEAR(bounds.x, expected.x, 1e-4f);
        EXPECT_NEAR(bounds.y, expected.y, 1e-4f);
        EXPECT_NEAR(bounds.width, expected.width, 1e-4f);
        EXPECT_NEAR(bounds.height, expected.height, 1e-4f);
    };
    expectBounds({1, 1, 4, 2});
    banner.GetTransform().SetLocalScale({-0.5f, 1, 1});
    // The 4 units of width become 2 and run left from the pivot at x = 1, so the box starts at -1.
    // Its width stays positive despite the negative scale.
    expectBounds({-1, 1, 2, 2});  // mirrored about its pivot
    banner.GetTransform().SetLocalScale({1, 1, 1});
    banner.GetTransform().SetLocalRotation(90);
    // A quarter turn counter-clockwise takes the far corner (4, 2) to (-2, 4). From the pivot (1,
    // 1) the box spans x from -1 to 1 and y from 1 to 5.
    expectBounds({-1, 1, 2, 4});
    banner.SetSprite(nullptr);
    // Without a sprite the bounds shrink to an empty box at the entity's position.
    expectBounds({1, 1, 0, 0});
}
