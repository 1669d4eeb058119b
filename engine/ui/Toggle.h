#pragma once
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/ui/UiBinding.h"
#include "engine/ui/UiControl.h"

namespace Engine {

class ToggleGroup;

/// An on/off control: a click switches it (inside a group, see ToggleGroup). Its checkmark graphic is shown only
/// while it is on.
class Toggle final : public UiControl {
public:
    /// Raised with the new value whenever it changes, except through SetIsOnWithoutNotify.
    Event<bool> ValueChanged;

    [[nodiscard]] bool IsOn() const { return on; }
    /// Turning on turns the group's others off; code may turn any toggle off.
    void SetIsOn(bool value);
    void SetIsOnWithoutNotify(bool value);
    /// Joins a group at run time (null leaves the current one); joining while on turns the group's others off.
    void SetGroup(ToggleGroup* value);
    [[nodiscard]] ToggleGroup* Group() const { return group.Get(); }
    [[nodiscard]] UiGraphic* Checkmark() const { return checkmark.Get(); }
    void SetCheckmark(UiGraphic* value);
    /// Authored as "onClick", like a button's; called on every click, after the value changed.
    [[nodiscard]] std::vector<UiBinding>& OnClickBindings() { return onClick; }

    /// What a click does: switches the toggle (unless the group keeps it on) and calls the bindings; nothing (and
    /// false) unless interactive.
    bool Switch();

    void OnPointerClick(const PointerEvent& event) override;
    void OnCreated() override;
    void OnDestroyed() override;
    void Reflect(Fields& fields) override;
    const char* TypeName() const override { return "Toggle"; }

private:
    friend class ToggleGroup;
    void Set(bool value, bool notify);
    void ShowCheckmark() const;

    bool on = false;
    Ref<ToggleGroup> group;
    Ref<UiGraphic> checkmark;
    std::vector<UiBinding> onClick;
};

}  // namespace Engine
