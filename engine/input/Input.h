#pragma once
#include <memory>
#include <string>

#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/input/EKey.h"

namespace Engine {

class InputBackend;

/// The pointer (mouse, or the first finger on a touch screen), keys and application state as of the current
/// frame. Positions are screen points: pixels of the game view, origin bottom-left, y up. Values change only at
/// the frame loop's input stage, so every reader in a frame sees the same ones.
class Input {
public:
    /// Installs where input comes from (owned until the next Use or Reset). Must not be null.
    static void Use(std::unique_ptr<InputBackend> backend);
    /// Starts the frame's input: forgets last frame's presses and releases, then polls the backend.
    static void Poll();

    [[nodiscard]] static Vector2 PointerPosition();
    /// Movement since the last frame, in screen pixels.
    [[nodiscard]] static Vector2 PointerDelta();
    /// The primary button or finger went down during the last frame (a tap within one frame counts).
    [[nodiscard]] static bool PointerPressedThisFrame();
    [[nodiscard]] static bool PointerHeld();
    [[nodiscard]] static bool PointerReleasedThisFrame();
    /// Mouse wheel notches turned during the last frame: y up (away from the player) positive, x right; zero when
    /// the wheel did not turn. A notch is one click of a wheel; smooth wheels and touchpads give fractions.
    [[nodiscard]] static Vector2 Wheel();
    [[nodiscard]] static bool KeyPressedThisFrame(EKey key);
    [[nodiscard]] static bool KeyHeld(EKey key);
    /// The characters typed during the last frame, UTF-8 (empty when none); editing keys such as Backspace and
    /// Enter come as keys, not here.
    [[nodiscard]] static const std::string& TextEntered();
    /// A text field gained (true) or lost (false) the focus: the platform starts or stops text entry.
    static void SetTextInputActive(bool active);
    [[nodiscard]] static bool TextInputActive();

    /// False while the application is in the background or has lost focus.
    [[nodiscard]] static bool HasFocus();
    /// Raised with false when the application goes to the background and true when it comes back.
    [[nodiscard]] static Event<bool>& ApplicationFocusChanged();
    /// The window was closed or the platform asked the application to end; stays set.
    [[nodiscard]] static bool QuitRequested();

    /// Fresh state (nothing held, focused) and no backend; listeners are removed.
    static void Reset();
};

}  // namespace Engine
