/*
 * Lays a 4 by 4 grid of vertices over the box, rows running bottom to top, and joins them into
 * nine cells of two triangles.
 */
#include "engine/render/NineSliceMesh.h"

namespace Engine {

NineSliceMesh NineSliceMesh::Build(Rect box, const SpriteBorder& border, Vector2 pixels, float borderScale,
                                   Color color) {
    float left = border.left * borderScale, right = border.right * borderScale;
    float bottom = border.bottom * borderScale, top = border.top * borderScale;
    // Borders of 30 and 10 in a box 20 wide get a factor of 0.5, so they become 15 and 5 and both
    // inner edges meet at x + 15.
    float fitX = left + right > box.width && left + right > 0 ? box.width / (left + right) : 1.f;
    float fitY = bottom + top > box.height && bottom + top > 0 ? box.height / (bottom + top) : 1.f;
    float xs[4] = {box.x, box.x + left * fitX, box.x + box.width - right * fitX, box.x + box.width};
    float ys[4] = {box.y, box.y + bottom * fitY, box.y + box.height - top * fitY, box.y + box.height};
    // Uses the unscaled border, so a shrunken border is squeezed rather than cropped.
    float us[4] = {0, border.left / pixels.x, 1 - border.right / pixels.x, 1};
    float vs[4] = {1, 1 - border.bottom / pixels.y, border.top / pixels.y, 0};

    NineSliceMesh mesh;
    for (int row = 0; row < 4; ++row)
        for (int column = 0; column < 4; ++column)
            mesh.vertices[size_t(row * 4 + column)] = {{xs[column], ys[row]}, color, {us[column], vs[row]}};
    size_t n = 0;
    for (int row = 0; row < 3; ++row)
        for (int column = 0; column < 3; ++column) {
            int corner = row * 4 + column;
            for (int offset : {0, 1, 5, 0, 5, 4}) mesh.indices[n++] = corner + offset;
        }
    return mesh;
}

}  // namespace Engine
