#include "engine/render/null/NullRenderBackend.h"

#include "engine/render/Texture.h"

namespace Engine {

void NullRenderBackend::BeginFrame() { draws.clear(); }

void NullRenderBackend::Draw(const DrawBatch& batch) {
    draws.push_back({batch.source, batch.texture ? batch.texture->Id() : 0, batch.silhouette, batch.blend,
                     std::vector<RenderVertex>(batch.vertices.begin(), batch.vertices.end()), batch.indices.size()});
}

std::vector<uint64_t> NullRenderBackend::SourceOrder() const {
    std::vector<uint64_t> order;
    for (const RecordedDraw& d : draws)
        if (d.source != 0 && (order.empty() || order.back() != d.source)) order.push_back(d.source);
    return order;
}

}  // namespace Engine
