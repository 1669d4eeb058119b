/*
 * Supplies what visuals drawn as a band share: blending the start and end values into points, then
 * meshing and submitting them. A derived visual makes its points with PointAt and passes them in
 * order to DrawStrip, which builds the mesh afresh on each call.
 */
#include "engine/render/StripVisual.h"

#include <vector>

#include "engine/assets/Fields.h"
#include "engine/render/RenderContext.h"

namespace Engine {

StripVisual::StripVisual(float startWidth, float endWidth, Color startColor, Color endColor)
    : startWidth(startWidth), endWidth(endWidth), startColor(startColor), endColor(endColor) {}

void StripVisual::SetWidths(float start, float end) {
    startWidth = start;
    endWidth = end;
}

void StripVisual::SetColors(Color start, Color end) {
    startColor = start;
    endColor = end;
}

// The same t also becomes the texture coordinate, so a sprite stretches by t rather than by
// distance. Widths 0.1 and 0 at t 0.25 give 0.075.
StripMesh::Point StripVisual::PointAt(Vector2 position, float t) const {
    return {position, Math::Lerp(startWidth, endWidth, t), Color::Lerp(startColor, endColor, t), t};
}

void StripVisual::DrawStrip(RenderContext& context, std::span<const StripMesh::Point> points) const {
    std::vector<RenderVertex> vertices;
    std::vector<int> indices;
    // A pixel-wide fading rim along both sides gives the smooth edges the sprites beside it have.
    StripMesh::Build(points, GetMaterial().MainTextureCell(), vertices, indices, context.WorldUnitsPerPixel());
    const Texture* texture = sprite ? sprite->GetTexture().get() : nullptr;
    context.DrawWorldTriangles(texture, vertices, indices, DrawStyle::FromMaterial(GetMaterial()));
}

void StripVisual::ReflectStrip(Fields& f) {
    f.Field("startWidth", startWidth);
    f.Field("endWidth", endWidth);
    f.Field("startColor", startColor);
    f.Field("endColor", endColor);
    ReflectSprite(f, "sprite", sprite);
}

}  // namespace Engine
