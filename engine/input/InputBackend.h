#pragma once

namespace Engine {

class InputState;

/// Where input comes from: the platform's events or a test's script.
class InputBackend {
public:
    virtual ~InputBackend() = default;
    /// Reports everything that happened since the last call; runs once per frame at the input stage.
    virtual void Poll(InputState& state) = 0;
    /// Starts or stops text entry (a phone shows or hides its keyboard); backends without one ignore it.
    virtual void SetTextInputActive(bool) {}
};

}  // namespace Engine
