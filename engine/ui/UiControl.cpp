/*
 * Tracks live controls in a global list and drives their look from a small state. The constructor
 * and destructor maintain the list, through which DisableAll finds the controls to switch off.
 * Pointer events set the pressed flag, and OnFrame works the state out again every frame, so a
 * change of interactivity made elsewhere shows without a notification. Changes to the target
 * graphic's look go through Show.
 */
#include "engine/ui/UiControl.h"

#include <algorithm>

#include "engine/assets/Fields.h"
#include "engine/core/Entity.h"
#include "engine/ui/UiGraphic.h"
#include "engine/ui/UiGroup.h"
#include "engine/ui/UiRect.h"

namespace Engine {
namespace {
std::vector<UiControl*> controls;          // every control object, in construction order
std::vector<Ref<UiControl>> switchedOff;   // what DisableAll turned off
}  // namespace

std::span<const std::string_view> EnumNames(EUiTransition) {
    static constexpr std::string_view names[] = {"None", "Tint", "Scale"};
    return names;
}

UiControl::UiControl() { controls.push_back(this); }

UiControl::~UiControl() { std::erase(controls, this); }

std::vector<UiControl*> UiControl::All() {
    std::vector<UiControl*> result;
    for (UiControl* c : controls)
        if (c->IsCreated() && !c->IsDestroying()) result.push_back(c);
    return result;
}

void UiControl::DisableAll() {
    for (UiControl* c : All())
        if (c->interactable) {
            c->interactable = false;
            // Only controls that were interactable are recorded, so one that was already off stays
            // off after RestoreAll, and a second call passes over those already taken.
            switchedOff.emplace_back(c);
        }
}

void UiControl::RestoreAll() {
    for (auto& c : switchedOff)
        if (c) c->interactable = true;
    switchedOff.clear();
}

void UiControl::Reset() { switchedOff.clear(); }

bool UiControl::IsInteractive() const {
    return interactable && IsRunning() && UiGroup::InteractableAt(GetRect());
}

void UiControl::SetTransition(EUiTransition value) {
    Show(EState::Normal);  // undo the old transition's look before the new one applies
    transition = value;
}

void UiControl::SetTargetGraphic(UiGraphic* value) {
    // Puts the old graphic back to its normal look while it is still the target; Show could not
    // reach it afterwards.
    Show(EState::Normal);
    targetGraphic = value;
}

void UiControl::SetColors(Color normal, Color pressedTint, Color disabled) {
    normalColor = normal;
    pressedColor = pressedTint;
    disabledColor = disabled;
}

void UiControl::OnPointerPress(const PointerEvent&) {
    if (!IsInteractive()) return;
    pressed = true;
    Show(EState::Pressed);
}

void UiControl::OnPointerRelease(const PointerEvent&) {
    pressed = false;
    Show(IsInteractive() ? EState::Normal : EState::Disabled);
}

void UiControl::OnCreated() {
    if (!targetGraphic && !GetRect().Graphics().empty()) targetGraphic = GetRect().Graphics().front();
}

void UiControl::OnFrame() {
    // Drops the press for good, so a control that becomes interactive again does not come back
    // looking pressed.
    if (!IsInteractive()) pressed = false;
    Show(!IsInteractive() ? EState::Disabled : pressed ? EState::Pressed : EState::Normal);
}

void UiControl::OnDeactivated() {
    pressed = false;
    Show(EState::Normal);
}

void UiControl::Show(EState state) {
    UiGraphic* target = targetGraphic.Get();
    if (transition == EUiTransition::Tint && target) {
        // Written again every frame through OnFrame, so colours changed by SetColors need no
        // refresh of their own.
        target->SetTint(state == EState::Pressed ? pressedColor : state == EState::Disabled ? disabledColor : normalColor);
    }
    if (transition == EUiTransition::Scale && target) {
        Transform& transform = target->GetTransform();
        if (state == EState::Pressed && !scaled) {
            // OnFrame shows the pressed state again each frame, and the scaled flag keeps the
            // factor from compounding. With a scale of 2 and a factor of 0.95 the target goes to
            // 1.9 once and stays there; the saved 2 is put back on leaving the state.
            scaleBeforePress = transform.LocalScale();
            transform.SetLocalScale({scaleBeforePress.x * pressedScale, scaleBeforePress.y * pressedScale, scaleBeforePress.z});
            scaled = true;
        } else if (state != EState::Pressed && scaled) {
            transform.SetLocalScale(scaleBeforePress);
            scaled = false;
        }
    }
}

void UiControl::Reflect(Fields& f) {
    f.Field("interactable", interactable);
    f.Field("transition", transition);
    f.Field("targetGraphic", targetGraphic);
    f.Field("normalColor", normalColor);
    f.Field("pressedColor", pressedColor);
    f.Field("disabledColor", disabledColor);
    f.Field("pressedScale", pressedScale, {0.1f, 2});
}

}  // namespace Engine
