#pragma once
#include "engine/core/Subscription.h"
#include "game/ui/common/AnimatedToggle.h"

namespace Tarvolin::UI {

/// The settings switch of sound: starts at the audio manager's setting and hands every change to
/// AudioManager::SetSoundsEnabled (saved, everything muted or unmuted, the music restarted). Without a manager it
/// starts at, and stores into, the saved document's setting.
class SoundToggle final : public AnimatedToggle {
public:
    [[nodiscard]] const char* TypeName() const override { return "SoundToggle"; }

protected:
    void SubscribeOnStateChange() override;
    [[nodiscard]] bool GetInitialState() override;

private:
    Engine::Subscription stateSubscription;
};

}  // namespace Tarvolin::UI
