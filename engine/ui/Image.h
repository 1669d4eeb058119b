#pragma once
#include <memory>
#include <span>
#include <string>
#include <string_view>

#include "engine/ui/UiGraphic.h"

namespace Engine {

class Sprite;
class Texture;
class Transform;

/// Simple: the sprite stretched over the rect. Sliced: nine-slice, the sprite's borders keep their size while the
/// middle stretches. Filled: only a part of the sprite shows, the fill amount of it.
enum class EImageType { Simple = 0, Sliced = 1, Filled = 2 };
std::span<const std::string_view> EnumNames(EImageType);
/// Horizontal: from the left edge; Vertical: from the bottom; Radial: a sweep clockwise from the top (12 o'clock).
/// Filling from the end starts at the right edge, the top, or sweeps counter-clockwise.
enum class EFillMethod { Horizontal = 0, Vertical = 1, Radial = 2 };
std::span<const std::string_view> EnumNames(EFillMethod);

/// A sprite (or, without one, a plain rectangle of its colour) over its rect.
class Image final : public UiGraphic {
public:
    /// A new entity under `parent` with a rect of `size` (canvas units) anchored at the parent's centre and an image.
    static Image& Create(Transform& parent, Vector2 size, std::shared_ptr<const Sprite> sprite = nullptr,
                         Color color = Color::White(), std::string name = "Image");

    /// Null draws a plain rectangle of the colour.
    [[nodiscard]] const std::shared_ptr<const Sprite>& GetSprite() const { return sprite; }
    void SetSprite(std::shared_ptr<const Sprite> value) { sprite = std::move(value); }
    [[nodiscard]] EImageType Type() const { return type; }
    void SetType(EImageType value) { type = value; }
    [[nodiscard]] EFillMethod FillMethod() const { return fillMethod; }
    void SetFillMethod(EFillMethod value) { fillMethod = value; }
    /// 0..1, for the filled type.
    [[nodiscard]] float FillAmount() const { return fillAmount; }
    void SetFillAmount(float value) { fillAmount = Math::Clamp01(value); }
    [[nodiscard]] bool FillFromEnd() const { return fillFromEnd; }
    void SetFillFromEnd(bool value) { fillFromEnd = value; }
    /// Simple type: the sprite keeps its proportions, centred and as large as fits.
    [[nodiscard]] bool PreserveAspect() const { return preserveAspect; }
    void SetPreserveAspect(bool value) { preserveAspect = value; }
    /// Sliced type: canvas units per sprite pixel of the borders.
    [[nodiscard]] float BorderScale() const { return borderScale; }
    void SetBorderScale(float value) { borderScale = value; }
    /// Draws the image in grey (locked or unavailable items): a grey copy of the sprite under the luminance of the
    /// colour and tint.
    [[nodiscard]] bool Greyscale() const { return greyscale; }
    void SetGreyscale(bool value) { greyscale = value; }

    /// Sizes the rect to the sprite's authored size in sprite pixels (one canvas unit each).
    void SetNativeSize();
    /// The part of `box` (the element's space, canvas units) inside the nine-slice's borders as they are drawn over
    /// it: the frame's inside. The whole box unless the image draws sliced.
    [[nodiscard]] Rect SlicedInside(const Rect& box) const;

    void Paint(UiPainter& painter) override;
    void Reflect(Fields& fields) override;
    const char* TypeName() const override { return "Image"; }

private:
    /// Sliced, with a sprite that has borders to keep.
    [[nodiscard]] bool DrawsSliced() const;
    void PaintSliced(UiPainter& painter, const Texture* texture, Color color) const;
    void PaintFilled(UiPainter& painter, const Texture* texture, Color color) const;
    void PaintRadial(UiPainter& painter, const Texture* texture, Color color) const;

    std::shared_ptr<const Sprite> sprite;
    EImageType type = EImageType::Simple;
    EFillMethod fillMethod = EFillMethod::Horizontal;
    float fillAmount = 1;
    bool fillFromEnd = false;
    bool preserveAspect = false;
    float borderScale = 1;
    bool greyscale = false;
};

}  // namespace Engine
