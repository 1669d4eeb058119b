/*
 * Paints a canvas by walking its laid-out rects depth first, parents before children. Visit sets
 * the current matrix, rect and opacity for an element, whose graphics then submit local vertices
 * that Draw maps and fades before handing them to the context. Opacity travels down as an
 * argument, while the clip is a member that Visit narrows for the children and puts back
 * afterwards. The walk needs the geometry recorded by the layout pass and skips rects without it.
 */
#include "engine/ui/UiPainter.h"

#include <algorithm>

#include "engine/core/Entity.h"
#include "engine/render/RenderContext.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiClip.h"
#include "engine/ui/UiGraphic.h"
#include "engine/ui/UiGroup.h"
#include "engine/ui/UiRect.h"

namespace Engine {
namespace {
constexpr int QuadIndices[6] = {0, 1, 2, 0, 2, 3};

std::optional<Rect> Intersect(const Rect& a, const Rect& b) {
    float x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
    float x1 = std::min(a.x + a.width, b.x + b.width), y1 = std::min(a.y + a.height, b.y + b.height);
    // Boxes that only touch do not overlap: 0..100 and 100..150 give nothing, while 0..100 and
    // 60..150 give 60..100.
    if (x1 <= x0 || y1 <= y0) return std::nullopt;
    return Rect{x0, y0, x1 - x0, y1 - y0};
}
}  // namespace

void UiPainter::PaintOverlays(RenderContext& context) {
    for (Canvas* canvas : Canvas::Roots())
        if (canvas->Mode() == ECanvasMode::Overlay) PaintCanvas(context, *canvas);
}

void UiPainter::PaintCanvas(RenderContext& context, const Canvas& canvas) {
    if (!canvas.IsRunning() || !canvas.GetRect().IsLaidOut()) return;
    UiPainter painter(context, canvas);
    painter.Visit(canvas.GetRect(), 1);
    // The context outlives the painter, so its source and clip are reset for what is drawn next.
    context.SetSource(0);
    context.SetClip(std::nullopt);
}

UiPainter::UiPainter(RenderContext& context, const Canvas& canvas)
    : context(context), world(canvas.Mode() == ECanvasMode::Camera), scaleFactor(canvas.ScaleFactor()) {
    Vector2 size = context.ScreenSize();
    screen = {0, 0, size.x, size.y};
}

Rect UiPainter::ScreenBox(const UiMatrix& m, const Rect& local) const {
    Vector2 corners[4] = {m.Apply(local.Min()), m.Apply({local.x + local.width, local.y}), m.Apply(local.Max()),
                          m.Apply({local.x, local.y + local.height})};
    // Taking the extremes of the four mapped corners covers turned and mirrored elements; a 100 by
    // 100 square turned by 45 degrees gets a box about 141 wide.
    Vector2 low{1e30f, 1e30f}, high{-1e30f, -1e30f};
    for (Vector2 c : corners) {
        if (world) c = context.WorldToScreen(c);
        low = {std::min(low.x, c.x), std::min(low.y, c.y)};
        high = {std::max(high.x, c.x), std::max(high.y, c.y)};
    }
    return {low.x, low.y, high.x - low.x, high.y - low.y};
}

bool UiPainter::IsVisible(const Rect& local) const {
    Rect box = ScreenBox(matrix, local);
    // A degenerate box (a line of text with no width yet) still counts when it lies inside.
    box.width = std::max(box.width, 1e-3f);
    box.height = std::max(box.height, 1e-3f);
    return Intersect(box, clip.value_or(screen)).has_value();
}

void UiPainter::Visit(const UiRect& rect, float parentOpacity) {
    if (!rect.IsLaidOut()) return;  // made after this frame's layout pass: drawn from the next frame on
    float own = parentOpacity;
    if (const UiGroup* group = rect.Group(); group && group->Enabled()) own *= group->Opacity();
    if (own <= 0) return;  // nothing under a transparent group can show

    // The children's visits overwrite these members, so the element's own graphics must be painted
    // before the walk goes down.
    matrix = rect.LaidOutMatrix();
    elementRect = rect.LaidOutRect();
    opacity = own;
    for (UiGraphic* graphic : rect.Graphics()) {
        if (!graphic->IsRunning()) continue;
        context.SetSource(graphic->InstanceId());
        graphic->Paint(*this);
    }

    std::optional<Rect> outer = clip;
    const UiClip* ownClip = rect.Clip();
    if (ownClip && ownClip->Enabled()) {
        // The clip starts after the element's own graphics, so a frame is not cut by its own
        // inside, and it can only shrink the outer clip.
        Rect inside = ownClip->Inside(rect.LaidOutRect());
        std::optional<Rect> inner = Intersect(ScreenBox(rect.LaidOutMatrix(), inside), outer.value_or(screen));
        if (!inner) return;  // clipped away entirely: the subtree cannot show
        clip = inner;
        context.SetClip(clip);
    }
    for (Transform* child : rect.GetTransform().Children()) {
        Entity& entity = child->GetEntity();
        if (!entity.IsActive() || entity.IsDestroying()) continue;
        if (const UiRect* childRect = UiRect::Of(entity)) Visit(*childRect, own);
    }
    if (ownClip && ownClip->Enabled()) {
        clip = outer;
        context.SetClip(clip);
    }
}

void UiPainter::Draw(const Texture* texture, std::span<const RenderVertex> vertices, std::span<const int> indices) {
    scratch.assign(vertices.begin(), vertices.end());
    for (RenderVertex& v : scratch) {
        v.position = matrix.Apply(v.position);
        // Only alpha fades: 0.8 under two nested groups of 0.5 ends at 0.2.
        v.color.a *= opacity;
    }
    if (world) context.DrawWorldTriangles(texture, scratch, indices);
    else context.DrawTriangles(texture, scratch, indices);
}

void UiPainter::Quad(const Texture* texture, const Rect& local, const Rect& uv, Color color) {
    // Corners go round the rect in the order QuadIndices relies on, and v runs against y: with uv
    // {0, 0, 1, 1} the low edge gets v 1 and the high edge v 0.
    RenderVertex quad[4] = {{local.Min(), color, {uv.x, uv.y + uv.height}},
                            {{local.x + local.width, local.y}, color, {uv.x + uv.width, uv.y + uv.height}},
                            {local.Max(), color, {uv.x + uv.width, uv.y}},
                            {{local.x, local.y + local.height}, color, {uv.x, uv.y}}};
    Draw(texture, quad, QuadIndices);
}

}  // namespace Engine
