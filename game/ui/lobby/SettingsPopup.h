#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace Engine {
class Button;
class Fields;
class Text;
}  // namespace Engine

namespace Tarvolin::UI {

class HapticToggle;
class SoundToggle;

/// The settings content of SettingsScreen: sound and vibration switches, the version and close buttons. The switches
/// keep their settings themselves (SoundToggle, HapticToggle); every change also clicks and vibrates like a button.
class SettingsPopup : public Engine::Component {
public:
    void OnCreated() override;
    /// "closeButtons", "soundToggle", "vibrationToggle", "versionText".
    void Reflect(Engine::Fields& fields) override;
    [[nodiscard]] const char* TypeName() const override { return "SettingsPopup"; }

private:
    void Close();

    std::vector<Engine::Ref<Engine::Button>> closeButtons;
    Engine::Ref<SoundToggle> soundToggle;
    Engine::Ref<HapticToggle> vibrationToggle;
    Engine::Ref<Engine::Text> versionText;
    std::vector<Engine::Subscription> subscriptions;
};

}  // namespace Tarvolin::UI
