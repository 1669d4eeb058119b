/*
 * Lets a test script pointer, key, text and focus events that reach InputState through the same
 * Report calls a real backend uses. The static methods only append commands to a file-wide queue;
 * nothing reaches the state until Poll replays them in the order queued. Creating or destroying an
 * instance empties that queue, so anything scripted before the backend is constructed is lost.
 */
#include "engine/input/scripted/ScriptedInput.h"

#include <vector>

#include "engine/input/InputState.h"

namespace Engine {
namespace {
enum class ECommand { Press, Move, Release, Wheel, KeyDown, KeyUp, Text, Focus, Quit };
struct Command {
    ECommand kind;
    // Screen position for Press, Move and Release; for Wheel it carries the notches instead.
    Vector2 point;
    EKey key = EKey::None;
    // The new focus value of a Focus command; the other kinds leave it false.
    bool flag = false;
    std::string text;
};
// Static so tests can script without holding the backend; the installed instance owns its contents.
std::vector<Command> queue;
Vector2 scriptedPointer;  // where the script last put the pointer, so Release lifts it there
}  // namespace

ScriptedInput::ScriptedInput() {
    queue.clear();
    scriptedPointer = {};
}

ScriptedInput::~ScriptedInput() { queue.clear(); }

void ScriptedInput::Press(float x, float y) {
    scriptedPointer = {x, y};
    queue.push_back({ECommand::Press, scriptedPointer});
}

void ScriptedInput::MoveTo(float x, float y) {
    scriptedPointer = {x, y};
    queue.push_back({ECommand::Move, scriptedPointer});
}

// Takes no position: Press(5, 5), MoveTo(9, 5), Release() lifts at (9, 5).
void ScriptedInput::Release() { queue.push_back({ECommand::Release, scriptedPointer}); }
void ScriptedInput::Wheel(float x, float y) { queue.push_back({ECommand::Wheel, {x, y}}); }
void ScriptedInput::PressKey(EKey key) { queue.push_back({ECommand::KeyDown, {}, key}); }
void ScriptedInput::ReleaseKey(EKey key) { queue.push_back({ECommand::KeyUp, {}, key}); }
void ScriptedInput::TypeText(std::string utf8) { queue.push_back({ECommand::Text, {}, EKey::None, false, std::move(utf8)}); }
void ScriptedInput::SetFocus(bool focused) { queue.push_back({ECommand::Focus, {}, EKey::None, focused}); }
void ScriptedInput::RequestQuit() { queue.push_back({ECommand::Quit, {}}); }

void ScriptedInput::Poll(InputState& state) {
    auto due = std::move(queue);  // a focus listener may script the next frame
    // A moved-from vector has no guaranteed contents, so it is emptied before listeners can add to
    // it.
    queue.clear();
    for (const Command& c : due) {
        switch (c.kind) {
            case ECommand::Press: state.ReportPointerPressed(c.point); break;
            case ECommand::Move: state.ReportPointerMoved(c.point); break;
            case ECommand::Release: state.ReportPointerReleased(c.point); break;
            case ECommand::Wheel: state.ReportWheel(c.point); break;
            case ECommand::KeyDown: state.ReportKeyPressed(c.key); break;
            case ECommand::KeyUp: state.ReportKeyReleased(c.key); break;
            case ECommand::Text: state.ReportTextEntered(c.text); break;
            case ECommand::Focus: state.ReportFocus(c.flag); break;
            case ECommand::Quit: state.ReportQuitRequested(); break;
        }
    }
}

}  // namespace Engine
