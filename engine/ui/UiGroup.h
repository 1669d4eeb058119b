#pragma once
#include "engine/core/Math.h"
#include "engine/ui/UiComponent.h"

namespace Engine {

/// Opacity, interactivity and hit-testing for an element and everything under it. Nested groups combine: opacities
/// multiply, and a subtree is interactable (or hit-tested) only while every group above it says so.
class UiGroup final : public UiComponent {
public:
    /// 0..1, multiplied into every graphic of the subtree.
    [[nodiscard]] float Opacity() const { return opacity; }
    void SetOpacity(float value) { opacity = Math::Clamp01(value); }
    /// False: controls of the subtree ignore the pointer and show their disabled look.
    [[nodiscard]] bool Interactable() const { return interactable; }
    void SetInteractable(bool value) { interactable = value; }
    /// False: the pointer passes through the subtree to whatever is below.
    [[nodiscard]] bool BlocksPointer() const { return blocksPointer; }
    void SetBlocksPointer(bool value) { blocksPointer = value; }

    /// Fully visible and answering the pointer.
    void Show();
    /// Invisible and let through by the pointer (the entity stays active, so tweens and routines on it go on).
    void Hide();

    /// The combined interactivity of every enabled group from `rect` up to the top of its tree.
    [[nodiscard]] static bool InteractableAt(const UiRect& rect);

    void Reflect(Fields& fields) override;
    const char* TypeName() const override { return "UiGroup"; }

private:
    float opacity = 1;
    bool interactable = true;
    bool blocksPointer = true;
};

}  // namespace Engine
