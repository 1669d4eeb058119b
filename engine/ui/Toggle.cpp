/*
 * Keeps an on/off state in step with its checkmark, its group and its listeners. Clicks and
 * setters that change the state meet in Set, which updates the toggle before telling anyone else.
 */
#include "engine/ui/Toggle.h"

#include "engine/assets/Fields.h"
#include "engine/ui/ToggleGroup.h"
#include "engine/ui/UiGraphic.h"

namespace Engine {

void Toggle::Set(bool value, bool notify) {
    if (value == on) return;
    on = value;
    ShowCheckmark();
    // The group hears only of turning on, and before ValueChanged, so listeners run after the
    // group has reacted.
    if (on)
        if (ToggleGroup* g = group.Get()) g->TurnedOn(*this);
    if (notify) ValueChanged.Raise(on);
}

void Toggle::SetIsOn(bool value) { Set(value, true); }
void Toggle::SetIsOnWithoutNotify(bool value) { Set(value, false); }

void Toggle::SetGroup(ToggleGroup* value) {
    if (group == value) return;
    if (ToggleGroup* old = group.Get()) old->Leave(*this);
    group = value;
    // A toggle not yet created joins later, in OnCreated.
    if (value && IsCreated()) value->Join(*this);
}

void Toggle::SetCheckmark(UiGraphic* value) {
    checkmark = value;
    ShowCheckmark();
}

void Toggle::ShowCheckmark() const {
    if (UiGraphic* mark = checkmark.Get()) mark->SetEnabled(on);
}

bool Toggle::Switch() {
    if (!IsInteractive()) return false;
    ToggleGroup* g = group.Get();
    // A click on a toggle its group keeps on changes nothing, yet the bindings below still run.
    bool keptOn = on && g && !g->AllowSwitchOff();
    if (!keptOn) SetIsOn(!on);
    for (const UiBinding& binding : onClick) binding.Invoke(*this);
    return true;
}

void Toggle::OnPointerClick(const PointerEvent&) { Switch(); }

void Toggle::OnCreated() {
    UiControl::OnCreated();
    ShowCheckmark();
    if (ToggleGroup* g = group.Get()) g->Join(*this);
}

void Toggle::OnDestroyed() {
    if (ToggleGroup* g = group.Get()) g->Leave(*this);
}

void Toggle::Reflect(Fields& f) {
    UiControl::Reflect(f);
    f.Field("isOn", on);
    f.Field("group", group);
    f.Field("checkmark", checkmark);
    f.Field("onClick", onClick);
}

}  // namespace Engine
