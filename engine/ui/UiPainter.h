#pragma once
#include <optional>
#include <span>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/RenderBackend.h"
#include "engine/ui/UiMatrix.h"

namespace Engine {

class Canvas;
class RenderContext;
class Texture;
class UiRect;

/// Draws interface trees with the geometry of the last layout pass: each active element's graphics in sibling
/// order (a later sibling over an earlier one, children over their parent), faded by the opacity of the groups
/// above them, limited by the clips above them. A graphic entirely outside the visible area is not drawn at all.
/// Graphics call it back from Paint with triangles in their own rect's space.
class UiPainter {
public:
    /// The overlay pass (the installer adds it to the renderer): every root overlay canvas, in drawing order.
    static void PaintOverlays(RenderContext& context);
    /// One canvas tree: an overlay canvas in screen points, a camera canvas in world units (in the world pass).
    static void PaintCanvas(RenderContext& context, const Canvas& canvas);

    /// The laid-out rect of the element being painted, in its own space (canvas units).
    [[nodiscard]] const Rect& ElementRect() const { return elementRect; }
    /// Screen pixels per canvas unit of the canvas being painted (text is rasterised for it).
    [[nodiscard]] float ScaleFactor() const { return scaleFactor; }
    /// False when a box of the element's space cannot show: outside the clip or the screen.
    [[nodiscard]] bool IsVisible(const Rect& local) const;

    /// Triangles in the element's space; alphas are multiplied by the groups' opacity. Null texture: solid colour.
    void Draw(const Texture* texture, std::span<const RenderVertex> vertices, std::span<const int> indices);
    /// A quad over `local` showing the texture cell `uv` (texture coordinates, origin top-left).
    void Quad(const Texture* texture, const Rect& local, const Rect& uv, Color color);

private:
    UiPainter(RenderContext& context, const Canvas& canvas);
    void Visit(const UiRect& rect, float parentOpacity);
    [[nodiscard]] Rect ScreenBox(const UiMatrix& matrix, const Rect& local) const;

    RenderContext& context;
    bool world;  // a camera canvas: points are world units
    float scaleFactor;
    Rect screen;  // the whole view, screen points
    std::optional<Rect> clip;
    UiMatrix matrix;
    Rect elementRect;
    float opacity = 1;
    std::vector<RenderVertex> scratch;
};

}  // namespace Engine
