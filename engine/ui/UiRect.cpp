/*
 * Turns anchors, pivot, offset and extra size into a local rect and a transform position. Sizes
 * and parent rects are worked out on demand by walking up the parents, while the screen queries
 * use the matrix and rect stored by the last layout pass. The setters first take in outside moves
 * of the transform, then change their field, then place the rect again. The rect also keeps
 * non-owning pointers to the parts on its entity, sorted by kind as they attach and detach.
 */
#include "engine/ui/UiRect.h"

#include <algorithm>
#include <typeinfo>

#include "engine/assets/Fields.h"
#include "engine/core/Entity.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/FitToContent.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/UiClip.h"
#include "engine/ui/UiGraphic.h"
#include "engine/ui/UiGroup.h"

namespace Engine {
namespace {
// Multiplies component by component, used to scale fractions by sizes.
Vector2 Times(Vector2 a, Vector2 b) { return {a.x * b.x, a.y * b.y}; }
}  // namespace

// The parts and the canvas hold plain pointers back to this rect, so they are cleared here in case
// those components outlive it.
UiRect::~UiRect() {
    for (UiComponent* part : parts) part->rect = nullptr;
    if (canvas) canvas->rect = nullptr;
}

UiRect* UiRect::Of(const Entity& entity) {
    // The rect is nearly always the second component (after the transform): a type check beats a search.
    const auto& components = entity.Components();
    // UiRect is final, so an exact typeid match is enough for the static_cast. A rect that is
    // being destroyed fails the test and falls through to the search.
    if (components.size() > 1 && typeid(*components[1]) == typeid(UiRect) && !components[1]->IsDestroying())
        return static_cast<UiRect*>(components[1].get());
    return entity.Find<UiRect>();
}

// One part may fill several slots, as each cast is tried separately. For the single slots the
// first part of a kind wins, while graphics collects them all.
void UiRect::Attach(UiComponent& part) {
    part.rect = this;
    parts.push_back(&part);
    if (auto* g = dynamic_cast<UiGraphic*>(&part)) graphics.push_back(g);
    if (auto* g = dynamic_cast<UiGroup*>(&part); g && !group) group = g;
    if (auto* c = dynamic_cast<UiClip*>(&part); c && !clip) clip = c;
    if (auto* l = dynamic_cast<LayoutGroup*>(&part); l && !layoutGroup) layoutGroup = l;
    if (auto* f = dynamic_cast<FitToContent*>(&part); f && !fitter) fitter = f;
    if (auto* e = dynamic_cast<LayoutElement*>(&part); e && !layoutElement) layoutElement = e;
}

// The part leaves the list before any slot is refilled; otherwise the search could pick the
// departing part again.
void UiRect::Detach(UiComponent& part) {
    std::erase(parts, &part);
    std::erase(graphics, dynamic_cast<UiGraphic*>(&part));
    // A second part of the same kind (rare) takes over the slot.
    auto refill = [this]<typename T>(T*& slot, UiComponent& gone) {
        // Another part holds the slot, so the departing one was only a spare and nothing changes.
        if (static_cast<UiComponent*>(slot) != &gone) return;
        slot = nullptr;
        for (UiComponent* p : parts)
            if (auto* typed = dynamic_cast<T*>(p)) {
                slot = typed;
                break;
            }
    };
    if (group) refill(group, part);
    if (clip) refill(clip, part);
    if (layoutGroup) refill(layoutGroup, part);
    if (fitter) refill(fitter, part);
    if (layoutElement) refill(layoutElement, part);
}

bool UiRect::IsCanvasRoot() const { return canvas && !ParentRect(); }

UiRect* UiRect::ParentRect() const {
    Transform* parent = GetTransform().Parent();
    return parent ? Of(parent->GetEntity()) : nullptr;
}

// Climbs to the topmost rect and returns only that one's canvas, so a canvas on a nested rect is
// ignored. The climb ends at the first parent entity without a rect.
Canvas* UiRect::GetCanvas() const {
    const UiRect* top = this;
    for (UiRect* up = ParentRect(); up; up = up->ParentRect()) top = up;
    return top->canvas;
}

// With anchors (0, 0) and (1, 0.5) in a 1080 × 1920 parent the anchor box is 1080 × 960; an extra
// size of (-180, 40) makes the rect 900 × 1000.
Vector2 UiRect::SizeWithin(Vector2 parentSize) const { return Times(anchorMax - anchorMin, parentSize) + extraSize; }

// The result is in the parent's own space, whose origin is the parent's pivot. For a 1080 × 1920
// parent with a centred pivot, Min is (-540, -960), so both anchors at (0, 1) give (-540, 960)
// plus the offset.
Vector2 UiRect::PositionWithin(const Engine::Rect& parentRect) const {
    Vector2 parentSize{parentRect.width, parentRect.height};
    Vector2 point = anchorMin + Times(anchorMax - anchorMin, pivot);
    return parentRect.Min() + Times(point, parentSize) + offset;
}

// Without a parent rect this is empty, so the size of a top rect is its extra size alone.
Rect UiRect::ParentLocalRect() const {
    UiRect* parent = ParentRect();
    return parent ? parent->LocalRect() : Engine::Rect{};
}

Vector2 UiRect::Size() const {
    Engine::Rect parent = ParentLocalRect();
    return SizeWithin({parent.width, parent.height});
}

// A 200 × 100 rect with pivot (0.5, 0) gives x -100, y 0, width 200, height 100.
Rect UiRect::LocalRect() const {
    Vector2 size = Size();
    return {-pivot.x * size.x, -pivot.y * size.y, size.x, size.y};
}

// Adds any move not yet adopted without storing it, so reading the offset changes nothing.
Vector2 UiRect::Offset() const {
    if (!placed || IsCanvasRoot()) return offset;
    return offset + (GetTransform().LocalPosition().XY() - lastPlaced);
}

// Updating lastPlaced together with the offset keeps a move from being counted twice, so a second
// call straight after adds nothing. Before the first placement there is no reference position to
// compare with.
void UiRect::AdoptTransformMove() {
    if (!placed) return;
    Vector2 local = GetTransform().LocalPosition().XY();
    offset += local - lastPlaced;
    lastPlaced = local;
}

// A canvas root's transform is left alone. For others, outside moves must be adopted before the
// position is computed, or writing it would undo them. The transform is written only when x or y
// differs, and z is passed through.
void UiRect::Place(const Engine::Rect& parentRect) {
    if (IsCanvasRoot()) return;
    AdoptTransformMove();
    Vector2 local = PositionWithin(parentRect);
    Transform& transform = GetTransform();
    Vector3 current = transform.LocalPosition();
    if (current.x != local.x || current.y != local.y) transform.SetLocalPosition({local.x, local.y, current.z});
    lastPlaced = local;
    placed = true;
}

void UiRect::SetAnchorMin(Vector2 value) {
    AdoptTransformMove();
    anchorMin = value;
    Place();
}

void UiRect::SetAnchorMax(Vector2 value) {
    AdoptTransformMove();
    anchorMax = value;
    Place();
}

void UiRect::SetAnchors(Vector2 min, Vector2 max) {
    AdoptTransformMove();
    anchorMin = min;
    anchorMax = max;
    Place();
}

void UiRect::SetPivot(Vector2 value) {
    AdoptTransformMove();
    pivot = value;
    Place();
}

// Adopting first matters here: a pending move goes into the old offset, which is then replaced.
// Without it, Place would add that move to the new value.
void UiRect::SetOffset(Vector2 value) {
    AdoptTransformMove();
    offset = value;
    Place();
}

void UiRect::SetExtraSize(Vector2 value) {
    AdoptTransformMove();
    extraSize = value;
    Place();
}

// Solves SizeWithin for the extra size, which goes negative when the wanted size is smaller than
// the anchor box.
void UiRect::SetSize(Vector2 size) {
    Engine::Rect parent = ParentLocalRect();
    SetExtraSize(size - Times(anchorMax - anchorMin, {parent.width, parent.height}));
}

void UiRect::SetWidth(float width) { SetSize({width, Height()}); }
void UiRect::SetHeight(float height) { SetSize({Width(), height}); }

void UiRect::Stretch() {
    anchorMin = {0, 0};
    anchorMax = {1, 1};
    extraSize = {};
    offset = {};
    placed = false;  // a fresh placement: earlier moves of the transform no longer count
    Place();
}

Vector3 UiRect::WorldPosition() const { return GetTransform().Position(); }

void UiRect::SetWorldPosition(Vector3 world) {
    Transform& transform = GetTransform();
    Transform* parent = transform.Parent();
    Vector3 local = parent ? parent->InverseTransformPoint(world) : world;
    AdoptTransformMove();
    // The parent's rect is found by a walk up the tree; bars that follow units move every frame, so it is walked once.
    Engine::Rect parentRect = ParentLocalRect();
    // Where the pivot would sit with no offset; the distance from there to the target is the new
    // offset.
    Vector2 atZero = PositionWithin(parentRect) - offset;
    offset = local.XY() - atZero;
    Place(parentRect);
}

void UiRect::WorldCorners(Vector3 (&corners)[4]) const {
    Engine::Rect r = LocalRect();
    const Transform& transform = GetTransform();
    corners[0] = transform.TransformPoint({r.x, r.y, 0});
    corners[1] = transform.TransformPoint({r.x + r.width, r.y, 0});
    corners[2] = transform.TransformPoint({r.x + r.width, r.y + r.height, 0});
    corners[3] = transform.TransformPoint({r.x, r.y + r.height, 0});
}

// Goes from screen to canvas world, then through the inverse of the stored matrix, so it matches
// the last layout even if transforms have moved since.
std::optional<Vector2> UiRect::ScreenToLocal(Vector2 screen) const {
    Canvas* root = GetCanvas();
    UiMatrix inverse;
    if (!laidOut || !root || !laidOutMatrix.Inverse(inverse)) return std::nullopt;
    return inverse.Apply(root->ScreenToWorld(screen));
}

Vector2 UiRect::LocalToScreen(Vector2 local) const {
    Canvas* root = GetCanvas();
    Vector2 world = laidOutMatrix.Apply(local);
    return root ? root->WorldToScreen(world) : world;
}

bool UiRect::ContainsScreenPoint(Vector2 screen) const {
    auto local = ScreenToLocal(screen);
    return local && laidOutRect.Contains(*local);
}

// Takes the lowest and highest of all four corners, since under rotation any of them can be the
// extreme one.
Rect UiRect::ScreenBounds() const {
    const Engine::Rect& r = laidOutRect;
    Vector2 corners[4] = {LocalToScreen(r.Min()), LocalToScreen({r.x + r.width, r.y}), LocalToScreen(r.Max()),
                          LocalToScreen({r.x, r.y + r.height})};
    Vector2 low = corners[0], high = corners[0];
    for (const Vector2& c : corners) {
        low = {std::min(low.x, c.x), std::min(low.y, c.y)};
        high = {std::max(high.x, c.x), std::max(high.y, c.y)};
    }
    return {low.x, low.y, high.x - low.x, high.y - low.y};
}

void UiRect::Reflect(Fields& f) {
    f.Field("anchorMin", anchorMin);
    f.Field("anchorMax", anchorMax);
    f.Field("pivot", pivot);
    f.Field("offset", offset);
    // The key "size" holds the extra size, which equals the real size only when both anchors
    // coincide.
    f.Field("size", extraSize);
}

}  // namespace Engine
