/*
 * Drives the pointer, wheel, keys, focus and quit request through ScriptedInput and reads them
 * back through Input. Scripted events take effect when Frames runs, so several events sent before
 * one frame are seen together in it. The tests therefore follow one pattern: send events, run a
 * frame, compare, and often run another frame to see that per-frame values have cleared. The last
 * test feeds an InputState directly, without the engine.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/input/Input.h"
#include "engine/input/InputState.h"
#include "engine/input/scripted/ScriptedInput.h"
#include "tests/support/EngineTest.h"

using namespace Engine;

namespace {
class Pointer : public Tarvolin::Testing::EngineTest {
protected:
    struct Frame {
        bool pressed, held, released;
        // Lets one EXPECT_EQ compare the three flags together, so a wrong flag cannot hide behind
        // two right ones.
        bool operator==(const Frame&) const = default;
    };
    static Frame Now() { return {Input::PointerPressedThisFrame(), Input::PointerHeld(), Input::PointerReleasedThisFrame()}; }
};
}  // namespace

TEST_F(Pointer, IsPressedForOneFrameHeldUntilReleasedThenReleasedForOneFrame) {
    ScriptedInput::Press(100, 200);
    Frames(1);
    EXPECT_EQ(Now(), (Frame{true, true, false}));
    EXPECT_EQ(Input::PointerPosition(), (Vector2{100, 200}));
    Frames(1);
    EXPECT_EQ(Now(), (Frame{false, true, false}));
    ScriptedInput::Release();
    Frames(1);
    EXPECT_EQ(Now(), (Frame{false, false, true}));
    Frames(1);
    EXPECT_EQ(Now(), (Frame{false, false, false}));
}

TEST_F(Pointer, CountsATapWithinOneFrameAsPressedAndReleased) {
    ScriptedInput::Press(10, 10);
    ScriptedInput::Release();
    Frames(1);
    // Held tells the state at the end of the frame, so it is false, while both changes within the
    // frame are still reported.
    EXPECT_EQ(Now(), (Frame{true, false, true}));
}

TEST_F(Pointer, ReportsMovementSinceTheLastFrame) {
    ScriptedInput::Press(100, 100);
    Frames(1);
    EXPECT_EQ(Input::PointerDelta(), (Vector2{100, 100})) << "from where the pointer was before";
    ScriptedInput::MoveTo(130, 90);
    ScriptedInput::MoveTo(150, 80);
    Frames(1);
    // Measured from the last frame's position, not from the move before: (150, 80) - (100, 100) =
    // (50, -20), with the stop at (130, 90) leaving no trace.
    EXPECT_EQ(Input::PointerDelta(), (Vector2{50, -20}));
    EXPECT_TRUE(Input::PointerHeld());
    Frames(1);
    EXPECT_EQ(Input::PointerDelta(), (Vector2{0, 0}));
    // Release takes no position, so the pointer has to stay at the last one it was moved to.
    ScriptedInput::Release();
    Frames(1);
    EXPECT_EQ(Input::PointerPosition(), (Vector2{150, 80})) << "released where it was";
}

TEST_F(Pointer, ReportsTheWheelTurnedDuringTheLastFrameOnly) {
    ScriptedInput::MoveTo(100, 100);
    ScriptedInput::Wheel(0, -1);
    ScriptedInput::Wheel(0.5f, -2);
    Frames(1);
    // Summed per axis: 0 + 0.5 = 0.5 and -1 + -2 = -3.
    EXPECT_EQ(Input::Wheel(), (Vector2{0.5f, -3})) << "the frame's notches add up";
    EXPECT_FALSE(Input::PointerHeld()) << "turning the wheel presses nothing";
    Frames(1);
    EXPECT_EQ(Input::Wheel(), (Vector2{0, 0}));
}

TEST_F(Pointer, ReadsKeysPressedThisFrameAndHeld) {
    ScriptedInput::PressKey(EKey::Digit3);
    ScriptedInput::PressKey(EKey::Escape);
    // Escape goes down and up before the frame, so it counts as pressed but not as held; Digit3 is
    // not released and stays held into the next frame.
    ScriptedInput::ReleaseKey(EKey::Escape);
    Frames(1);
    EXPECT_TRUE(Input::KeyPressedThisFrame(EKey::Digit3));
    EXPECT_TRUE(Input::KeyPressedThisFrame(EKey::Escape));
    EXPECT_FALSE(Input::KeyHeld(EKey::Escape));
    EXPECT_FALSE(Input::KeyPressedThisFrame(EKey::A));
    Frames(1);
    EXPECT_FALSE(Input::KeyPressedThisFrame(EKey::Digit3));
    EXPECT_TRUE(Input::KeyHeld(EKey::Digit3));
}

TEST_F(Pointer, RaisesFocusChangesOnceEachAndLetsGoOfAHeldPointer) {
    std::vector<bool> changes;
    // Declared after changes, so it is destroyed before the vector its callback writes to.
    Subscription recording = Input::ApplicationFocusChanged().Add([&](bool focused) { changes.push_back(focused); });
    ScriptedInput::Press(5, 5);
    Frames(1);
    ScriptedInput::SetFocus(false);
    // A repeat of the state already set, which must not add a second false to changes.
    ScriptedInput::SetFocus(false);
    Frames(1);
    EXPECT_FALSE(Input::HasFocus());
    // No Release was scripted: losing the focus itself ends the hold and reports it as a release.
    EXPECT_EQ(Now(), (Frame{false, false, true})) << "a drag does not stay stuck while away";
    ScriptedInput::SetFocus(true);
    Frames(1);
    EXPECT_EQ(changes, (std::vector<bool>{false, true}));
    EXPECT_TRUE(Input::HasFocus());
}

TEST_F(Pointer, KeepsAQuitRequest) {
    EXPECT_FALSE(Input::QuitRequested());
    ScriptedInput::RequestQuit();
    Frames(2);
    EXPECT_TRUE(Input::QuitRequested());
}

TEST(InputState, TreatsASecondPressWhileHeldAsTheSamePointer) {
    InputState state;
    state.BeginFrame();
    state.ReportPointerPressed({1, 1});
    state.BeginFrame();
    // With no release in between this is not a new press, so the pressed flag that BeginFrame
    // cleared stays false, but the position still moves to (2, 2).
    state.ReportPointerPressed({2, 2});
    EXPECT_FALSE(state.PointerPressedThisFrame());
    EXPECT_TRUE(state.PointerHeld());
    EXPECT_EQ(state.PointerPosition(), (Vector2{2, 2}));
}
