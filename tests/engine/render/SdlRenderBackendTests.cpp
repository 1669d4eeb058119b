#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "engine/render/Texture.h"
#include "engine/render/sdl/SdlRenderBackend.h"

using Engine::Color;
using Engine::DrawBatch;
using Engine::RenderVertex;
using Engine::SdlRenderBackend;

namespace {
/// Solid quads given as (x, y, width, height, colour), drawn in order in one batch.
struct SdlSolidQuad {
    float x, y, width, height;
    Color color;
};

void DrawSdlSolidQuads(SdlRenderBackend& backend, const std::vector<SdlSolidQuad>& quads) {
    std::vector<RenderVertex> vertices;
    std::vector<int> indices;
    for (const SdlSolidQuad& q : quads) {
        int first = int(vertices.size());
        vertices.push_back({{q.x, q.y}, q.color, {0, 0}});
        vertices.push_back({{q.x + q.width, q.y}, q.color, {1, 0}});
        vertices.push_back({{q.x + q.width, q.y + q.height}, q.color, {1, 1}});
        vertices.push_back({{q.x, q.y + q.height}, q.color, {0, 1}});
        for (int corner : {0, 1, 2, 0, 2, 3}) indices.push_back(first + corner);
    }
    DrawBatch batch;
    batch.vertices = vertices;
    batch.indices = indices;
    backend.Draw(batch);
}

Color SdlPixelOf(const SdlRenderBackend& backend, int x, int y) {
    auto pixel = backend.ReadPixel(x, y);
    EXPECT_TRUE(pixel.has_value());
    return pixel.value_or(Color::Clear());
}

void ExpectSdlColor(Color actual, Color expected) {
    constexpr float SdlColorStep = 3.f / 255;  // SDL's blending rounds by up to two steps
    EXPECT_NEAR(actual.r, expected.r, SdlColorStep);
    EXPECT_NEAR(actual.g, expected.g, SdlColorStep);
    EXPECT_NEAR(actual.b, expected.b, SdlColorStep);
    EXPECT_NEAR(actual.a, expected.a, SdlColorStep);
}

constexpr Color SdlSolidRed{1, 0, 0, 1};
constexpr Color SdlSolidBlue{0, 0, 1, 1};
constexpr Color SdlSolidHalfWhite{1, 1, 1, 0.5f};
}  // namespace

// Opaque solid triangles take a cheaper way through SDL than translucent ones; within one batch the two kinds
// must still land in the order they were given, each over what came before.
TEST(SdlRenderBackendSolids, OpaqueAndTranslucentTrianglesOfOneBatchKeepTheirOrder) {
    auto backend = SdlRenderBackend::CreateOffscreen(40, 20);
    ASSERT_NE(backend, nullptr);
    backend->BeginFrame();
    // Left half: red, half-white over it, then blue over both on the far left. Right half: half-white over black.
    DrawSdlSolidQuads(*backend, {{0, 0, 20, 20, SdlSolidRed}, {0, 0, 40, 20, SdlSolidHalfWhite}, {0, 0, 5, 20, SdlSolidBlue}});
    backend->EndFrame();

    ExpectSdlColor(SdlPixelOf(*backend, 2, 10), SdlSolidBlue);                                 // opaque over translucent
    ExpectSdlColor(SdlPixelOf(*backend, 12, 10), Color{1, 0.5f, 0.5f, 1});             // translucent over opaque
    ExpectSdlColor(SdlPixelOf(*backend, 30, 10), Color{0.5f, 0.5f, 0.5f, 1});          // translucent over the clear
}

TEST(SdlRenderBackendSolids, AnOpaqueQuadCoversExactlyThePixelsABlendedOneWould) {
    // The same quad, drawn once opaque and once at an alpha a hair below opaque (which is blended), must cover the
    // same pixels: cheaper drawing may not move an edge.
    auto coverage = [](float alpha) {
        auto backend = SdlRenderBackend::CreateOffscreen(32, 32);
        EXPECT_NE(backend, nullptr);
        std::vector<bool> covered;
        if (!backend) return covered;
        backend->BeginFrame();
        DrawSdlSolidQuads(*backend, {{3.3f, 4.6f, 17.5f, 9.2f, Color{1, 1, 1, alpha}}});
        backend->EndFrame();
        for (int y = 0; y < 32; ++y)
            for (int x = 0; x < 32; ++x) covered.push_back(SdlPixelOf(*backend, x, y).r > 0.5f);
        return covered;
    };
    std::vector<bool> opaque = coverage(1), blended = coverage(0.99f);
    ASSERT_EQ(opaque.size(), blended.size());
    EXPECT_EQ(opaque, blended);
    EXPECT_NE(std::count(opaque.begin(), opaque.end(), true), 0);
}

