#include "engine/input/Input.h"

#include <cassert>

#include "engine/input/InputBackend.h"
#include "engine/input/InputState.h"

namespace Engine {
namespace {
struct State {
    std::unique_ptr<InputBackend> backend;
    InputState input;
    bool textInputActive = false;
};
State state;
}  // namespace

void Input::Use(std::unique_ptr<InputBackend> backend) {
    assert(backend && "Input::Use: the backend must not be null");
    if (backend) state.backend = std::move(backend);
}

void Input::Poll() {
    state.input.BeginFrame();
    if (state.backend) state.backend->Poll(state.input);
}

Vector2 Input::PointerPosition() { return state.input.PointerPosition(); }
Vector2 Input::PointerDelta() { return state.input.PointerDelta(); }
bool Input::PointerPressedThisFrame() { return state.input.PointerPressedThisFrame(); }
bool Input::PointerHeld() { return state.input.PointerHeld(); }
bool Input::PointerReleasedThisFrame() { return state.input.PointerReleasedThisFrame(); }
Vector2 Input::Wheel() { return state.input.Wheel(); }
bool Input::KeyPressedThisFrame(EKey key) { return state.input.KeyPressedThisFrame(key); }
bool Input::KeyHeld(EKey key) { return state.input.KeyHeld(key); }
const std::string& Input::TextEntered() { return state.input.TextEntered(); }

void Input::SetTextInputActive(bool active) {
    state.textInputActive = active;
    if (state.backend) state.backend->SetTextInputActive(active);
}

bool Input::TextInputActive() { return state.textInputActive; }
bool Input::HasFocus() { return state.input.HasFocus(); }
Event<bool>& Input::ApplicationFocusChanged() { return state.input.FocusChanged(); }
bool Input::QuitRequested() { return state.input.QuitRequested(); }

void Input::Reset() {
    state.backend.reset();
    state = State{};
}

}  // namespace Engine
