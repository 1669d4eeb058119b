/*
 * Moves a content rect inside a viewport by drag, wheel, code or its own momentum. Measure brings
 * the content's box into the viewport's space, and EdgeOffset derives from it the correction that
 * brings the content back within the edges. Drags, the wheel and OnFrame work out a target offset
 * and pass it to SetContentPosition, which applies it and raises ValueChanged. While a drag lasts,
 * OnFrame only measures velocity; after it ends, OnFrame spends that velocity on coasting or
 * springing back.
 */
#include "engine/ui/ScrollView.h"

#include <algorithm>
#include <cmath>

#include "engine/assets/Fields.h"
#include "engine/core/Entity.h"
#include "engine/time/Time.h"
#include "engine/ui/Spring.h"
#include "engine/ui/UiClip.h"
#include "engine/ui/UiRect.h"

namespace Engine {
namespace {
float& ScrollAxis(Vector2& v, int axis) { return axis == 0 ? v.x : v.y; }
float ScrollAxis(const Vector2& v, int axis) { return axis == 0 ? v.x : v.y; }
float Min(const Rect& r, int axis) { return axis == 0 ? r.x : r.y; }
float Extent(const Rect& r, int axis) { return axis == 0 ? r.width : r.height; }

/// How far content pulled `overStretch` past an edge shows: less and less the further it is pulled.
float RubberDelta(float overStretch, float viewSize) {
    if (viewSize <= 0) return 0;
    float sign = overStretch < 0 ? -1.f : 1.f;
    // Grows towards viewSize without reaching it. For a view of 100, a pull of 100 shows as about
    // 35 and a pull of 200 as about 52.
    return (1 - 1 / (std::fabs(overStretch) * 0.55f / viewSize + 1)) * viewSize * sign;
}

}  // namespace

std::span<const std::string_view> EnumNames(EScrollMovement) {
    static constexpr std::string_view names[] = {"Unrestricted", "Elastic", "Clamped"};
    return names;
}

UiRect& ScrollView::Viewport() const {
    UiRect* own = viewport.Get();
    return own ? *own : GetRect();
}

void ScrollView::SetViewport(UiRect* rect) { viewport = rect; }

Rect ScrollView::ViewArea() const {
    const UiRect& view = Viewport();
    const UiClip* clip = view.Clip();
    return clip && clip->Enabled() ? clip->Inside(view.LocalRect()) : view.LocalRect();
}

// Takes the smallest upright box around the four corners, so rotated or scaled content is measured
// by what it covers in the viewport. `shift` lets callers test a move before making it. Without
// content the content box stays empty.
ScrollView::Bounds ScrollView::Measure(Vector2 shift) const {
    UiRect& view = Viewport();
    Bounds bounds{ViewArea(), {}};
    UiRect* c = content.Get();
    if (!c) return bounds;
    Vector3 corners[4];
    c->WorldCorners(corners);
    const Transform& viewTransform = view.GetTransform();
    Vector2 low{1e30f, 1e30f}, high{-1e30f, -1e30f};
    for (const Vector3& corner : corners) {
        Vector2 p = viewTransform.InverseTransformPoint(corner).XY();
        low = {std::min(low.x, p.x), std::min(low.y, p.y)};
        high = {std::max(high.x, p.x), std::max(high.y, p.y)};
    }
    bounds.content = {low.x + shift.x, low.y + shift.y, high.x - low.x, high.y - low.y};
    return bounds;
}

// The result is meant to be added to the content's offset. With a view of 0..100 and content at
// 10..310, the low edge shows a gap of 10 and the result is -10. A disabled axis stays at 0.
Vector2 ScrollView::EdgeOffset(Vector2 shift) const {
    UiRect* c = content.Get();
    if (!c) return {};
    Bounds b = Measure(shift);
    Vector2 offset;
    for (int axis = 0; axis < 2; ++axis) {
        if (!(axis == 0 ? horizontal : vertical)) continue;
        float low = Min(b.content, axis), high = low + Extent(b.content, axis);
        float viewLow = Min(b.view, axis), viewHigh = viewLow + Extent(b.view, axis);
        // Content smaller than the view is held as if it were the view's size, around its pivot.
        float excess = (viewHigh - viewLow) - (high - low);
        // With a view of 100, content of 60 and a pivot of 1, the excess of 40 all goes below the
        // content, so its high edge is held at the view's high edge. A pivot of 0.5 centres it.
        if (excess > 0) {
            float pivot = ScrollAxis(c->Pivot(), axis);
            low -= excess * pivot;
            high += excess * (1 - pivot);
        }
        if (low > viewLow) ScrollAxis(offset, axis) = viewLow - low;
        else if (high < viewHigh) ScrollAxis(offset, axis) = viewHigh - high;
    }
    return offset;
}

void ScrollView::SetContentPosition(Vector2 offset) {
    UiRect* c = content.Get();
    if (!c) return;
    if (c->Offset() != offset) c->SetOffset(offset);
    // The event follows the normalised position, not the offset. Because lastNormalized starts at
    // -1, -1, the first call normally raises it even when the content stays put.
    Vector2 normalized = NormalizedPosition();
    if (normalized != lastNormalized) {
        lastNormalized = normalized;
        ValueChanged.Raise(normalized);
    }
}

Vector2 ScrollView::NormalizedPosition() const {
    Bounds b = Measure();
    Vector2 result;
    for (int axis = 0; axis < 2; ++axis) {
        float hidden = Extent(b.content, axis) - Extent(b.view, axis);
        // A view of 0..100 over content at -50..250 hides 200, which gives 50 / 200 = 0.25.
        // Nothing is clamped, so content stretched past an edge reads below 0 or above 1.
        if (hidden > 0) ScrollAxis(result, axis) = (Min(b.view, axis) - Min(b.content, axis)) / hidden;
    }
    return result;
}

void ScrollView::SetNormalizedPosition(Vector2 value) {
    UiRect* c = content.Get();
    if (!c) return;
    Bounds b = Measure();
    Vector2 position = c->Offset();
    for (int axis = 0; axis < 2; ++axis) {
        float hidden = Extent(b.content, axis) - Extent(b.view, axis);
        if (hidden <= 0) continue;
        // The reverse of NormalizedPosition: with 200 hidden and a view starting at 0, a value of
        // 0.25 wants the content's low edge at -50. The offset then moves by the difference from
        // where that edge is now.
        float wantedLow = Min(b.view, axis) - ScrollAxis(value, axis) * hidden;
        ScrollAxis(position, axis) += wantedLow - Min(b.content, axis);
    }
    StopMovement();
    SetContentPosition(position);
}

void ScrollView::SetHorizontalNormalizedPosition(float value) { SetNormalizedPosition({value, NormalizedPosition().y}); }
void ScrollView::SetVerticalNormalizedPosition(float value) { SetNormalizedPosition({NormalizedPosition().x, value}); }

void ScrollView::ScrollBy(Vector2 delta) {
    UiRect* c = content.Get();
    if (!c) return;
    Vector2 current = c->Offset();
    Vector2 target = current + AxisMask(delta);
    // EdgeOffset measures the content where it stands, so it is given the planned move rather than
    // the target. A move of 30 with only 10 left before the edge is corrected by -20.
    if (movement != EScrollMovement::Unrestricted) target += EdgeOffset(target - current);
    SetContentPosition(target);
}

// While this is false the router's search goes on to the ancestors, so an outer scroll view can
// take the drag.
bool ScrollView::AcceptsDrag() const { return IsRunning() && content && (horizontal || vertical); }

void ScrollView::OnDragStart(const PointerEvent& event) {
    // Starts from the press point, not the current one, so the distance used up by the drag
    // threshold is made good by the first OnDrag.
    auto pointer = Viewport().ScreenToLocal(event.pressPosition);
    if (!pointer || !content) return;
    dragging = true;
    dragPointerStart = *pointer;
    dragContentStart = content->Offset();
    velocity = {};
    DragStarted.Raise();
}

void ScrollView::OnDrag(const PointerEvent& event) {
    UiRect* c = content.Get();
    auto pointer = Viewport().ScreenToLocal(event.position);
    if (!dragging || !c || !pointer) return;
    Vector2 current = c->Offset();
    // Computed from the start of the drag each time, not added to the current offset, so the
    // content meets the finger again after being held back at an edge.
    Vector2 target = dragContentStart + AxisMask(*pointer - dragPointerStart);
    if (movement != EScrollMovement::Unrestricted) {
        Vector2 offset = EdgeOffset(target - current);
        // Adding the offset puts the content exactly on the edge. Elastic movement then subtracts
        // the damped share, which has the same sign, and so leaves the content that far past it.
        target += offset;
        if (movement == EScrollMovement::Elastic) {
            Rect view = ViewArea();
            if (offset.x != 0) target.x -= RubberDelta(offset.x, view.width);
            if (offset.y != 0) target.y -= RubberDelta(offset.y, view.height);
        }
    }
    SetContentPosition(target);
}

void ScrollView::OnDragEnd(const PointerEvent&) {
    if (!dragging) return;
    dragging = false;
    DragEnded.Raise();
}

void ScrollView::OnWheel(const PointerEvent& event) {
    if (dragging) return;  // the finger holds the content
    StopMovement();
    // Turning the wheel up brings what is above into view: the content moves down.
    ScrollBy(event.wheel * -WheelNotch);
}

void ScrollView::OnCreated() {
    UiRect& view = Viewport();
    // A viewport that already has a clip keeps it, even a disabled one.
    if (!view.Clip()) view.GetEntity().Add<UiClip>();
    if (UiRect* c = content.Get()) previousPosition = c->Offset();
}

void ScrollView::OnFrame() {
    UiRect* c = content.Get();
    float dt = Time::UnscaledDeltaTime();
    if (!c || dt <= 0) return;
    Vector2 position = c->Offset();
    if (dragging) {
        // Measured whether or not it coasts afterwards: a carousel reads the release speed.
        Vector2 now = (position - previousPosition) / dt;
        // Blends towards the newest speed, by a fifth in a frame of 0.02 s, so one uneven frame
        // does not decide the release speed.
        velocity = Math::Lerp(velocity, now, dt * 10);
    } else {
        Vector2 offset = movement == EScrollMovement::Unrestricted ? Vector2{} : EdgeOffset({});
        if (offset != Vector2{} || velocity != Vector2{}) {
            for (int axis = 0; axis < 2; ++axis) {
                float& speed = ScrollAxis(velocity, axis);
                float& at = ScrollAxis(position, axis);
                float over = ScrollAxis(offset, axis);
                if (!(axis == 0 ? horizontal : vertical)) {
                    speed = 0;
                } else if (movement == EScrollMovement::Elastic && over != 0) {
                    if (std::fabs(over) < 0.5f && std::fabs(speed) < 1) {
                        at += over;  // close enough: land exactly on the edge
                        speed = 0;
                    } else {
                        // This branch comes before the inertia test, so content past an edge
                        // springs back even with inertia off.
                        at = Spring::SmoothDamp(at, at + over, speed, elasticity, dt);
                    }
                } else if (inertia) {
                    // Raising the rate to dt makes the slowdown independent of frame rate: at
                    // 0.135, a speed of 1000 is 135 after one second however many frames it took.
                    // The cut-off below 1 ends a decay that would otherwise never reach zero.
                    speed *= std::pow(decelerationRate, dt);
                    if (std::fabs(speed) < 1) speed = 0;
                    at += speed * dt;
                } else {
                    speed = 0;
                }
            }
            if (movement == EScrollMovement::Clamped) {
                // `position` has not been applied yet, so its distance from the current offset is
                // passed as the shift.
                Vector2 correction = EdgeOffset(position - c->Offset());
                position += correction;
                if (correction.x != 0) velocity.x = 0;  // stopped by the edge
                if (correction.y != 0) velocity.y = 0;
            }
            SetContentPosition(position);
        }
    }
    // Read back from the content because a ValueChanged handler may have moved it. It is updated
    // outside drags too, so a new drag measures its speed from the previous frame.
    previousPosition = c->Offset();
}

void ScrollView::OnDeactivated() {
    // With this cleared, any OnDrag or OnDragEnd that still arrives for the interrupted drag is
    // ignored.
    dragging = false;
    velocity = {};
}

void ScrollView::Reflect(Fields& f) {
    f.Field("content", content);
    f.Field("viewport", viewport);
    f.Field("horizontal", horizontal);
    f.Field("vertical", vertical);
    f.Field("movement", movement);
    f.Field("elasticity", elasticity, {0, 10});
    f.Field("inertia", inertia);
    f.Field("decelerationRate", decelerationRate, {0, 1});
}

}  // namespace Engine
