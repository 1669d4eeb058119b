#pragma once
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/ui/UiGraphic.h"

namespace Engine {
class Fields;
class UiRect;
}  // namespace Engine

namespace Tarvolin::UI {

/// A fading band behind an interface element that moves (the hint's hand): it records where `target` is, in its
/// own rect's space, after each frame's work and forgets points older than `lifetime`. The band runs from
/// `startWidth` at the target to `endWidth` at the oldest point, its colour's alpha fading to 0 the same way. Put it
/// on an element that does not move (one stretched over the window) and under the target in drawing order. It
/// never catches the pointer.
class UITrail final : public Engine::UiGraphic {
public:
    UITrail();

    [[nodiscard]] Engine::UiRect* Target() const { return target.Get(); }
    void SetTarget(Engine::UiRect* value);
    /// Game seconds a point lives.
    [[nodiscard]] float Lifetime() const { return lifetime; }
    /// Forgets every point: the band starts afresh from where the target is.
    void Clear() { points.clear(); }
    /// The recorded points in this element's space (canvas units), oldest first.
    [[nodiscard]] std::vector<Engine::Vector2> Points() const;

    void OnAfterFrame() override;
    void Paint(Engine::UiPainter& painter) override;
    void Reflect(Engine::Fields& fields) override;
    [[nodiscard]] const char* TypeName() const override { return "UITrail"; }

private:
    struct TrailPoint {
        Engine::Vector2 position;
        double bornAt;  // game seconds since start
    };

    Engine::Ref<Engine::UiRect> target;
    float lifetime = 0.4f;
    float minVertexDistance = 8;  // canvas units
    float startWidth = 40;        // canvas units
    float endWidth = 0;

    std::vector<TrailPoint> points;
};

}  // namespace Tarvolin::UI
