/*
 * Keeps a number within a range and shows it by moving the anchors of a fill and a handle. Changes
 * made by code or pointer pass through Set, which clamps, stores, redraws and then raises
 * ValueChanged. Pointer input takes the opposite path to ShowValue: FollowPointer turns a place on
 * the track into a fraction, and SetNormalizedValue turns that into a value.
 */
#include "engine/ui/Slider.h"

#include <algorithm>
#include <cmath>

#include "engine/assets/Fields.h"
#include "engine/core/Entity.h"
#include "engine/ui/UiRect.h"

namespace Engine {

std::span<const std::string_view> EnumNames(ESliderDirection) {
    static constexpr std::string_view names[] = {"LeftToRight", "RightToLeft", "BottomToTop", "TopToBottom"};
    return names;
}

float Slider::Clamped(float v) const {
    // The ends are sorted, so a range may run backwards: with a minimum of 10 and a maximum of 0,
    // values stay within 0..10 and 7.5 has a normalised value of 0.25.
    float low = std::min(minValue, maxValue), high = std::max(minValue, maxValue);
    v = Math::Clamp(v, low, high);
    return wholeNumbers ? std::round(v) : v;
}

void Slider::Set(float newValue, bool notify) {
    newValue = Clamped(newValue);
    bool changed = newValue != value;
    value = newValue;
    // Redraws even when the value is unchanged, since the range may have moved around it: a value
    // of 5 shows at 0.5 in 0..10 but at 0.25 in 0..20.
    ShowValue();
    if (changed && notify) ValueChanged.Raise(value);
}

void Slider::SetValue(float newValue) { Set(newValue, true); }
void Slider::SetValueWithoutNotify(float newValue) { Set(newValue, false); }

void Slider::SetRange(float minimum, float maximum) {
    minValue = minimum;
    maxValue = maximum;
    Set(value, true);
}

void Slider::SetWholeNumbers(bool on) {
    wholeNumbers = on;
    Set(value, true);
}

void Slider::SetDirection(ESliderDirection newDirection) {
    direction = newDirection;
    ShowValue();
}

float Slider::NormalizedValue() const {
    // An empty range reads as 0 and avoids a division by zero.
    return maxValue == minValue ? 0.f : Math::Clamp01((value - minValue) / (maxValue - minValue));
}

void Slider::SetNormalizedValue(float fraction) {
    SetValue(Math::LerpUnclamped(minValue, maxValue, Math::Clamp01(fraction)));
}

void Slider::SetFillRect(UiRect* rect) {
    fillRect = rect;
    ShowValue();
}

void Slider::SetHandleRect(UiRect* rect) {
    handleRect = rect;
    ShowValue();
}

UiRect& Slider::Track() const {
    if (UiRect* fill = fillRect.Get())
        if (UiRect* parent = fill->ParentRect()) return *parent;
    if (UiRect* handle = handleRect.Get())
        if (UiRect* parent = handle->ParentRect()) return *parent;
    return GetRect();
}

void Slider::ShowValue() {
    float n = NormalizedValue();
    bool reversed = direction == ESliderDirection::RightToLeft || direction == ESliderDirection::TopToBottom;
    int axis = direction == ESliderDirection::LeftToRight || direction == ESliderDirection::RightToLeft ? 0 : 1;
    // Replaces only the component on the slider's axis, so the anchors across it stay as they were
    // laid out.
    auto along = [axis](Vector2 v, float a) {
        if (axis == 0) v.x = a;
        else v.y = a;
        return v;
    };
    if (UiRect* fill = fillRect.Get()) {
        Vector2 min = fill->AnchorMin(), max = fill->AnchorMax();
        // At 0.25 a reversed fill spans 0.75..1 and a normal one 0..0.25.
        if (reversed) fill->SetAnchors(along(min, 1 - n), along(max, 1));
        else fill->SetAnchors(along(min, 0), along(max, n));
    }
    if (UiRect* handle = handleRect.Get()) {
        float at = reversed ? 1 - n : n;
        handle->SetAnchors(along(handle->AnchorMin(), at), along(handle->AnchorMax(), at));
    }
}

void Slider::FollowPointer(Vector2 screen) {
    UiRect& track = Track();
    auto local = track.ScreenToLocal(screen);
    if (!local) return;
    const Rect& r = track.LaidOutRect();
    bool horizontal = direction == ESliderDirection::LeftToRight || direction == ESliderDirection::RightToLeft;
    // Uses the pointer's absolute place, not its movement. On a track 200 wide, 50 from the left
    // gives 0.25, or 0.75 when the direction is right to left; beyond the ends SetNormalizedValue
    // clamps it.
    float t = horizontal ? Math::InverseLerp(r.x, r.x + r.width, local->x) : Math::InverseLerp(r.y, r.y + r.height, local->y);
    if (direction == ESliderDirection::RightToLeft || direction == ESliderDirection::TopToBottom) t = 1 - t;
    SetNormalizedValue(t);
}

void Slider::OnPointerPress(const PointerEvent& event) {
    UiControl::OnPointerPress(event);
    // The value jumps to the pointer on the press itself, before any drag threshold is crossed.
    if (IsInteractive()) FollowPointer(event.position);
}

void Slider::OnDrag(const PointerEvent& event) {
    if (IsInteractive()) FollowPointer(event.position);
}

void Slider::OnCreated() {
    UiControl::OnCreated();
    // Reflect hands out the raw fields, so a value filled in that way has not been through Clamped
    // yet. It is corrected here without raising ValueChanged.
    value = Clamped(value);
    ShowValue();
}

void Slider::Reflect(Fields& f) {
    UiControl::Reflect(f);
    f.Field("minValue", minValue);
    f.Field("maxValue", maxValue);
    f.Field("value", value);
    f.Field("wholeNumbers", wholeNumbers);
    f.Field("direction", direction);
    f.Field("fillRect", fillRect);
    f.Field("handleRect", handleRect);
}

}  // namespace Engine
