/*
 * Connects the settings controls to the places that keep their values and shows the current
 * choices. OnCreated does the wiring once: the sound and vibration switches get only click
 * feedback here, the motion and full-screen switches read from and write to ComfortSettings, and
 * the two buttons step through its lists. The popup holds no setting itself: after each step
 * ShowChoices reads the value back from ComfortSettings.
 */
#include "game/ui/lobby/SettingsPopup.h"

#include <fmt/format.h>

#include <algorithm>
#include <string>

#include "engine/assets/Fields.h"
#include "engine/core/Entity.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/core/Configs/SoundID.h"
#include "game/core/Extensions.h"
#include "game/core/GeneralParameters.h"
#include "game/core/Global.h"
#include "game/core/ComfortSettings.h"
#include "game/progress/PlayerProgress.h"
#include "game/ui/UIScreenBase.h"
#include "game/ui/lobby/HapticToggle.h"
#include "game/ui/lobby/SettingsSwitch.h"
#include "game/ui/lobby/SoundToggle.h"

namespace Tarvolin::UI {

void SettingsPopup::Reflect(Engine::Fields& fields) {
    fields.Field("closeButtons", closeButtons);
    fields.Field("soundToggle", soundToggle);
    fields.Field("vibrationToggle", vibrationToggle);
    fields.Field("versionText", versionText);
    fields.Field("languageButton", languageButton);
    fields.Field("languageText", languageText);
    fields.Field("textSizeButton", textSizeButton);
    fields.Field("textSizeText", textSizeText);
    fields.Field("reducedMotionToggle", reducedMotionToggle);
    fields.Field("fullScreenToggle", fullScreenToggle);
}

void SettingsPopup::OnCreated() {
    for (const Engine::Ref<Engine::Button>& button : closeButtons)
        if (button) subscriptions.push_back(button->Clicked.Add([this] { Close(); }));
    // The switch's own listener, added at its first frame, stores the change; this one only gives the feedback.
    auto feedback = [](bool) {
        Extensions::Play(Global::GeneralParameters().ClickHaptic());
        (void)Global::GeneralParameters().ButtonClickSound().Play();
    };
    if (soundToggle) subscriptions.push_back(soundToggle->OnStateChange.Add(feedback));
    if (vibrationToggle) subscriptions.push_back(vibrationToggle->OnStateChange.Add(feedback));
    if (versionText) versionText->SetText(fmt::format("v{}", TARVOLIN_VERSION));
    if (languageButton) subscriptions.push_back(languageButton->Clicked.Add([this] { NextLanguage(); }));
    if (textSizeButton) subscriptions.push_back(textSizeButton->Clicked.Add([this] { NextTextSize(); }));
    if (reducedMotionToggle) {
        // Given here because the switch takes its initial state at its first frame; set later, it
        // would be ignored.
        reducedMotionToggle->SetInitialState(ComfortSettings::IsMotionReduced());
        subscriptions.push_back(reducedMotionToggle->OnStateChange.Add([](bool on) { ComfortSettings::SetMotionReduced(on); }));
    }
    if (fullScreenToggle) {
        fullScreenToggle->SetInitialState(ComfortSettings::IsFullScreen());
        subscriptions.push_back(fullScreenToggle->OnStateChange.Add([](bool on) { ComfortSettings::SetFullScreen(on); }));
    }
    ShowChoices();
}

// Steps one choice on and wraps: from the last of three languages the next is the first.
void SettingsPopup::NextLanguage() {
    // Taken by reference, so the iterators below all belong to the one list.
    const auto& languages = ComfortSettings::Languages;
    auto current = std::ranges::find(languages, ComfortSettings::Language());
    // A language from the system or --lang that is not offered starts the cycle at the first choice.
    auto next = current == languages.end() || current + 1 == languages.end() ? languages.begin() : current + 1;
    ComfortSettings::SetLanguage(*next);
    // Comes after SetLanguage, because the labels are built from the language then in effect.
    ShowChoices();
}

// A size that matches no entry exactly goes to the first one, as does the last entry.
void SettingsPopup::NextTextSize() {
    const auto& sizes = ComfortSettings::TextSizes;
    auto current = std::ranges::find(sizes, ComfortSettings::TextSize());
    auto next = current == sizes.end() || current + 1 == sizes.end() ? sizes.begin() : current + 1;
    ComfortSettings::SetTextSize(*next);
    ShowChoices();
}

// For the language "en" the key is lobby.settings_language_en, so each language offered needs a
// text under its own key.
void SettingsPopup::ShowChoices() {
    // Each language is named in its own words, so a player who cannot read the current one still finds theirs.
    if (languageText) languageText->SetKey(fmt::format("lobby.settings_language_{}", ComfortSettings::Language()));
    // The size is shown as a whole number: int() drops any fraction.
    if (textSizeText)
        textSizeText->SetFormat("lobby.settings_text_size_value", {std::to_string(int(ComfortSettings::TextSize()))});
}

// Several close buttons can lead here; a window already hidden is not hidden a second time, and
// without a window above nothing happens.
void SettingsPopup::Close() {
    auto* window = GetEntity().FindAbove<UIScreenBase>();
    if (window && !window->IsHidden()) window->Hide();
}

}  // namespace Tarvolin::UI
