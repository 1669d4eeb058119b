#pragma once
#include <array>

#include "engine/core/Math.h"
#include "engine/render/RenderBackend.h"
#include "engine/render/Sprite.h"

namespace Engine {

/// The 16 corners and 9 cells of a nine-slice rectangle: the borders keep `borderScale` units per sprite pixel while
/// the centre stretches. Borders wider than the rectangle shrink together so the corners meet instead of overlapping.
/// Coordinates have y up; texture v runs down.
struct NineSliceMesh {
    std::array<RenderVertex, 16> vertices;
    std::array<int, 54> indices;

    /// `pixelSize` is the sprite's size in sprite pixels, both sides above 0.
    [[nodiscard]] static NineSliceMesh Build(Rect box, const SpriteBorder& border, Vector2 pixelSize,
                                             float borderScale, Color color);
};

}  // namespace Engine
