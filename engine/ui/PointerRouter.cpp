/*
 * Finds the interface entity under the pointer once a frame and turns pointer state into handler
 * calls. Process hit-tests first, then updates hover, the wheel, a new press, the drag and finally
 * the release, so one frame can carry a press through to its click. All of it works on the single
 * routerState, which outlives the frame and holds component references. A press fixes its press
 * target and drag candidate at the start, and later movement never picks new ones. Send checks
 * again that a target is running before each call.
 */
#include "engine/ui/PointerRouter.h"

#include <algorithm>

#include "engine/core/Entity.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/IPointerHandler.h"
#include "engine/ui/UiClip.h"
#include "engine/ui/UiGraphic.h"
#include "engine/ui/UiGroup.h"
#include "engine/ui/UiRect.h"

namespace Engine {
namespace {
constexpr float DefaultDragThreshold = 20;  // reference pixels: about 2 mm on a phone

// One pointer's state between frames. A press passes from pressing to dragging, and dragTaken is
// set only if a running handler was there to receive the drag. Without one, dragging still becomes
// true but the click survives.
struct RouterState {
    float dragThreshold = DefaultDragThreshold;
    bool overUi = false;
    std::vector<Ref<Component>> hovered;  // handlers on the hovered entity and its ancestors
    bool pressing = false;                // the pointer went down and has not been lifted
    Vector2 pressPosition;
    Ref<Component> pressTarget;
    Ref<Component> dragCandidate;
    Ref<Component> dragTarget;
    bool dragging = false;   // moved past the threshold while down
    bool dragTaken = false;  // and a handler took the drag, so the press can no longer click
};
RouterState routerState;

IPointerHandler* HandlerOf(Component* component) {
    if (!component || !component->IsRunning()) return nullptr;
    return dynamic_cast<IPointerHandler*>(component);
}

/// The nearest handler from `entity` up (the entity itself first) that `accepts`; null when none does.
Component* FindHandler(Entity* entity, bool (IPointerHandler::*accepts)() const) {
    // Within one entity the component order decides. Ancestors are reached only when nothing on
    // the nearer entities accepts, which is how a button inside a scroll view takes the press
    // while the view takes the drag.
    for (Transform* t = entity ? &entity->GetTransform() : nullptr; t; t = t->Parent())
        for (auto& component : t->GetEntity().Components())
            if (IPointerHandler* handler = HandlerOf(component.get()); handler && (handler->*accepts)())
                return component.get();
    return nullptr;
}

void Send(const Ref<Component>& target, void (IPointerHandler::*call)(const PointerEvent&), const char* name,
          const PointerEvent& event) {
    Component* component = target.Get();
    IPointerHandler* handler = HandlerOf(component);
    if (!handler) return;
    World::Guard(*component, name, [&] { (handler->*call)(event); });
}

// Compares the handlers from `top` up to the root with last frame's. Moving from one child to a
// sibling therefore sends exit and enter for the two children only; their shared parent is in both
// lists and hears nothing.
void Hover(Entity* top, const PointerEvent& event) {
    std::vector<Ref<Component>> now;
    for (Transform* t = top ? &top->GetTransform() : nullptr; t; t = t->Parent())
        for (auto& component : t->GetEntity().Components())
            if (HandlerOf(component.get())) now.emplace_back(component.get());
    auto contains = [](const std::vector<Ref<Component>>& list, const Ref<Component>& item) {
        return std::find(list.begin(), list.end(), item) != list.end();
    };
    std::vector<Ref<Component>> before = std::move(routerState.hovered);
    // The new list is stored before any event goes out, and both loops run over local vectors, so
    // a handler that calls Reset cannot disturb the iteration.
    routerState.hovered = now;
    for (auto& gone : before)
        if (!contains(now, gone)) Send(gone, &IPointerHandler::OnPointerExit, "OnPointerExit", event);
    for (auto& came : now)
        if (!contains(before, came)) Send(came, &IPointerHandler::OnPointerEnter, "OnPointerEnter", event);
}

// Scales the threshold by screen height against 1920: the default 20 is 20 pixels on a screen 1920
// high and 10 on one 960 high.
float ThresholdPixels() { return routerState.dragThreshold * Renderer::ScreenSize().y / 1920.f; }

bool HasHitTestableGraphic(const UiRect& rect) {
    for (const UiGraphic* graphic : rect.Graphics())
        if (graphic->IsRunning() && graphic->HitTestable()) return true;
    return false;
}

// Appends hits in drawing order, a parent before its children. For a parent P with children A and
// B the list is P, A, B, and HitTest reverses it to B, A, P. Returning early drops the whole
// subtree, not just this element.
void HitVisit(const UiRect& rect, Vector2 world, std::vector<Entity*>& hits) {
    if (!rect.IsLaidOut()) return;
    if (const UiGroup* group = rect.Group(); group && group->Enabled() && !group->BlocksPointer()) return;
    // Most elements are plain containers that neither take the pointer nor clip: the point is brought into an
    // element's space only when one of the two asks for it.
    const UiClip* clip = rect.Clip();
    bool clips = clip && clip->Enabled();
    bool hittable = HasHitTestableGraphic(rect);
    if (clips || hittable) {
        UiMatrix inverse;
        bool invertible = rect.LaidOutMatrix().Inverse(inverse);
        Vector2 local = invertible ? inverse.Apply(world) : Vector2{};
        // The element's own hit is recorded before its clip is checked, because the clip only cuts
        // its children. A point on a frame outside the clip's inside area still hits the frame.
        if (hittable && invertible && rect.LaidOutRect().Contains(local)) hits.push_back(&rect.GetEntity());
        // With a matrix that cannot be inverted the point has no local position, so a clipping
        // element rejects its whole subtree, while one that does not clip still passes the visit
        // on to its children.
        if (clips && !(invertible && clip->Inside(rect.LaidOutRect()).Contains(local))) return;
    }
    for (Transform* child : rect.GetTransform().Children()) {
        Entity& entity = child->GetEntity();
        if (!entity.IsActive() || entity.IsDestroying()) continue;
        // A child without a UiRect ends the descent on that branch.
        if (const UiRect* childRect = UiRect::Of(entity)) HitVisit(*childRect, world, hits);
    }
}

void BeginPress(Entity* top, const PointerEvent& event) {
    routerState.pressing = true;
    routerState.dragging = false;
    routerState.pressPosition = event.position;
    routerState.pressTarget = FindHandler(top, &IPointerHandler::AcceptsPress);
    routerState.dragCandidate = FindHandler(top, &IPointerHandler::AcceptsDrag);
    routerState.dragTarget.Reset();
    routerState.dragTaken = false;
    Send(routerState.pressTarget, &IPointerHandler::OnPointerPress, "OnPointerPress", event);
}

void FollowDrag(const PointerEvent& event) {
    if (!routerState.dragging) {
        // Measured from the press point, not summed from deltas, so jitter around that point never
        // adds up to a drag.
        if (Vector2::Distance(event.position, routerState.pressPosition) < ThresholdPixels()) return;
        routerState.dragging = true;
        routerState.dragTarget = routerState.dragCandidate;
        // A finger slides a little on a tap: with nothing to take the drag the press stays a press.
        if (!HandlerOf(routerState.dragTarget.Get())) return;
        routerState.dragTaken = true;
        // The drag takes the pointer from a pressed control that is not dragging: it is released without a click.
        if (routerState.pressTarget && routerState.pressTarget != routerState.dragTarget) {
            Send(routerState.pressTarget, &IPointerHandler::OnPointerRelease, "OnPointerRelease", event);
            routerState.pressTarget.Reset();
        }
        // The pointer is already past the threshold here, so the start is followed by a first
        // OnDrag in the same frame. That lets the handler cover the distance moved since the
        // press.
        Send(routerState.dragTarget, &IPointerHandler::OnDragStart, "OnDragStart", event);
        Send(routerState.dragTarget, &IPointerHandler::OnDrag, "OnDrag", event);
        return;
    }
    if (event.delta != Vector2{}) Send(routerState.dragTarget, &IPointerHandler::OnDrag, "OnDrag", event);
}

void EndPress(Entity* top, const PointerEvent& event) {
    // The targets are copied out and the state cleared before any event is sent, so a handler that
    // asks IsDragging already gets false.
    Ref<Component> pressed = routerState.pressTarget;
    bool dragTaken = routerState.dragTaken;
    Ref<Component> dragged = dragTaken ? routerState.dragTarget : Ref<Component>();
    routerState.pressing = false;
    routerState.dragging = false;
    routerState.dragTaken = false;
    routerState.pressTarget.Reset();
    routerState.dragTarget.Reset();
    routerState.dragCandidate.Reset();
    if (pressed) {
        Send(pressed, &IPointerHandler::OnPointerRelease, "OnPointerRelease", event);
        // Fetched again after the release event, whose handler may have destroyed the component; a
        // null here means no click.
        Component* component = pressed.Get();
        bool over = top && component && top->GetTransform().IsChildOf(component->GetTransform());
        if (over && !dragTaken) Send(pressed, &IPointerHandler::OnPointerClick, "OnPointerClick", event);
    }
    if (dragged) Send(dragged, &IPointerHandler::OnDragEnd, "OnDragEnd", event);
}
}  // namespace

std::vector<Entity*> PointerRouter::HitTest(Vector2 screen) {
    std::vector<Entity*> result;
    std::vector<Canvas*> canvases = Canvas::Roots();
    std::vector<Entity*> hits;
    for (auto it = canvases.rbegin(); it != canvases.rend(); ++it) {
        const Canvas& canvas = **it;
        if (!canvas.IsRunning()) continue;
        hits.clear();
        HitVisit(canvas.GetRect(), canvas.ScreenToWorld(screen), hits);
        result.insert(result.end(), hits.rbegin(), hits.rend());  // drawn last, hit first
    }
    return result;
}

void PointerRouter::Process() {
    PointerEvent event{Input::PointerPosition(), Input::PointerDelta(), routerState.pressPosition, Input::Wheel()};
    std::vector<Entity*> hits = HitTest(event.position);
    Entity* top = hits.empty() ? nullptr : hits.front();
    // A graphic alone counts as interface, whether or not any handler sits on it or above it.
    routerState.overUi = top != nullptr;
    Hover(top, event);
    if (event.wheel != Vector2{})
        Send(FindHandler(top, &IPointerHandler::AcceptsWheel), &IPointerHandler::OnWheel, "OnWheel", event);
    if (Input::PointerPressedThisFrame()) {
        // The event was built with the previous press position, so it is replaced before
        // BeginPress and everything after it sees the new one.
        event.pressPosition = event.position;
        BeginPress(top, event);
    }
    if (!routerState.pressing) return;
    FollowDrag(event);
    // Runs after FollowDrag so the last movement reaches the drag target before its end. Testing
    // PointerHeld as well ends a press whose release frame went unnoticed.
    if (Input::PointerReleasedThisFrame() || !Input::PointerHeld()) EndPress(top, event);
}

bool PointerRouter::IsPointerOverUi() { return routerState.overUi; }
bool PointerRouter::IsDragging() { return routerState.pressing && routerState.dragging; }
float PointerRouter::DragThreshold() { return routerState.dragThreshold; }
void PointerRouter::SetDragThreshold(float referencePixels) { routerState.dragThreshold = std::max(0.f, referencePixels); }
// Replaces the whole state, so a threshold set through SetDragThreshold also returns to its
// default.
void PointerRouter::Reset() { routerState = RouterState{}; }

}  // namespace Engine
