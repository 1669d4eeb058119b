/*
 * Copies each batch into a per-frame list whose vertex buffers are recycled at the next
 * BeginFrame.
 */
#include "engine/render/null/NullRenderBackend.h"

#include "engine/render/Texture.h"

namespace Engine {

void NullRenderBackend::BeginFrame() {
    // Last frame's vertex lists are kept for this frame's records: frames look alike, so recording stops allocating.
    for (RecordedDraw& draw : draws) spareVertices.push_back(std::move(draw.vertices));
    draws.clear();
}

void NullRenderBackend::Draw(const DrawBatch& batch) {
    std::vector<RenderVertex> vertices;
    if (!spareVertices.empty()) {
        vertices = std::move(spareVertices.back());
        spareVertices.pop_back();
    }
    // Copying into a recycled buffer reuses its capacity, and the record stays valid after the
    // batch's own data is gone.
    vertices.assign(batch.vertices.begin(), batch.vertices.end());
    draws.push_back({batch.source, batch.texture ? batch.texture->Id() : 0, batch.silhouette, batch.blend,
                     std::move(vertices), batch.indices.size()});
}

std::vector<uint64_t> NullRenderBackend::SourceOrder() const {
    std::vector<uint64_t> order;
    // Skipped untagged draws don't end a run: sources 5, 0, 5, 7 give 5, 7, while 5, 7, 5 keeps
    // all three.
    for (const RecordedDraw& d : draws)
        if (d.source != 0 && (order.empty() || order.back() != d.source)) order.push_back(d.source);
    return order;
}

}  // namespace Engine
