#pragma once
#include <vector>

#include "engine/core/Math.h"

namespace Engine {

class Entity;

/// Turns the pointer into interface events (see IPointerHandler for which handler gets what). It runs once a frame
/// at the input stage, right after the input is polled, against the geometry of the last layout pass: what the
/// player saw when they touched.
class PointerRouter {
public:
    /// Frame loop only (EFrameStage::Input, after Input::Poll).
    static void Process();

    /// Every entity with a hit-testable graphic under the screen point, the topmost first: later canvases over
    /// earlier ones, later siblings over earlier ones, children over parents. Subtrees of a group that lets the
    /// pointer through, and parts cut away by a clip, are never hit. Pointers are valid until entities are destroyed.
    [[nodiscard]] static std::vector<Entity*> HitTest(Vector2 screen);
    /// True when the pointer was over an interface element at this frame's input stage (world taps under a
    /// window should be ignored then).
    [[nodiscard]] static bool IsPointerOverUi();
    /// True while the pointer is down and has moved past the drag threshold.
    [[nodiscard]] static bool IsDragging();

    /// How far the pointer must move while down before a drag starts, in canvas units (reference pixels).
    [[nodiscard]] static float DragThreshold();
    static void SetDragThreshold(float referencePixels);

    /// Forgets the press, drag and hover state (test teardown; the scenes are gone by then).
    static void Reset();
};

}  // namespace Engine
