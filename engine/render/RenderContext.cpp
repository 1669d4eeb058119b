/*
 * Turns screen and world geometry into target-pixel triangles for the backend. Begin has to run
 * first in a frame, because it stores the backend, the view and the camera scale that the
 * conversions read. The shape helpers build vertices and go through DrawTriangles or
 * DrawWorldTriangles, which copy them into the shared scratch buffer, convert the positions and
 * pass the buffer on. Submit then applies the style and issues one or two backend draws.
 */
#include "engine/render/RenderContext.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Entity.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/NineSliceMesh.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"

namespace Engine {
namespace {
// Two triangles sharing the 0-2 diagonal. Corners must follow the outline in order, or the
// triangles would overlap and leave part of the quad empty.
constexpr int QuadIndices[6] = {0, 1, 2, 0, 2, 3};

Color Multiply(Color a, Color b) { return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a}; }
}  // namespace

DrawStyle DrawStyle::FromMaterial(const Material& material) {
    return {material.Tint(), material.HitEffectAmount(), material.HitEffectTarget()};
}

// Without a camera, eye and targetPerWorld keep their old values, so DrawWorldTriangles and
// WorldUnitsPerPixel test camera before using them.
void RenderContext::Begin(RenderBackend& target, Rect viewInTarget, const Camera* worldCamera) {
    backend = &target;
    view = viewInTarget;
    camera = worldCamera;
    source = 0;
    if (camera) {
        eye = camera->GetTransform().Position().XY();
        Vector2 visible = camera->VisibleWorldSize();
        // A 540 by 960 view showing 5.625 by 10 world units gives {96, -96}: one unit up in the
        // world is 96 pixels toward the top of the target.
        targetPerWorld = {view.width / visible.x, -view.height / visible.y};
    }
}

Vector2 RenderContext::ScreenToTarget(Vector2 screen) const {
    // In a view at y 100 with height 800, screen y 0 becomes target y 900 and screen y 800 becomes
    // 100.
    return {view.x + screen.x, view.y + view.height - screen.y};
}

Vector2 RenderContext::WorldToTarget(Vector2 world) const {
    // The camera position lands on the centre of the view, and offsets from it are scaled per
    // axis.
    return {view.x + view.width / 2 + (world.x - eye.x) * targetPerWorld.x,
            view.y + view.height / 2 + (world.y - eye.y) * targetPerWorld.y};
}

Vector2 RenderContext::WorldToScreen(Vector2 world) const {
    Vector2 target = WorldToTarget(world);
    // Undoes ScreenToTarget, so the result can be passed to the screen-space draws.
    return {target.x - view.x, view.y + view.height - target.y};
}

float RenderContext::WorldUnitsPerPixel() const {
    if (!camera) return 0;
    // The smaller scale gives the larger world size: 96 and 48 pixels per unit yield 1/48.
    float pixelsPerUnit = std::min(std::fabs(targetPerWorld.x), std::fabs(targetPerWorld.y));
    return pixelsPerUnit > 0 ? 1 / pixelsPerUnit : 0;
}

void RenderContext::DrawTriangles(const Texture* texture, std::span<const RenderVertex> screenVertices,
                                  std::span<const int> indices, const DrawStyle& style) {
    // Copied because the caller's vertices are read-only, while the position conversion here and
    // the tinting in Submit write in place.
    scratch.assign(screenVertices.begin(), screenVertices.end());
    for (RenderVertex& v : scratch) v.position = ScreenToTarget(v.position);
    Submit(texture, scratch, indices, style);
}

void RenderContext::DrawWorldTriangles(const Texture* texture, std::span<const RenderVertex> worldVertices,
                                       std::span<const int> indices, const DrawStyle& style) {
    if (!camera) return;
    scratch.assign(worldVertices.begin(), worldVertices.end());
    for (RenderVertex& v : scratch) v.position = WorldToTarget(v.position);
    Submit(texture, scratch, indices, style);
}

void RenderContext::DrawWorldQuad(const Texture* texture, const Vector2 (&corners)[4], Rect uv, Color color,
                                  const DrawStyle& style) {
    // uv.y is the top edge of the cell: the bottom corners take the larger v.
    RenderVertex quad[4] = {{corners[0], color, {uv.x, uv.y + uv.height}},
                            {corners[1], color, {uv.x + uv.width, uv.y + uv.height}},
                            {corners[2], color, {uv.x + uv.width, uv.y}},
                            {corners[3], color, {uv.x, uv.y}}};
    DrawWorldTriangles(texture, quad, QuadIndices, style);
}

