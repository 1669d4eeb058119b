#pragma once
#include <optional>

#include "engine/core/Math.h"
#include "engine/ui/UiComponent.h"

namespace Engine {

class UiPainter;

/// Base of what an element draws (Image, Text). Colour is the authored colour; the tint is what a control's
/// transition multiplies in (pressed, disabled) so the authored colour survives. A hit-testable graphic catches the
/// pointer over its rect; one that is not lets it through to what lies below.
class UiGraphic : public UiComponent {
public:
    [[nodiscard]] Color GetColor() const { return color; }
    void SetColor(Color value) { color = value; }
    /// The colour's alpha.
    [[nodiscard]] float Opacity() const { return color.a; }
    void SetOpacity(float value) { color.a = Math::Clamp01(value); }
    [[nodiscard]] Color Tint() const { return tint; }
    void SetTint(Color value) { tint = value; }
    [[nodiscard]] bool HitTestable() const { return hitTestable; }
    void SetHitTestable(bool value) { hitTestable = value; }

    /// Submits the graphic's triangles in its rect's space; the painter places, fades and clips them.
    virtual void Paint(UiPainter& painter) = 0;
    /// The size the content asks for in canvas units (a text's measured block); nullopt: no preference.
    [[nodiscard]] virtual std::optional<Vector2> PreferredSize() { return std::nullopt; }

    /// "color" and "hitTestable"; derived graphics reflect these first.
    void Reflect(Fields& fields) override;

protected:
    /// Colour times tint.
    [[nodiscard]] Color DrawColor() const { return {color.r * tint.r, color.g * tint.g, color.b * tint.b, color.a * tint.a}; }

private:
    Color color = Color::White();
    Color tint = Color::White();
    bool hitTestable = true;
};

}  // namespace Engine
