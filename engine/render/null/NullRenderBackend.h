#pragma once
#include <cstdint>
#include <vector>

#include "engine/render/RenderBackend.h"

namespace Engine {

/// Draws nothing. Recording, it keeps what each frame submitted so tests and benchmarks can inspect it; otherwise it
/// takes no draws, and the renderer skips its frames (a headless run pays nothing for pictures nobody sees).
class NullRenderBackend final : public RenderBackend {
public:
    /// What one Draw call carried.
    struct RecordedDraw {
        uint64_t source;
        uint64_t textureId;  ///< 0: untextured
        bool silhouette;
        EBlendMode blend;
        std::vector<RenderVertex> vertices;  ///< target pixels
        size_t indexCount;
    };

    explicit NullRenderBackend(Vector2 outputSize, bool recording = true) : outputSize(outputSize), recording(recording) {}

    [[nodiscard]] Vector2 OutputSize() const override { return outputSize; }
    [[nodiscard]] bool DrawsPixels() const override { return false; }
    [[nodiscard]] bool TakesDraws() const override { return recording; }
    void BeginFrame() override;
    void SetClip(const std::optional<Rect>&) override {}
    void Draw(const DrawBatch& batch) override;
    void EndFrame() override {}

    /// The draws of the current (or last finished) frame, in submission order.
    [[nodiscard]] const std::vector<RecordedDraw>& Draws() const { return draws; }
    /// Sources of the draws in order, each run of the same source counted once (a visual drawn in two passes
    /// appears once) and untagged draws (source 0: the background) left out: the order visuals were drawn in.
    [[nodiscard]] std::vector<uint64_t> SourceOrder() const;

private:
    Vector2 outputSize;
    bool recording;
    std::vector<RecordedDraw> draws;
    std::vector<std::vector<RenderVertex>> spareVertices;  // storage of earlier frames' records, for reuse
};

}  // namespace Engine
