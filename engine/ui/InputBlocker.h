#pragma once
#include "engine/ui/UiGraphic.h"

namespace Engine {

/// Catches the pointer over its rect and draws nothing: behind a popup it keeps taps from reaching the screen
/// under it. It handles no event itself, so a press on it does nothing.
class InputBlocker final : public UiGraphic {
public:
    void Paint(UiPainter&) override {}
    const char* TypeName() const override { return "InputBlocker"; }
};

}  // namespace Engine
