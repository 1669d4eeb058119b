#include <gtest/gtest.h>

#include <vector>

#include "engine/render/null/NullRenderBackend.h"

using namespace Engine;

namespace {

/// A frame of draws, one per entry: each batch carries `count` vertices at x = its own index.
void Frame(NullRenderBackend& backend, const std::vector<int>& counts) {
    backend.BeginFrame();
    for (size_t draw = 0; draw < counts.size(); ++draw) {
        std::vector<RenderVertex> vertices(size_t(counts[draw]), RenderVertex{{float(draw), 0}, Color::White(), {}});
        DrawBatch batch;
        batch.vertices = vertices;
        batch.source = draw + 1;
        backend.Draw(batch);
    }
    backend.EndFrame();
}

}  // namespace

// Records reuse the storage of earlier frames: none may show what an earlier, larger frame drew.
TEST(NullRenderBackend, EachFrameRecordsExactlyItsOwnDraws) {
    NullRenderBackend backend({100, 100});
    Frame(backend, {4, 6, 2});
    Frame(backend, {1, 3});
    ASSERT_EQ(backend.Draws().size(), 2u);
    for (size_t draw = 0; draw < 2; ++draw) {
        const auto& recorded = backend.Draws()[draw];
        EXPECT_EQ(recorded.source, draw + 1);
        ASSERT_EQ(recorded.vertices.size(), draw == 0 ? 1u : 3u);
        for (const RenderVertex& vertex : recorded.vertices) EXPECT_EQ(vertex.position.x, float(draw));
    }
    Frame(backend, {5, 5, 5, 5});
    ASSERT_EQ(backend.Draws().size(), 4u);
    EXPECT_EQ(backend.Draws()[3].vertices.size(), 5u);
}
