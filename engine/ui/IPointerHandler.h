#pragma once
#include "engine/ui/PointerEvent.h"

namespace Engine {

/// Implemented by components that answer the pointer (controls, scroll views, the game's own draggable cards).
/// The PointerRouter calls a handler only while its component is active and enabled, on the entity hit by the
/// pointer or one of its ancestors:
/// - enter / exit: the pointer came over or left the entity or one of its descendants;
/// - press: the pointer went down; the press goes to the nearest handler (from the hit entity up) that accepts
///   presses. Release follows on the same handler when the pointer lifts, or when a drag taken by another handler
///   begins. Click follows a release over the handler's entity (or a descendant), unless a handler took a drag on
///   the way: a finger that slides on a button with nothing around it to drag still clicks it;
/// - drag start, drag (every frame it moves), drag end: the pointer moved past the drag threshold while down; the
///   drag goes to the nearest handler that accepts drags, so a scroll view scrolls unless a child takes the drag;
/// - wheel: the mouse wheel turned while the pointer is over the entity; it goes to the nearest handler that accepts
///   the wheel (the event's `wheel` says how far).
class IPointerHandler {
public:
    virtual ~IPointerHandler() = default;
    [[nodiscard]] virtual bool AcceptsPress() const { return false; }
    [[nodiscard]] virtual bool AcceptsDrag() const { return false; }
    [[nodiscard]] virtual bool AcceptsWheel() const { return false; }
    virtual void OnPointerEnter(const PointerEvent&) {}
    virtual void OnPointerExit(const PointerEvent&) {}
    virtual void OnPointerPress(const PointerEvent&) {}
    virtual void OnPointerRelease(const PointerEvent&) {}
    virtual void OnPointerClick(const PointerEvent&) {}
    virtual void OnDragStart(const PointerEvent&) {}
    virtual void OnDrag(const PointerEvent&) {}
    virtual void OnDragEnd(const PointerEvent&) {}
    virtual void OnWheel(const PointerEvent&) {}
};

}  // namespace Engine
