#pragma once
#include <cstdint>
#include <functional>

#include "engine/core/Math.h"
#include "engine/input/InputBackend.h"

namespace Engine {

/// Reads SDL's event queue: the left mouse button, or the first finger down (further fingers are ignored until it
/// lifts), as the pointer; the mouse wheel; keys; focus and background changes; quit. Needs SDL's video subsystem
/// (the window).
class SdlInputBackend final : public InputBackend {
public:
    /// Turns a window coordinate (origin top-left) into a screen point; the renderer knows the letterbox.
    using WindowToScreen = std::function<Vector2(Vector2 windowPoint)>;

    explicit SdlInputBackend(WindowToScreen toScreen);
    void Poll(InputState& state) override;
    void SetTextInputActive(bool active) override;

private:
    WindowToScreen toScreen;
    int64_t finger = 0;  // SDL id of the finger acting as the pointer
    bool fingerDown = false;
};

}  // namespace Engine