void RenderContext::FillRect(Rect screen, Color color) {
    RenderVertex quad[4] = {{{screen.x, screen.y}, color, {}},
                            {{screen.x + screen.width, screen.y}, color, {}},
                            {{screen.x + screen.width, screen.y + screen.height}, color, {}},
                            {{screen.x, screen.y + screen.height}, color, {}}};
    DrawTriangles(nullptr, quad, QuadIndices);
}

void RenderContext::DrawLine(Vector2 from, Vector2 to, float widthPixels, Color color) {
    // A line without length has no direction to build a width from, so it draws nothing.
    Vector2 along = (to - from).Normalized();
    if (along == Vector2{}) return;
    // Half the width, perpendicular to the line: from (0, 0) to (10, 0) at width 4, side is (0, 2)
    // and the quad covers y -2 to 2.
    Vector2 side = Vector2{-along.y, along.x} * (widthPixels / 2);
    RenderVertex quad[4] = {{from - side, color, {}}, {to - side, color, {}}, {to + side, color, {}},
                            {from + side, color, {}}};
    DrawTriangles(nullptr, quad, QuadIndices);
}

void RenderContext::DrawSprite(const Sprite& sprite, Rect screen, Color color, float borderScale,
                               const DrawStyle& style) {
    const Texture* texture = sprite.GetTexture().get();
    const SpriteBorder& border = sprite.Border();
    Vector2 pixels = sprite.PixelSize();
    // Stretches the whole texture when nine-slicing is off or has no border or size to work with.
    // The bottom corners take v 1 because texture coordinates start at the top.
    if (borderScale <= 0 || border.IsEmpty() || pixels.x <= 0 || pixels.y <= 0) {
        RenderVertex quad[4] = {{{screen.x, screen.y}, color, {0, 1}},
                                {{screen.x + screen.width, screen.y}, color, {1, 1}},
                                {{screen.x + screen.width, screen.y + screen.height}, color, {1, 0}},
                                {{screen.x, screen.y + screen.height}, color, {0, 0}}};
        DrawTriangles(texture, quad, QuadIndices, style);
        return;
    }
    NineSliceMesh mesh = NineSliceMesh::Build(screen, border, pixels, borderScale, color);
    DrawTriangles(texture, mesh.vertices, mesh.indices, style);
}

void RenderContext::SetClip(const std::optional<Rect>& screen) {
    if (!screen) {
        backend->SetClip(Rect{view.x, view.y, view.width, view.height});
        return;
    }
    // The upper edge in screen space is y + height. In a 540 by 960 view at the origin, the clip
    // {10, 20, 100, 50} starts at target (10, 890) and ends at y 940, 20 pixels above the bottom.
    Vector2 topLeft = ScreenToTarget({screen->x, screen->y + screen->height});
    backend->SetClip(Rect{topLeft.x, topLeft.y, screen->width, screen->height});
}

void RenderContext::Submit(const Texture* texture, std::vector<RenderVertex>& targetVertices,
                           std::span<const int> indices, const DrawStyle& style) {
    float flash = Math::Clamp01(style.flashAmount);
    bool secondPass = flash > 0 && texture;
    for (RenderVertex& v : targetVertices) {
        // Tint comes before the flash, so it does not recolour the flash itself, though its alpha
        // still fades it.
        v.color = Multiply(v.color, style.tint);
        // Solid colours need no second pass: the final colour is known here and can be blended
        // directly, keeping its alpha.
        if (flash > 0 && !texture) {
            v.color = Color::Lerp(v.color, style.flashColor.WithAlpha(v.color.a), flash);
        } else if (secondPass) {
            v.color = {v.color.r * (1 - flash), v.color.g * (1 - flash), v.color.b * (1 - flash), v.color.a};
        }
    }
    backend->Draw({texture, false, EBlendMode::Alpha, targetVertices, indices, source});
    if (!secondPass) return;
    // Alpha blending with colours scaled by (1 - flash), plus the silhouette added with the flash colour, gives
    // lerp(texel, flash colour, flash) laid over the destination by the texel's alpha.
    flashScratch.assign(targetVertices.begin(), targetVertices.end());
    // With flash 0.25, a texel red of 0.8 and a flash red of 1, the first pass gives 0.6 and this
    // one adds 0.25, making 0.85. The vertex alpha is kept so a half-faded sprite also gets half
    // the flash.
    for (RenderVertex& v : flashScratch)
        v.color = {style.flashColor.r * flash, style.flashColor.g * flash, style.flashColor.b * flash, v.color.a};
    backend->Draw({texture, true, EBlendMode::Additive, flashScratch, indices, source});
}

}  // namespace Engine
