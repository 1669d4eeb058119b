/*
 * Lets the player edit and store a name, keeping the apply button enabled only while the field has
 * text. OnCreated fills the field and connects both controls; each edit runs RefreshApply, and a
 * click runs Apply, which saves the name and hides the popup.
 */
#include "game/ui/leagues/EnterNamePopup.h"

#include <string>

#include "engine/assets/Fields.h"
#include "engine/core/Log.h"
#include "engine/ui/TextInput.h"
#include "game/core/Global.h"
#include "game/leagues/LeaguesManager.h"
#include "game/ui/common/ButtonUI.h"

namespace Tarvolin::Leagues::UI {

void EnterNamePopup::Reflect(Engine::Fields& fields) {
    fields.Field("inputField", inputField);
    fields.Field("applyButton", applyButton);
}

void EnterNamePopup::OnCreated() {
    UIScreenBase::OnCreated();
    if (!inputField || !applyButton) {
        Engine::Log::Error(ClassName, "the template has no inputField or no applyButton: no name can be entered");
        return;
    }
    inputField->SetMaxLength(LeaguesManager::MaxPlayerNameLength);
    inputField->SetTextWithoutNotify(Global::LeaguesManager().PlayerName());
    inputSubscription = inputField->Changed.Add([this](const std::string&) { RefreshApply(); });
    applySubscription = applyButton->Clicked.Add([this] { Apply(); });
    // Needed once by hand, as the initial text was set without raising Changed.
    RefreshApply();
}

void EnterNamePopup::RefreshApply() {
    if (applyButton && inputField) applyButton->SetInteractable(!inputField->GetText().empty());
}

void EnterNamePopup::Apply() {
    // Repeats the empty check because Apply is public and can be called without the button; a
    // hidden popup stores nothing more.
    if (!inputField || inputField->GetText().empty() || IsHidden()) return;
    Global::LeaguesManager().SetPlayerName(inputField->GetText());
    Hide();
}

}  // namespace Tarvolin::Leagues::UI
