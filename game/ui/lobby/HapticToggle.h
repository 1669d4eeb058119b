#pragma once
#include "engine/core/Subscription.h"
#include "game/ui/common/AnimatedToggle.h"

namespace Tarvolin::UI {

/// The settings switch of vibration: starts at the saved setting and stores every change
/// (PlayerProgress::SetVibrationEnabled, which also switches Engine::Haptics). Off, and inert, without a loaded
/// saved document.
class HapticToggle final : public AnimatedToggle {
public:
    [[nodiscard]] const char* TypeName() const override { return "HapticToggle"; }

protected:
    void SubscribeOnStateChange() override;
    [[nodiscard]] bool GetInitialState() override;

private:
    Engine::Subscription stateSubscription;
};

}  // namespace Tarvolin::UI
