#pragma once
#include <span>
#include <string_view>

#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/ui/UiControl.h"

namespace Engine {

/// Which way the value grows across the slider.
enum class ESliderDirection { LeftToRight = 0, RightToLeft = 1, BottomToTop = 2, TopToBottom = 3 };
std::span<const std::string_view> EnumNames(ESliderDirection);

/// A value between a minimum and a maximum, shown by a fill rect (stretched from the start to the value) and a
/// handle rect (anchored at the value), both inside a track: the fill's parent, else the handle's, else the
/// slider's own rect. While interactive a press or a drag sets the value from the pointer's place on the track;
/// not interactable (with no transition) it is a plain display, such as a progress bar.
class Slider final : public UiControl {
public:
    /// Raised with the new value whenever it changes, except through SetValueWithoutNotify.
    Event<float> ValueChanged;

    [[nodiscard]] float MinValue() const { return minValue; }
    [[nodiscard]] float MaxValue() const { return maxValue; }
    /// The value is clamped (and rounded with whole numbers) into the new range.
    void SetRange(float minimum, float maximum);
    [[nodiscard]] bool WholeNumbers() const { return wholeNumbers; }
    void SetWholeNumbers(bool value);
    [[nodiscard]] ESliderDirection Direction() const { return direction; }
    void SetDirection(ESliderDirection newDirection);

    [[nodiscard]] float Value() const { return value; }
    void SetValue(float newValue);
    void SetValueWithoutNotify(float newValue);
    /// Where the value lies in the range, 0..1.
    [[nodiscard]] float NormalizedValue() const;
    void SetNormalizedValue(float fraction);

    void SetFillRect(UiRect* rect);
    void SetHandleRect(UiRect* rect);

    [[nodiscard]] bool AcceptsDrag() const override { return IsInteractive(); }
    void OnPointerPress(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnCreated() override;
    void Reflect(Fields& fields) override;
    const char* TypeName() const override { return "Slider"; }

private:
    void Set(float newValue, bool notify);
    [[nodiscard]] float Clamped(float v) const;
    void ShowValue();
    void FollowPointer(Vector2 screen);
    [[nodiscard]] UiRect& Track() const;

    float minValue = 0;
    float maxValue = 1;
    float value = 0;
    bool wholeNumbers = false;
    ESliderDirection direction = ESliderDirection::LeftToRight;
    Ref<UiRect> fillRect;
    Ref<UiRect> handleRect;
};

}  // namespace Engine
