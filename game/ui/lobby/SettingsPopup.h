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
class SettingsSwitch;
class SoundToggle;

/// The settings content of SettingsScreen: sound and vibration switches, the version and close buttons. The switches
/// keep their settings themselves (SoundToggle, HapticToggle); every change also clicks and vibrates like a button.
/// The comfort settings (ComfortSettings: kept as preferences, not in the document) sit below them: the language
/// and text size buttons step through their choices, the reduced motion and full screen switches; each applies at
/// once.
class SettingsPopup : public Engine::Component {
public:
    void OnCreated() override;
    /// "closeButtons", "soundToggle", "vibrationToggle", "versionText", "languageButton", "languageText",
    /// "textSizeButton", "textSizeText", "reducedMotionToggle", "fullScreenToggle".
    void Reflect(Engine::Fields& fields) override;
    [[nodiscard]] const char* TypeName() const override { return "SettingsPopup"; }

private:
    void Close();
    void NextLanguage();
    void NextTextSize();
    /// The language and text size buttons show the current choices.
    void ShowChoices();

    std::vector<Engine::Ref<Engine::Button>> closeButtons;
    Engine::Ref<SoundToggle> soundToggle;
    Engine::Ref<HapticToggle> vibrationToggle;
    Engine::Ref<Engine::Text> versionText;
    Engine::Ref<Engine::Button> languageButton;
    Engine::Ref<Engine::Text> languageText;
    Engine::Ref<Engine::Button> textSizeButton;
    Engine::Ref<Engine::Text> textSizeText;
    Engine::Ref<SettingsSwitch> reducedMotionToggle;
    Engine::Ref<SettingsSwitch> fullScreenToggle;
    std::vector<Engine::Subscription> subscriptions;
};

}  // namespace Tarvolin::UI
