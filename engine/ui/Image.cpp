/*
 * Draws a UI rectangle from a sprite or, without one, from a plain colour. Paint settles the
 * colour and texture once, including the grey variant, then hands both to the painter for the
 * chosen type, so greyscale works alike for stretched, sliced and filled images. Slicing rests on
 * NineSliceMesh both when painting and when measuring the frame's inside, which keeps the two in
 * step. Reflect passes the settings to and from stored fields and treats the sprite as a path.
 */
#include "engine/ui/Image.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/assets/AssetRef.h"
#include "engine/assets/Fields.h"
#include "engine/core/Entity.h"
#include "engine/render/NineSliceMesh.h"
#include "engine/render/Sprite.h"
#include "engine/ui/GreyscaleTextures.h"
#include "engine/ui/UiPainter.h"
#include "engine/ui/UiRect.h"

namespace Engine {

// The names stand in the order of the enumerators' values, 0 to 2, so a new type needs its name at
// the matching position. The array is static, so the returned span stays valid.
std::span<const std::string_view> EnumNames(EImageType) {
    static constexpr std::string_view names[] = {"Simple", "Sliced", "Filled"};
    return names;
}

std::span<const std::string_view> EnumNames(EFillMethod) {
    static constexpr std::string_view names[] = {"Horizontal", "Vertical", "Radial"};
    return names;
}

Image& Image::Create(Transform& parent, Vector2 size, std::shared_ptr<const Sprite> sprite, Color color,
                     std::string name) {
    Entity& entity = Entity::Create(std::move(name), &parent);
    Image& image = entity.Add<Image>();
    image.GetRect().SetSize(size);
    image.SetSprite(std::move(sprite));
    image.SetColor(color);
    return image;
}

// Without a sprite there is no size to take, and the rect keeps the one it has.
void Image::SetNativeSize() {
    if (sprite) GetRect().SetSize(sprite->PixelSize());
}

void Image::Paint(UiPainter& painter) {
    Color color = DrawColor();
    const Rect& r = painter.ElementRect();
    if (color.a <= 0 || !painter.IsVisible(r)) return;
    const Texture* texture = sprite ? sprite->GetTexture().get() : nullptr;
    if (greyscale) {
        // Grey texels times a grey colour: the whole image reads grey, whatever it was tinted.
        if (texture) texture = GreyscaleTextures::Of(*texture);
        // The weights add up to 1, so white stays white, while pure red (1, 0, 0) becomes 0.2126
        // in all three channels. Alpha is kept, so fades still work.
        float luma = 0.2126f * color.r + 0.7152f * color.g + 0.0722f * color.b;
        color = {luma, luma, luma, color.a};
    }
    // The sliced and filled cases return here, so preserveAspect affects only the simple type.
    switch (type) {
        case EImageType::Sliced: PaintSliced(painter, texture, color); return;
        case EImageType::Filled:
            if (fillMethod == EFillMethod::Radial) PaintRadial(painter, texture, color);
            else PaintFilled(painter, texture, color);
            return;
        case EImageType::Simple: break;
    }
    Rect box = r;
    // The size checks keep the divisions below away from zero. The smaller ratio wins, so the
    // sprite fits both ways: 50 x 50 pixels in a 200 x 100 rect gives min(4, 2) = 2, a 100 x 100
    // box, and 50 units free on the left and right.
    if (preserveAspect && sprite && sprite->PixelSize().x > 0 && sprite->PixelSize().y > 0 && r.width > 0 && r.height > 0) {
        Vector2 pixels = sprite->PixelSize();
        float scale = std::min(r.width / pixels.x, r.height / pixels.y);
        Vector2 fitted = pixels * scale;
        box = {r.x + (r.width - fitted.x) / 2, r.y + (r.height - fitted.y) / 2, fitted.x, fitted.y};
    }
    painter.Quad(texture, box, {0, 0, 1, 1}, color);
}

bool Image::DrawsSliced() const {
    return type == EImageType::Sliced && sprite && !sprite->Border().IsEmpty() && sprite->PixelSize().x > 0 &&
           sprite->PixelSize().y > 0;
}

Rect Image::SlicedInside(const Rect& box) const {
    if (!DrawsSliced()) return box;
    // The mesh's inner corners, so borders that shrink on a small box shrink here alike.
    NineSliceMesh mesh = NineSliceMesh::Build(box, sprite->Border(), sprite->PixelSize(), borderScale, Color::White());
    // Vertices 5 and 10 are opposite inner corners of the mesh. Only positions are read, so the
    // colour passed to Build has no effect here.
    Vector2 low = mesh.vertices[5].position, high = mesh.vertices[10].position;
    return {low.x, low.y, high.x - low.x, high.y - low.y};
}

void Image::PaintSliced(UiPainter& painter, const Texture* texture, Color color) const {
    const Rect& r = painter.ElementRect();
    // Without borders or a usable sprite size there is nothing to slice, and the texture is
    // stretched over the whole rect.
    if (!DrawsSliced()) {
        painter.Quad(texture, r, {0, 0, 1, 1}, color);
        return;
    }
    NineSliceMesh mesh = NineSliceMesh::Build(r, sprite->Border(), sprite->PixelSize(), borderScale, color);
    painter.Draw(texture, mesh.vertices, mesh.indices);
}

// Cuts the box and the uv by the same fraction, so the visible part keeps its scale instead of
// being squeezed.
void Image::PaintFilled(UiPainter& painter, const Texture* texture, Color color) const {
    if (fillAmount <= 0) return;
    Rect box = painter.ElementRect();
    Rect uv{0, 0, 1, 1};
    if (fillMethod == EFillMethod::Horizontal) {
        // At width 200 and fill 0.25 the cut is 150. From the end, the box moves right by 150 and
        // uv.x starts at 0.75; either way 50 units show a quarter of the texture.
        float cut = box.width * (1 - fillAmount);
        if (fillFromEnd) {
            box.x += cut;
            uv.x = 1 - fillAmount;
        }
        box.width -= cut;
        uv.width = fillAmount;
    } else {
        float cut = box.height * (1 - fillAmount);
        if (fillFromEnd) box.y += cut;  // kept at the top: uv keeps its top edge
        else uv.y = 1 - fillAmount;     // kept at the bottom: the top of the cell moves down
        box.height -= cut;
        uv.height = fillAmount;
    }
    painter.Quad(texture, box, uv, color);
}

// Builds a triangle fan around the rect's centre, whose rim runs from the top to the fill angle
// and takes in each corner passed on the way.
void Image::PaintRadial(UiPainter& painter, const Texture* texture, Color color) const {
    if (fillAmount <= 0) return;
    const Rect& r = painter.ElementRect();
    // The sweep runs in the unit square [-1, 1]², so each corner is an eighth of a turn from its edges' middles
    // whatever the rect's proportions, then maps onto the rect.
    float direction = fillFromEnd ? 1.f : -1.f;  // clockwise: angles decrease
    auto onEdge = [](float degrees) {
        float radians = degrees * Math::Deg2Rad;
        Vector2 d{std::cos(radians), std::sin(radians)};
        // Stretches the direction until its longer component is 1, which puts it on the square's
        // edge: 45 degrees goes from about (0.707, 0.707) to (1, 1). Sine and cosine are never
        // both zero, so the division holds.
        float t = 1 / std::max(std::fabs(d.x), std::fabs(d.y));
        return d * t;
    };
    std::vector<Vector2> outline{onEdge(90)};
    for (float corner : {0.125f, 0.375f, 0.625f, 0.875f})
        if (corner < fillAmount) outline.push_back(onEdge(90 + direction * corner * 360));
    outline.push_back(onEdge(90 + direction * fillAmount * 360));

    auto vertex = [&](Vector2 unit) {
        Vector2 p{r.x + (unit.x + 1) / 2 * r.width, r.y + (unit.y + 1) / 2 * r.height};
        // The unit square's y points up while v runs down the texture, hence the flip.
        return RenderVertex{p, color, {(unit.x + 1) / 2, 1 - (unit.y + 1) / 2}};
    };
    std::vector<RenderVertex> vertices{vertex({0, 0})};
    for (Vector2 point : outline) vertices.push_back(vertex(point));
    std::vector<int> indices;
    // Vertex 0 is the centre. Four rim points make three triangles; a full fill has six, the last
    // meeting the first, and makes five.
    for (int i = 1; i + 1 < int(vertices.size()); ++i) indices.insert(indices.end(), {0, i, i + 1});
    painter.Draw(texture, vertices, indices);
}

void Image::Reflect(Fields& f) {
    UiGraphic::Reflect(f);
    std::string before = sprite ? sprite->Path() : std::string();
    AssetRef<Sprite> reference(before);
    f.Field("sprite", reference);
    // Only a changed path loads: a sprite set in code, with no file behind it, survives a pass that omits it.
    if (f.IsReading() && reference.Path() != before) sprite = reference.Get();
    f.Field("imageType", type);  // "type" names the component in templates
    f.Field("fillMethod", fillMethod);
    f.Field("fillAmount", fillAmount, {0, 1});
    f.Field("fillFromEnd", fillFromEnd);
    f.Field("preserveAspect", preserveAspect);
    f.Field("borderScale", borderScale);
    f.Field("greyscale", greyscale);
}

}  // namespace Engine
