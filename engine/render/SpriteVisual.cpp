/*
 * Places a sprite's local rectangle in the world through the entity's transform and hands the
 * resulting quad to the render context. The four corners are the shared step: the bounds take
 * their extremes, and drawing passes them on with the material's texture cell and the visual's
 * colour.
 */
#include "engine/render/SpriteVisual.h"

#include <algorithm>

#include "engine/assets/Fields.h"
#include "engine/core/Entity.h"
#include "engine/render/RenderContext.h"

namespace Engine {

void SpriteVisual::WorldCorners(Vector2 (&corners)[4]) const {
    const Transform& transform = GetTransform();
    Rect local = sprite ? sprite->LocalRect() : Rect{};
    // Three transformed points give the origin and both axes; the corners follow without more matrix walks.
    Vector2 origin = transform.TransformPoint({local.x, local.y, 0}).XY();
    Vector2 across = transform.TransformPoint({local.x + local.width, local.y, 0}).XY() - origin;
    Vector2 up = transform.TransformPoint({local.x, local.y + local.height, 0}).XY() - origin;
    corners[0] = origin;
    corners[1] = origin + across;
    corners[2] = origin + across + up;
    corners[3] = origin + up;
}

Rect SpriteVisual::WorldBounds() const {
    Vector2 corners[4];
    WorldCorners(corners);
    Vector2 low = corners[0], high = corners[0];
    for (const Vector2& c : corners) {
        // Rotation or mirroring can make any corner the lowest, so all four are compared. A 2 by 1
        // sprite turned 90 degrees counter-clockwise about its bottom-left corner at the origin
        // spans x -1 to 0 and y 0 to 2.
        low = {std::min(low.x, c.x), std::min(low.y, c.y)};
        high = {std::max(high.x, c.x), std::max(high.y, c.y)};
    }
    return {low.x, low.y, high.x - low.x, high.y - low.y};
}

void SpriteVisual::Draw(RenderContext& context) const {
    if (!sprite || color.a <= 0) return;
    Vector2 corners[4];
    WorldCorners(corners);
    context.DrawWorldQuad(sprite->GetTexture().get(), corners, GetMaterial().MainTextureCell(), color,
                          DrawStyle::FromMaterial(GetMaterial()));
}

void SpriteVisual::Reflect(Fields& f) {
    Visual::Reflect(f);
    ReflectSprite(f, "sprite", sprite);
    f.Field("color", color);
}

}  // namespace Engine
