/*
 * Turns a tap or a drag into a queue of pointer steps, which Step hands to the scripted input one
 * per call.
 */
#include "game/autoplay/GesturePlayer.h"

#include <algorithm>

#include "engine/input/scripted/ScriptedInput.h"

namespace Tarvolin::Autoplay {

void GesturePlayer::Tap(Engine::Vector2 at) {
    steps = {{EStep::Press, at}, {EStep::Release, at}};
}

void GesturePlayer::Drag(Engine::Vector2 from, Engine::Vector2 via, Engine::Vector2 to, int frames) {
    frames = std::max(frames, 1);
    steps = {{EStep::Press, from}, {EStep::MoveTo, via}};
    // Starts at 1 because the pointer is already at via. With 4 frames it stops at 1/4, 2/4, 3/4
    // and the full way, so the release happens at rest on the target.
    for (int i = 1; i <= frames; ++i)
        steps.push_back({EStep::MoveTo, via + (to - via) * (float(i) / float(frames))});
    steps.push_back({EStep::Release, to});
}

void GesturePlayer::Step() {
    if (steps.empty()) return;
    PointerStep step = steps.front();
    steps.pop_front();
    switch (step.kind) {
        case EStep::Press: Engine::ScriptedInput::Press(step.at.x, step.at.y); break;
        case EStep::MoveTo: Engine::ScriptedInput::MoveTo(step.at.x, step.at.y); break;
        case EStep::Release: Engine::ScriptedInput::Release(); break;
    }
}

}  // namespace Tarvolin::Autoplay
