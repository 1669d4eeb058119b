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

class SettingsSwitch;

/// The settings content of SettingsScreen: sound and vibration switches, the version and close buttons. Sound is
/// stored in the saved document (the audio manager will follow it); vibration is stored there too and switches the
/// device's haptics. Needs the loaded PlayerProgress for the switches to start at the stored values and keep them.
class SettingsPopup : public Engine::Component {
public:
    void OnCreated() override;
    /// "closeButtons", "soundToggle", "vibrationToggle", "versionText".
    void Reflect(Engine::Fields& fields) override;
    [[nodiscard]] const char* TypeName() const override { return "SettingsPopup"; }

private:
    void Close();

    std::vector<Engine::Ref<Engine::Button>> closeButtons;
    Engine::Ref<SettingsSwitch> soundToggle;
    Engine::Ref<SettingsSwitch> vibrationToggle;
    Engine::Ref<Engine::Text> versionText;
    std::vector<Engine::Subscription> subscriptions;
};

}  // namespace Tarvolin::UI
