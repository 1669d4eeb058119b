#pragma once
#include <array>
#include <string>
#include <string_view>

#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/input/EKey.h"

namespace Engine {

/// The pointer, keys and application state of the current frame. Backends report what happened since the last
/// frame through the Report… calls; everything else reads it through Input.
class InputState {
public:
    /// Starts a frame: the last frame's presses and releases are forgotten.
    void BeginFrame();

    /// Pointer positions are screen points (pixels of the game view, origin bottom-left, y up).
    void ReportPointerMoved(Vector2 screen);
    void ReportPointerPressed(Vector2 screen);
    void ReportPointerReleased(Vector2 screen);
    /// Wheel notches (y up, away from the player, positive; x right), added to this frame's.
    void ReportWheel(Vector2 notches) { wheel += notches; }
    void ReportKeyPressed(EKey key);
    void ReportKeyReleased(EKey key);
    /// Characters typed (UTF-8), appended to this frame's text.
    void ReportTextEntered(std::string_view utf8) { textEntered += utf8; }
    /// False when the application goes to the background or loses focus; raises the focus event on a change.
    void ReportFocus(bool focused);
    void ReportQuitRequested() { quitRequested = true; }

    [[nodiscard]] Vector2 PointerPosition() const { return pointer; }
    [[nodiscard]] Vector2 PointerDelta() const { return pointer - pointerAtFrameStart; }
    [[nodiscard]] bool PointerPressedThisFrame() const { return pressedThisFrame; }
    [[nodiscard]] bool PointerHeld() const { return held; }
    [[nodiscard]] bool PointerReleasedThisFrame() const { return releasedThisFrame; }
    [[nodiscard]] Vector2 Wheel() const { return wheel; }
    [[nodiscard]] bool KeyPressedThisFrame(EKey key) const;
    [[nodiscard]] bool KeyHeld(EKey key) const;
    [[nodiscard]] const std::string& TextEntered() const { return textEntered; }
    [[nodiscard]] bool HasFocus() const { return focused; }
    [[nodiscard]] bool QuitRequested() const { return quitRequested; }
    [[nodiscard]] Event<bool>& FocusChanged() { return focusChanged; }

private:
    static constexpr size_t KeyCount = size_t(EKey::Count);
    Vector2 pointer;
    Vector2 pointerAtFrameStart;
    bool held = false;
    bool pressedThisFrame = false;
    bool releasedThisFrame = false;
    Vector2 wheel;
    std::array<bool, KeyCount> keysHeld{};
    std::array<bool, KeyCount> keysPressed{};
    std::string textEntered;
    bool focused = true;
    bool quitRequested = false;
    Event<bool> focusChanged;
};

}  // namespace Engine
