#pragma once
#include <string>

#include "engine/core/Math.h"
#include "engine/input/EKey.h"
#include "engine/input/InputBackend.h"

namespace Engine {

/// Input from a test's script: each call queues one event, and the queued events happen, in order, at the next
/// frame's input stage. So Press(x, y) then a frame reads as pressed this frame; Press and Release before one frame
/// is a tap within that frame. Positions are screen points. Headless runs use this backend.
class ScriptedInput final : public InputBackend {
public:
    /// Starts with an empty queue; one instance at a time (the installed one).
    ScriptedInput();
    ~ScriptedInput() override;

    /// Moves the pointer to the point and puts it down.
    static void Press(float x, float y);
    /// Moves the pointer (held or not).
    static void MoveTo(float x, float y);
    /// Lifts the pointer where it is.
    static void Release();
    /// Turns the mouse wheel by notches where the pointer is: y up (away from the player) positive, x right.
    static void Wheel(float x, float y);
    static void PressKey(EKey key);
    static void ReleaseKey(EKey key);
    /// Characters typed, as a keyboard's text entry reports them (UTF-8).
    static void TypeText(std::string utf8);
    /// The application going to the background (false) or coming back (true).
    static void SetFocus(bool focused);
    static void RequestQuit();

    void Poll(InputState& state) override;
};

}  // namespace Engine
