#pragma once
#include <span>
#include <string_view>

#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/ui/IPointerHandler.h"
#include "engine/ui/UiComponent.h"
#include "engine/ui/UiRect.h"

namespace Engine {

/// What happens at the content's edges: nothing holds it (Unrestricted), it stretches past them and springs back
/// (Elastic), or it stops at them (Clamped).
enum class EScrollMovement { Unrestricted = 0, Elastic = 1, Clamped = 2 };
std::span<const std::string_view> EnumNames(EScrollMovement);

/// Content larger than its viewport, moved by dragging on the enabled axes. The content is a child of the viewport
/// (the viewport defaults to the scroll view's own rect, which then clips its content); it moves through its
/// offset. Released, it keeps its speed and slows down (inertia), and past an edge it springs back
/// within about the elasticity. Motion runs on real time, so a paused game still scrolls.
///
/// The normalised position is where the view is within the content per axis: x 0 at the content's left edge, 1 at
/// its right; y 0 at its bottom, 1 at its top (0 on an axis where the content fits).
///
/// The mouse wheel scrolls a view that scrolls vertically, and a wheel's sideways tilt the horizontal axis of one
/// that scrolls both ways; a view that scrolls only sideways (a carousel) lets the wheel through to the view around
/// it, since most wheels only turn up and down.
class ScrollView final : public UiComponent, public IPointerHandler {
public:
    /// Canvas units one wheel notch scrolls: about a row of a list.
    static constexpr float WheelNotch = 120;

    /// Raised with the normalised position whenever the content moves.
    Event<Vector2> ValueChanged;
    Event<> DragStarted;
    Event<> DragEnded;

    [[nodiscard]] UiRect* Content() const { return content.Get(); }
    void SetContent(UiRect* rect) { content = rect; }
    /// Null: the scroll view's own rect.
    [[nodiscard]] UiRect& Viewport() const;
    void SetViewport(UiRect* rect);
    /// Where the content shows, in the viewport's space (canvas units): the viewport's rect inside its clip, so a
    /// framed view's edges are the frame's inside. The content's edges stop at this area's.
    [[nodiscard]] Rect ViewArea() const;
    [[nodiscard]] bool Horizontal() const { return horizontal; }
    void SetHorizontal(bool value) { horizontal = value; }
    [[nodiscard]] bool Vertical() const { return vertical; }
    void SetVertical(bool value) { vertical = value; }
    [[nodiscard]] EScrollMovement Movement() const { return movement; }
    void SetMovement(EScrollMovement value) { movement = value; }
    /// Seconds an elastic spring-back takes, roughly.
    [[nodiscard]] float Elasticity() const { return elasticity; }
    void SetElasticity(float seconds) { elasticity = seconds; }
    [[nodiscard]] bool Inertia() const { return inertia; }
    void SetInertia(bool value) { inertia = value; }
    /// The share of its speed the content keeps after one second of coasting.
    [[nodiscard]] float DecelerationRate() const { return decelerationRate; }
    void SetDecelerationRate(float value) { decelerationRate = Math::Clamp01(value); }

    /// Canvas units per second.
    [[nodiscard]] Vector2 Velocity() const { return velocity; }
    void StopMovement() { velocity = {}; }
    [[nodiscard]] bool IsDragging() const { return dragging; }

    [[nodiscard]] Vector2 NormalizedPosition() const;
    /// Moves the content at once (and stops its motion); values outside 0..1 move it past the edges.
    void SetNormalizedPosition(Vector2 value);
    void SetHorizontalNormalizedPosition(float value);
    void SetVerticalNormalizedPosition(float value);
    /// Moves the content by `delta` canvas units on the enabled axes, kept within the edges unless unrestricted.
    void ScrollBy(Vector2 delta);
    /// Puts the content's offset exactly there, edges or not (its motion goes on from there).
    void SetContentPosition(Vector2 offset);

    [[nodiscard]] bool AcceptsDrag() const override;
    [[nodiscard]] bool AcceptsWheel() const override { return AcceptsDrag() && vertical; }
    void OnDragStart(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnDragEnd(const PointerEvent& event) override;
    /// Stops the content's motion and moves it by the notches, kept within the edges unless unrestricted.
    void OnWheel(const PointerEvent& event) override;
    void OnCreated() override;
    void OnFrame() override;
    void OnDeactivated() override;
    void Reflect(Fields& fields) override;
    const char* TypeName() const override { return "ScrollView"; }

private:
    struct Bounds {
        Rect view;
        Rect content;
    };
    /// The viewport's rect and the content's box in the viewport's space, with the content shifted by `shift`.
    [[nodiscard]] Bounds Measure(Vector2 shift = {}) const;
    /// How far the content shifted by `shift` must move to be within the edges (zero when it is).
    [[nodiscard]] Vector2 EdgeOffset(Vector2 shift) const;
    [[nodiscard]] Vector2 AxisMask(Vector2 v) const { return {horizontal ? v.x : 0, vertical ? v.y : 0}; }

    Ref<UiRect> content;
    Ref<UiRect> viewport;
    bool horizontal = false;
    bool vertical = true;
    EScrollMovement movement = EScrollMovement::Elastic;
    float elasticity = 0.1f;
    bool inertia = true;
    float decelerationRate = 0.135f;

    Vector2 velocity;
    bool dragging = false;
    Vector2 dragPointerStart;   // viewport space
    Vector2 dragContentStart;   // the content's offset
    Vector2 previousPosition;   // the content's offset last frame
    Vector2 lastNormalized{-1, -1};
};

}  // namespace Engine
