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

struct State {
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
State state;

IPointerHandler* HandlerOf(Component* component) {
    if (!component || !component->IsRunning()) return nullptr;
    return dynamic_cast<IPointerHandler*>(component);
}

/// The nearest handler from `entity` up (the entity itself first) that `accepts`; null when none does.
Component* FindHandler(Entity* entity, bool (IPointerHandler::*accepts)() const) {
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

void Hover(Entity* top, const PointerEvent& event) {
    std::vector<Ref<Component>> now;
    for (Transform* t = top ? &top->GetTransform() : nullptr; t; t = t->Parent())
        for (auto& component : t->GetEntity().Components())
            if (HandlerOf(component.get())) now.emplace_back(component.get());
    auto contains = [](const std::vector<Ref<Component>>& list, const Ref<Component>& item) {
        return std::find(list.begin(), list.end(), item) != list.end();
    };
    std::vector<Ref<Component>> before = std::move(state.hovered);
    state.hovered = now;
    for (auto& gone : before)
        if (!contains(now, gone)) Send(gone, &IPointerHandler::OnPointerExit, "OnPointerExit", event);
    for (auto& came : now)
        if (!contains(before, came)) Send(came, &IPointerHandler::OnPointerEnter, "OnPointerEnter", event);
}

float ThresholdPixels() { return state.dragThreshold * Renderer::ScreenSize().y / 1920.f; }

void HitVisit(const UiRect& rect, Vector2 world, std::vector<Entity*>& hits) {
    if (!rect.IsLaidOut()) return;
    if (const UiGroup* group = rect.Group(); group && group->Enabled() && !group->BlocksPointer()) return;
    UiMatrix inverse;
    bool invertible = rect.LaidOutMatrix().Inverse(inverse);
    Vector2 local = invertible ? inverse.Apply(world) : Vector2{};
    if (invertible && rect.LaidOutRect().Contains(local))
        for (const UiGraphic* graphic : rect.Graphics())
            if (graphic->IsRunning() && graphic->HitTestable()) {
                hits.push_back(&rect.GetEntity());
                break;
            }
    if (const UiClip* clip = rect.Clip();
        clip && clip->Enabled() && !(invertible && clip->Inside(rect.LaidOutRect()).Contains(local)))
        return;
    for (Transform* child : rect.GetTransform().Children()) {
        Entity& entity = child->GetEntity();
        if (!entity.IsActive() || entity.IsDestroying()) continue;
        if (const UiRect* childRect = UiRect::Of(entity)) HitVisit(*childRect, world, hits);
    }
}

void BeginPress(Entity* top, const PointerEvent& event) {
    state.pressing = true;
    state.dragging = false;
    state.pressPosition = event.position;
    state.pressTarget = FindHandler(top, &IPointerHandler::AcceptsPress);
    state.dragCandidate = FindHandler(top, &IPointerHandler::AcceptsDrag);
    state.dragTarget.Reset();
    state.dragTaken = false;
    Send(state.pressTarget, &IPointerHandler::OnPointerPress, "OnPointerPress", event);
}

void FollowDrag(const PointerEvent& event) {
    if (!state.dragging) {
        if (Vector2::Distance(event.position, state.pressPosition) < ThresholdPixels()) return;
        state.dragging = true;
        state.dragTarget = state.dragCandidate;
        // A finger slides a little on a tap: with nothing to take the drag the press stays a press.
        if (!HandlerOf(state.dragTarget.Get())) return;
        state.dragTaken = true;
        // The drag takes the pointer from a pressed control that is not dragging: it is released without a click.
        if (state.pressTarget && state.pressTarget != state.dragTarget) {
            Send(state.pressTarget, &IPointerHandler::OnPointerRelease, "OnPointerRelease", event);
            state.pressTarget.Reset();
        }
        Send(state.dragTarget, &IPointerHandler::OnDragStart, "OnDragStart", event);
        Send(state.dragTarget, &IPointerHandler::OnDrag, "OnDrag", event);
        return;
    }
    if (event.delta != Vector2{}) Send(state.dragTarget, &IPointerHandler::OnDrag, "OnDrag", event);
}

void EndPress(Entity* top, const PointerEvent& event) {
    Ref<Component> pressed = state.pressTarget;
    bool dragTaken = state.dragTaken;
    Ref<Component> dragged = dragTaken ? state.dragTarget : Ref<Component>();
    state.pressing = false;
    state.dragging = false;
    state.dragTaken = false;
    state.pressTarget.Reset();
    state.dragTarget.Reset();
    state.dragCandidate.Reset();
    if (pressed) {
        Send(pressed, &IPointerHandler::OnPointerRelease, "OnPointerRelease", event);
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
    PointerEvent event{Input::PointerPosition(), Input::PointerDelta(), state.pressPosition, Input::Wheel()};
    std::vector<Entity*> hits = HitTest(event.position);
    Entity* top = hits.empty() ? nullptr : hits.front();
    state.overUi = top != nullptr;
    Hover(top, event);
    if (event.wheel != Vector2{})
        Send(FindHandler(top, &IPointerHandler::AcceptsWheel), &IPointerHandler::OnWheel, "OnWheel", event);
    if (Input::PointerPressedThisFrame()) {
        event.pressPosition = event.position;
        BeginPress(top, event);
    }
    if (!state.pressing) return;
    FollowDrag(event);
    if (Input::PointerReleasedThisFrame() || !Input::PointerHeld()) EndPress(top, event);
}

bool PointerRouter::IsPointerOverUi() { return state.overUi; }
bool PointerRouter::IsDragging() { return state.pressing && state.dragging; }
float PointerRouter::DragThreshold() { return state.dragThreshold; }
void PointerRouter::SetDragThreshold(float referencePixels) { state.dragThreshold = std::max(0.f, referencePixels); }
void PointerRouter::Reset() { state = State{}; }

}  // namespace Engine
