#pragma once
#include "engine/ui/PointerEvent.h"

namespace Engine {

/// Implemented by components that answer the pointer (controls, scroll views, the game's own draggable cards).
/// The PointerRouter calls a handler only while its component is active and enabled, on the entity hit by the
/// pointer or one of its ancestors:
/// - enter / exit: the pointer came over or left the entity or one of its descendants;
/// - press: the pointer went down; the press goes to the nearest handler (from the hit entity up) that accepts
///   presses. Release follows on the same handler when the pointer lifts, or when a drag taken by another handler
///   begins. Click follows a release over the handler's entity (or a descendant), unless a drag began on the way;
/// - drag start, drag (every frame it moves), drag end: the pointer moved past the drag threshold while down; the
///   drag goes to the nearest handler that accepts drags, so a scroll view scrolls unless a child takes the drag.
class IPointerHandler {
public:
    virtual ~IPointerHandler() = default;
    [[nodiscard]] virtual bool AcceptsPress() const { return false; }
    [[nodiscard]] virtual bool AcceptsDrag() const { return false; }
    virtual void OnPointerEnter(const PointerEvent&) {}
    virtual void OnPointerExit(const PointerEvent&) {}
    virtual void OnPointerPress(const PointerEvent&) {}
    virtual void OnPointerRelease(const PointerEvent&) {}
    virtual void OnPointerClick(const PointerEvent&) {}
    virtual void OnDragStart(const PointerEvent&) {}
    virtual void OnDrag(const PointerEvent&) {}
    virtual void OnDragEnd(const PointerEvent&) {}
};

}  // namespace Engine
