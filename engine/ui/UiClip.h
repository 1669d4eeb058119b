#pragma once
#include "engine/ui/UiComponent.h"

namespace Engine {

/// Limits the drawing of everything under the element to its rect (its screen box when turned), and the pointer
/// too: a child outside the clip can be neither seen nor hit. A scroll view's viewport has one.
class UiClip final : public UiComponent {
public:
    const char* TypeName() const override { return "UiClip"; }
};

}  // namespace Engine
