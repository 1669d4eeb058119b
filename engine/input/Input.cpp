/*
 * Serves input queries from one file-level service that holds the backend, the state it reports
 * into and the text entry flag. Poll opens a new frame on the state and then lets the backend fill
 * it, and the queries forward to that state. Without a backend, Poll still starts a new frame but
 * nothing is reported.
 */
#include "engine/input/Input.h"

#include <cassert>

#include "engine/input/InputBackend.h"
#include "engine/input/InputState.h"

namespace Engine {
namespace {
struct InputService {
    std::unique_ptr<InputBackend> backend;
    InputState input;
    // Kept beside the backend so that TextInputActive has an answer even when none is installed.
    bool textInputActive = false;
};
InputService inputService;
}  // namespace

void Input::Use(std::unique_ptr<InputBackend> backend) {
    assert(backend && "Input::Use: the backend must not be null");
    // With asserts compiled out, a null argument leaves the current backend in place.
    if (backend) inputService.backend = std::move(backend);
}

void Input::Poll() {
    // Has to precede the backend's report, or it would forget the presses just delivered.
    inputService.input.BeginFrame();
    if (inputService.backend) inputService.backend->Poll(inputService.input);
}

Vector2 Input::PointerPosition() { return inputService.input.PointerPosition(); }
Vector2 Input::PointerDelta() { return inputService.input.PointerDelta(); }
bool Input::PointerPressedThisFrame() { return inputService.input.PointerPressedThisFrame(); }
bool Input::PointerHeld() { return inputService.input.PointerHeld(); }
bool Input::PointerReleasedThisFrame() { return inputService.input.PointerReleasedThisFrame(); }
Vector2 Input::Wheel() { return inputService.input.Wheel(); }
bool Input::KeyPressedThisFrame(EKey key) { return inputService.input.KeyPressedThisFrame(key); }
bool Input::KeyHeld(EKey key) { return inputService.input.KeyHeld(key); }
const std::string& Input::TextEntered() { return inputService.input.TextEntered(); }

void Input::SetTextInputActive(bool active) {
    inputService.textInputActive = active;
    if (inputService.backend) inputService.backend->SetTextInputActive(active);
}

bool Input::TextInputActive() { return inputService.textInputActive; }
bool Input::HasFocus() { return inputService.input.HasFocus(); }
Event<bool>& Input::ApplicationFocusChanged() { return inputService.input.FocusChanged(); }
bool Input::QuitRequested() { return inputService.input.QuitRequested(); }

void Input::Reset() {
    // The backend is destroyed first, while the state it reports into still exists.
    inputService.backend.reset();
    inputService = InputService{};
}

}  // namespace Engine
