#pragma once
#include <functional>
#include <span>

#include "engine/core/Math.h"

namespace Engine {

class RenderContext;

/// Lines and outlines in world units drawn over the world pass while switched on (collider outlines, probes).
/// Shapes are kept for one frame: submit them every frame, from anywhere, or from a provider the renderer calls
/// while it draws. Submissions while switched off are dropped.
class DebugDraw {
public:
    using Provider = std::function<void()>;

    [[nodiscard]] static bool Enabled();
    static void SetEnabled(bool enabled);

    static void Line(Vector2 from, Vector2 to, Color color = DefaultColor);
    static void Circle(Vector2 centre, float radius, Color color = DefaultColor);
    /// An outline through `points`; closed joins the last point back to the first.
    static void Polygon(std::span<const Vector2> points, Color color = DefaultColor, bool closed = true);

    /// Adds a function called once per drawn frame, while switched on, to submit its shapes (the physics module
    /// outlines its colliders this way); returns an id for RemoveProvider.
    static int AddProvider(Provider provider);
    static void RemoveProvider(int id);

    /// Renderer only: runs the providers, draws this frame's shapes and forgets them.
    static void DrawPass(RenderContext& context);
    /// Off, no shapes, no providers.
    static void Reset();

    static constexpr Color DefaultColor{0.2f, 1.f, 0.3f, 1.f};
};

}  // namespace Engine
