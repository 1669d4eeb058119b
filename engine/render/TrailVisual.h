#pragma once
#include <vector>

#include "engine/render/StripVisual.h"

namespace Engine {

/// A band behind a moving entity: it drops a point whenever the entity has moved far enough (after every frame's
/// OnFrame work) and forgets points older than its lifetime. Width and colour run from the start values at the
/// entity to the end values at points about to expire (by default 0.1 wide and white at the entity, fading to
/// nothing).
class TrailVisual final : public StripVisual {
public:
    TrailVisual();

    /// Game seconds a point lives (1 by default).
    [[nodiscard]] float Lifetime() const { return lifetime; }
    void SetLifetime(float seconds) { lifetime = seconds; }
    /// World units the entity must move before a new point is dropped (0.1 by default).
    [[nodiscard]] float MinVertexDistance() const { return minVertexDistance; }
    void SetMinVertexDistance(float distance) { minVertexDistance = distance; }
    /// While false no points are added; the ones there expire as usual.
    [[nodiscard]] bool Emitting() const { return emitting; }
    void SetEmitting(bool value) { emitting = value; }

    /// Removes every point: the trail starts afresh from where the entity is (after a teleport, say).
    void Clear() { points.clear(); }
    /// The recorded world points, oldest first.
    [[nodiscard]] std::vector<Vector2> Points() const;

    void OnAfterFrame() override;
    void Draw(RenderContext& context) const override;
    void Reflect(Fields& fields) override;
    const char* TypeName() const override { return "TrailVisual"; }

private:
    struct TrailPoint {
        Vector2 position;
        double bornAt;  // game seconds since start
    };
    std::vector<TrailPoint> points;
    float lifetime = 1;
    float minVertexDistance = 0.1f;
    bool emitting = true;
};

}  // namespace Engine
