#pragma once
#include "engine/core/Math.h"

namespace Engine {

/// What a pointer handler is told. Positions are screen points (pixels of the game view, origin bottom-left);
/// UiRect::ScreenToLocal turns them into an element's own space.
struct PointerEvent {
    Vector2 position;
    /// Movement since the last frame.
    Vector2 delta;
    /// Where the pointer went down (for drags: where the drag began, before the threshold was crossed).
    Vector2 pressPosition;
    /// Wheel notches turned during the last frame: y up (away from the player) is positive, x right.
    Vector2 wheel;
};

}  // namespace Engine
