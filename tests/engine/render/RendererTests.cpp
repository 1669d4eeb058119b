/*
 * Checks what the renderer submits in a frame and in which order: world visuals first, then debug
 * shapes, then overlay passes. The tests read the null backend's record of draws, where a source
 * id ties a draw to the visual or pass that made it, so no pixels are involved. World visuals need
 * a camera, while overlays run without one. Sorting layers, overlay passes and debug providers are
 * set through static calls rather than on an object the test owns.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/render/DebugDraw.h"
#include "engine/render/RenderContext.h"
#include "engine/render/SortingLayers.h"
#include "tests/engine/render/RenderTestSupport.h"

using namespace Engine;
using Engine::Testing::RenderTest;

namespace {
class WorldPass : public RenderTest {
protected:
    // Visuals placed here share one sprite and the same x and y, so only layer, order, z and
    // creation can decide their place in the draw order.
    SpriteVisual& Place(const std::string& name, const std::string& layer, int order, float z = 0) {
        SpriteVisual& visual = MakeSprite(name, "Sprites/Test/Square.svg", {0, 0, z});
        visual.SetSortingLayerName(layer);
        visual.SetSortingOrder(order);
        return visual;
    }
    // Turns visuals into the ids that the backend records as draw sources, so that an expected
    // order can be compared with SourceOrder().
    static std::vector<uint64_t> Ids(std::initializer_list<const Visual*> visuals) {
        std::vector<uint64_t> ids;
        for (const Visual* v : visuals) ids.push_back(v->InstanceId());
        return ids;
    }
};
}  // namespace

// The visuals are created out of their expected order, so creation order alone cannot pass. Layer
// outweighs order: Foreground at -5 comes after Default at 3. Within Default at order 0 the
// farthest from the camera is drawn first: z = 2, then the two at 0 as created, then -1.
TEST_F(WorldPass, DrawsByLayerThenOrderThenDepthThenCreation) {
    MakeCamera();
    auto& foregroundLow = Place("ForegroundLow", "Foreground", -5);
    auto& defaultHighOrder = Place("DefaultHigh", "Default", 3);
    auto& layerTwo = Place("LayerTwo", "New Layer 2", -100);
    auto& defaultFar = Place("DefaultFar", "Default", 0, 2);
    auto& defaultNear = Place("DefaultNear", "Default", 0, -1);
    auto& defaultTieFirst = Place("TieFirst", "Default", 0, 0);
    auto& defaultTieSecond = Place("TieSecond", "Default", 0, 0);
    Frames(1);
    EXPECT_EQ(Null().SourceOrder(), Ids({&defaultFar, &defaultTieFirst, &defaultTieSecond, &defaultNear,
                                         &defaultHighOrder, &foregroundLow, &layerTwo}));
}

TEST_F(WorldPass, FollowsTheSortingLayerListWhenItChanges) {
    MakeCamera();
    auto& front = Place("Front", "Foreground", 0);
    auto& back = Place("Back", "Default", 0);
    Frames(1);
    EXPECT_EQ(Null().SourceOrder(), Ids({&back, &front}));
    // The visuals themselves are not touched, so the swap shows that a layer's rank is taken from
    // the current list, not fixed when its name was set.
    SortingLayers::Set({"Foreground", "Default"});
    Frames(1);
    EXPECT_EQ(Null().SourceOrder(), Ids({&front, &back}));
}

TEST_F(WorldPass, DrawsAnUnknownLayerAsDefaultAndSaysSoOnce) {
    MakeCamera();
    // The layer name is misspelt on purpose; the test needs a name that is not in the list.
    auto& typo = Place("Typo", "Foregruond", 0);
    auto& front = Place("Front", "Foreground", 0);
    // Two frames, so that a warning repeated in each frame would be counted twice below.
    Frames(2);
    EXPECT_EQ(typo.SortingLayerIndex(), SortingLayers::IndexOf("Default"));
    EXPECT_EQ(Null().SourceOrder(), Ids({&typo, &front}));
    int warnings = 0;
    for (auto& record : Logged()) warnings += record.message.find("Foregruond") != std::string::npos;
    EXPECT_EQ(warnings, 1);
}

TEST_F(WorldPass, SkipsInactiveDisabledAndTooNearVisuals) {
    MakeCamera();
    auto& shown = Place("Shown", "Default", 0);
    Place("Inactive", "Default", 0).GetEntity().Activate(false);
    Place("Disabled", "Default", 0).SetEnabled(false);
    // The camera stands at z = -10 and looks toward positive z: -10.1 is just behind it, and -9.8
    // is in front by 0.2 units, nearer than the near clip allows.
    Place("BehindTheCamera", "Default", 0, -10.1f);
    Place("InsideTheNearClip", "Default", 0, -9.8f);
    Frames(1);
    EXPECT_EQ(Null().SourceOrder(), Ids({&shown}));
}

TEST_F(WorldPass, DrawsNoWorldWithoutACameraButStillRunsOverlays) {
    Place("Unseen", "Default", 0);
    int overlayRuns = 0;
    Renderer::AddOverlayPass([&](RenderContext&) { ++overlayRuns; });
    Frames(1);
    EXPECT_TRUE(Null().SourceOrder().empty());
    EXPECT_EQ(overlayRuns, 1);
}

TEST_F(WorldPass, DrawsDebugShapesAfterTheWorldAndOverlaysLast) {
    MakeCamera();
    auto& sprite = Place("Sprite", "Foreground", 10);
    std::vector<std::string> passes;
    int overlay = Renderer::AddOverlayPass([&](RenderContext& context) {
        passes.push_back("overlay");
        // An arbitrary non-zero source makes the overlay's draw recognisable; the background and
        // debug lines carry source 0, which SourceOrder() leaves out.
        context.SetSource(777);
        context.FillRect({0, 0, 10, 10}, Color::White());
    });
    DebugDraw::AddProvider([&] {
        passes.push_back("debug");
        DebugDraw::Circle({0, 0}, 1);
    });
    Frames(1);
    EXPECT_EQ(passes, (std::vector<std::string>{"overlay"})) << "providers are not asked while debug drawing is off";

    DebugDraw::SetEnabled(true);
    // Submitted directly, outside a provider, so this frame has to draw both the waiting line and
    // the provider's circle.
    DebugDraw::Line({0, 0}, {1, 1});
    passes.clear();
    Frames(1);
    EXPECT_EQ(passes, (std::vector<std::string>{"debug", "overlay"}));
    const auto& draws = Null().Draws();
    size_t debugLines = 0;
    // Lines and the background are untextured quads with source 0. The sprite and the overlay have
    // their own sources, so they are not counted.
    for (auto& d : draws) debugLines += d.source == 0 && d.textureId == 0 && d.vertices.size() == 4;
    EXPECT_EQ(debugLines, 1 + 24 + 1) << "background, the line, the circle's segments";
    EXPECT_EQ(draws.back().source, 777u);
    EXPECT_EQ(Null().SourceOrder(), (std::vector<uint64_t>{sprite.InstanceId(), 777}));

    // The provider stays registered while the overlay goes, so the next frame is expected to call
    // the provider alone.
    Renderer::RemoveOverlayPass(overlay);
    passes.clear();
    Frames(1);
    EXPECT_EQ(passes, (std::vector<std::string>{"debug"})) << "shapes submitted once are gone the next frame";
}

// Expected edges come from the rectangle and the scaled borders, with the rectangle's y counted up
// from the bottom. In the first case x runs 100, 100 + 20, 300 - 30, 300, and y runs 960 - 100 =
// 860, 850, 780, 740. In the last, the borders need 50 pixels but have 25, so they are halved: 10
// + 15 across and 5 + 20 up.
TEST_F(WorldPass, StretchesANineSliceSpriteWithItsBordersKeptWhole) {
    auto banner = Assets::Load<Sprite>("Sprites/Test/Banner.svg");  // borders: left 20, bottom 10, right 30, top 40
    ASSERT_NE(banner, nullptr);
    struct Case {
        Rect screen;
        float scale;
        std::vector<float> xs, ys;  // target pixels (y down from the top of the 960-pixel view)
    };
    const Case cases[] = {
        {{100, 100, 200, 120}, 1, {100, 120, 270, 300}, {860, 850, 780, 740}},
        {{100, 100, 200, 120}, 0.5f, {100, 110, 285, 300}, {860, 855, 760, 740}},
        {{0, 0, 25, 25}, 1, {0, 10, 10, 25}, {960, 955, 955, 935}},  // too small: the borders shrink to meet
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.screen.width << " x " << c.screen.height << " at " << c.scale);
        int pass = Renderer::AddOverlayPass([&](RenderContext& context) {
            context.DrawSprite(*banner, c.screen, Color::White(), c.scale);
        });
        Frames(1);
        // Removed before the next case, so that the last recorded draw belongs to the current case
        // alone.
        Renderer::RemoveOverlayPass(pass);
        const auto& quad = Null().Draws().back();
        // A grid of 4 × 4 vertices makes 9 patches of 6 indices, 54 in all.
        ASSERT_EQ(quad.vertices.size(), 16u);
        EXPECT_EQ(quad.indexCount, 54u);
        for (int i = 0; i < 4; ++i) {
            EXPECT_NEAR(quad.vertices[size_t(i)].position.x, c.xs[size_t(i)], 1e-3f);
            // Vertices go row by row from the bottom, four to a row: index i walks along the first
            // row and i · 4 up the left edge.
            EXPECT_NEAR(quad.vertices[size_t(i) * 4].position.y, c.ys[size_t(i)], 1e-3f);
        }
    }
}
