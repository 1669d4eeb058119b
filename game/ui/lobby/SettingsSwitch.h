#pragma once
#include "game/ui/common/AnimatedToggle.h"

namespace Tarvolin::UI {

/// A settings switch whose setting its owner keeps (reduced motion, full screen): it starts at the state its owner gives it before its first frame; the
/// owner listens to OnStateChange.
class SettingsSwitch final : public AnimatedToggle {
public:
    /// Takes effect at the first frame; later calls are ignored (use ChangeState).
    void SetInitialState(bool value) { initialState = value; }
    [[nodiscard]] const char* TypeName() const override { return "SettingsSwitch"; }

protected:
    void SubscribeOnStateChange() override {}
    [[nodiscard]] bool GetInitialState() override { return initialState; }

private:
    bool initialState = false;
};

}  // namespace Tarvolin::UI