namespace {
std::shared_ptr<Engine::Texture> SdlLayerTexture(Color color) {
    auto byte = [](float channel) { return uint8_t(channel * 255 + 0.5f); };
    return Engine::Texture::Create(1, 1, {byte(color.r), byte(color.g), byte(color.b), byte(color.a)});
}

void DrawSdlTexturedQuad(SdlRenderBackend& backend, const Engine::Texture& texture, float x, float width) {
    const RenderVertex vertices[4] = {{{x, 0}, Color::White(), {0, 0}},
                                      {{x + width, 0}, Color::White(), {1, 0}},
                                      {{x + width, 20}, Color::White(), {1, 1}},
                                      {{x, 20}, Color::White(), {0, 1}}};
    const int indices[6] = {0, 1, 2, 0, 2, 3};
    DrawBatch batch;
    batch.texture = &texture;
    batch.vertices = vertices;
    batch.indices = indices;
    backend.Draw(batch);
}

/// What a frame's base layer holds: a left band of `band` colour (`bandWidth` wide), clipped to `clipWidth`, and a
/// textured quad on the right.
struct SdlLayerFrame {
    Color band = SdlSolidRed;
    float bandWidth = 20;
    float clipWidth = 40;
    std::shared_ptr<Engine::Texture> texture;
};

void DrawSdlLayerFrame(SdlRenderBackend& backend, const SdlLayerFrame& frame, float overlayX) {
    backend.BeginFrame();
    backend.SetClip(Engine::Rect{0, 0, frame.clipWidth, 20});
    DrawSdlSolidQuads(backend, {{0, 0, frame.bandWidth, 20, frame.band}});
    DrawSdlTexturedQuad(backend, *frame.texture, 30, 10);
    backend.EndBaseLayer();
    backend.SetClip(std::nullopt);
    DrawSdlSolidQuads(backend, {{overlayX, 0, 2, 20, SdlSolidBlue}});
    backend.EndFrame();
}

struct SdlLayerChange {
    const char* name;
    SdlLayerFrame second;
    int x;          // a pixel the change shows at
    Color expected;
};
}  // namespace

// A frame whose world layer is drawn exactly like the previous one is shown from kept pixels; what is drawn over
// it must still be this frame's alone, and any change to the layer must be drawn anew.
TEST(SdlRenderBackendLayers, ShowsTheFrameDrawingItAgainWouldShow) {
    auto green = SdlLayerTexture(Color{0, 1, 0, 1});
    SdlLayerFrame first{.texture = green};
    const SdlLayerChange changes[] = {
        {"nothing changed", first, 10, SdlSolidRed},
        {"another colour", {.band = Color{1, 1, 0, 1}, .texture = green}, 10, Color{1, 1, 0, 1}},
        {"a narrower band", {.bandWidth = 8, .texture = green}, 10, Color{0, 0, 0, 1}},
        {"a narrower clip", {.clipWidth = 32, .texture = green}, 35, Color{0, 0, 0, 1}},
        {"another texture", {.texture = SdlLayerTexture(Color{1, 0, 1, 1})}, 35, Color{1, 0, 1, 1}},
    };
    for (const SdlLayerChange& change : changes) {
        SCOPED_TRACE(change.name);
        auto backend = SdlRenderBackend::CreateOffscreen(40, 20);
        ASSERT_NE(backend, nullptr);
        DrawSdlLayerFrame(*backend, first, 14);
        ExpectSdlColor(SdlPixelOf(*backend, 15, 10), SdlSolidBlue);
        DrawSdlLayerFrame(*backend, change.second, 4);
        ExpectSdlColor(SdlPixelOf(*backend, change.x, 10), change.expected);
        ExpectSdlColor(SdlPixelOf(*backend, 5, 10), SdlSolidBlue);  // this frame's overlay
        if (change.second.bandWidth > 15)
            ExpectSdlColor(SdlPixelOf(*backend, 15, 10), change.second.band);  // no trace of the last overlay
        // A third frame like the second comes from the kept layer and looks the same.
        DrawSdlLayerFrame(*backend, change.second, 4);
        ExpectSdlColor(SdlPixelOf(*backend, change.x, 10), change.expected);
    }
}
