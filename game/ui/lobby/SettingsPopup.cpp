#include "game/ui/lobby/SettingsPopup.h"

#include <fmt/format.h>

#include "engine/assets/Fields.h"
#include "engine/core/Entity.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/core/Configs/SoundID.h"
#include "game/core/Extensions.h"
#include "game/core/GeneralParameters.h"
#include "game/core/Global.h"
#include "game/ui/UIScreenBase.h"
#include "game/ui/lobby/HapticToggle.h"
#include "game/ui/lobby/SoundToggle.h"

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
    // The switch's own listener, added at its first frame, stores the change; this one only gives the feedback.
    auto feedback = [](bool) {
        Extensions::Play(Global::GeneralParameters().ClickHaptic());
        (void)Global::GeneralParameters().ButtonClickSound().Play();
    };
    if (soundToggle) subscriptions.push_back(soundToggle->OnStateChange.Add(feedback));
    if (vibrationToggle) subscriptions.push_back(vibrationToggle->OnStateChange.Add(feedback));
    if (versionText) versionText->SetText(fmt::format("v{}", TARVOLIN_VERSION));
}

void SettingsPopup::Close() {
    auto* window = GetEntity().FindAbove<UIScreenBase>();
    if (window && !window->IsHidden()) window->Hide();
}

}  // namespace Tarvolin::UI
