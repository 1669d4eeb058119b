#pragma once
#include "engine/core/Math.h"
#include "engine/ui/UiComponent.h"

namespace Engine {

/// Limits the drawing of everything under the element to its inside (its screen box when turned), and the pointer
/// too: a child outside the clip can be neither seen nor hit. A scroll view's viewport has one.
class UiClip final : public UiComponent {
public:
    /// The part of `box` (the element's rect in its own space, canvas units) its subtree shows in: inside the
    /// borders of the element's image when it draws sliced (a frame), so content scrolled to the edge passes under
    /// the frame's outline instead of over it; the whole box otherwise.
    [[nodiscard]] Rect Inside(const Rect& box) const;

    const char* TypeName() const override { return "UiClip"; }
};

}  // namespace Engine
