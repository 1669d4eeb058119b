#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace Engine {

class Toggle;

/// Makes its toggles exclusive: turning one on turns the others off. Without switching off allowed, a click on
/// the toggle that is on leaves it on, and the first toggle is turned on before the first frame when none is.
class ToggleGroup final : public Component {
public:
    [[nodiscard]] bool AllowSwitchOff() const { return allowSwitchOff; }
    void SetAllowSwitchOff(bool value) { allowSwitchOff = value; }

    /// The toggles in the group, in joining order (non-owning).
    [[nodiscard]] std::vector<Toggle*> Toggles() const;
    [[nodiscard]] std::vector<Toggle*> ActiveToggles() const;
    [[nodiscard]] bool AnyOn() const { return !ActiveToggles().empty(); }
    /// Turns every toggle off (whether or not switching off is allowed), notifying each that changes.
    void SetAllOff();

    void OnFirstFrame() override;
    void Reflect(Fields& fields) override;
    const char* TypeName() const override { return "ToggleGroup"; }

private:
    friend class Toggle;
    void Join(Toggle& toggle);
    void Leave(Toggle& toggle);
    /// `toggle` was turned on: the others go off.
    void TurnedOn(Toggle& toggle);

    bool allowSwitchOff = false;
    std::vector<Ref<Toggle>> members;
};

}  // namespace Engine
