#include "engine/input/InputState.h"

namespace Engine {

void InputState::BeginFrame() {
    pointerAtFrameStart = pointer;
    pressedThisFrame = false;
    releasedThisFrame = false;
    wheel = {};
    keysPressed.fill(false);
    textEntered.clear();
}

void InputState::ReportPointerMoved(Vector2 screen) { pointer = screen; }

void InputState::ReportPointerPressed(Vector2 screen) {
    pointer = screen;
    if (held) return;  // a second button or finger while one is down is the same pointer
    held = true;
    pressedThisFrame = true;
}

void InputState::ReportPointerReleased(Vector2 screen) {
    pointer = screen;
    if (!held) return;
    held = false;
    releasedThisFrame = true;
}

void InputState::ReportKeyPressed(EKey key) {
    if (key == EKey::None || key == EKey::Count) return;
    if (!keysHeld[size_t(key)]) keysPressed[size_t(key)] = true;
    keysHeld[size_t(key)] = true;
}

void InputState::ReportKeyReleased(EKey key) {
    if (key == EKey::None || key == EKey::Count) return;
    keysHeld[size_t(key)] = false;
}

void InputState::ReportFocus(bool value) {
    if (value == focused) return;
    focused = value;
    if (!focused) {
        // Buttons released while away never reach us: the pointer is released now so drags end, not stick.
        releasedThisFrame = releasedThisFrame || held;
        held = false;
        keysHeld.fill(false);
    }
    focusChanged.Raise(focused);
}

bool InputState::KeyPressedThisFrame(EKey key) const {
    return key != EKey::None && key != EKey::Count && keysPressed[size_t(key)];
}

bool InputState::KeyHeld(EKey key) const { return key != EKey::None && key != EKey::Count && keysHeld[size_t(key)]; }

}  // namespace Engine
