#include "game/ui/lobby/SettingsPopup.h"

#include <fmt/format.h>

#include "engine/assets/Fields.h"
#include "engine/core/Entity.h"
#include "engine/platform/Haptics.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/progress/PlayerProgress.h"
#include "game/ui/UIScreenBase.h"
#include "game/ui/lobby/SettingsSwitch.h"

namespace Tarvolin::UI {

void SettingsPopup::Reflect(Engine::Fields& fields) {
    fields.Field("closeButtons", closeButtons);
    fields.Field("soundToggle", soundToggle);
    fields.Field("vibrationToggle", vibrationToggle);
    fields.Field("versionText", versionText);
}

void SettingsPopup::OnCreated() {
    for (const Engine::Ref<Engine::Button>& button : closeButtons)
        if (button) subscriptions.push_back(button->Clicked.Add([this] { Close(); }));
    bool loaded = Progress::PlayerProgress::HasInstance();
    if (soundToggle) {
        soundToggle->SetInitialState(loaded && Progress::PlayerProgress::Instance().IsSoundsEnabled());
        subscriptions.push_back(soundToggle->OnStateChange.Add([](bool on) {
            if (Progress::PlayerProgress::HasInstance()) Progress::PlayerProgress::Instance().SetSoundEnabled(on);
            // The button click sound joins the feedback here once the game has its sound bank.
            Engine::Haptics::Play(Engine::EHapticPreset::Selection);
        }));
    }
    if (vibrationToggle) {
        vibrationToggle->SetInitialState(loaded && Progress::PlayerProgress::Instance().IsVibrationEnabled());
        subscriptions.push_back(vibrationToggle->OnStateChange.Add([](bool on) {
            if (Progress::PlayerProgress::HasInstance()) Progress::PlayerProgress::Instance().SetVibrationEnabled(on);
            Engine::Haptics::Play(Engine::EHapticPreset::Selection);
        }));
    }
    if (versionText) versionText->SetText(fmt::format("v{}", TARVOLIN_VERSION));
}

void SettingsPopup::Close() {
    auto* window = GetEntity().FindAbove<UIScreenBase>();
    if (window && !window->IsHidden()) window->Hide();
}

}  // namespace Tarvolin::UI
