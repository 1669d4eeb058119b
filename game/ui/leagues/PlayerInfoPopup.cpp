/*
 * Shows the player's name, match statistics and a choice of avatars. OnCreated wires the buttons,
 * fills the texts and spawns one entry per offered avatar. Clicking an entry only changes
 * selectedIndex through Select; the league's avatar is not set until Apply. The name is edited in
 * a separate popup and comes back through PlayerNameChanged.
 */
#include "game/ui/leagues/PlayerInfoPopup.h"

#include <fmt/format.h>

#include "engine/assets/Fields.h"
#include "engine/assets/Template.h"
#include "engine/assets/Templates.h"
#include "engine/core/Entity.h"
#include "engine/core/Log.h"
#include "engine/platform/Localization.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiRect.h"
#include "game/core/Global.h"
#include "game/leagues/LeaguesManager.h"
#include "game/leagues/LeaguesParameters.h"
#include "game/progress/PlayerProgress.h"
#include "game/ui/UIController.h"
#include "game/ui/common/ButtonUI.h"
#include "game/ui/leagues/AvatarContentUI.h"
#include "game/ui/leagues/EnterNamePopup.h"

namespace Tarvolin::Leagues::UI {

void PlayerInfoPopup::Reflect(Engine::Fields& fields) {
    fields.Field("playerNameText", playerNameText);
    fields.Field("editNameButton", editNameButton);
    fields.Field("applyButton", applyButton);
    fields.Field("avatarContentTemplate", avatarContentTemplate);
    fields.Field("avatarsRoot", avatarsRoot);
    fields.Field("closeButtons", closeButtons);
    fields.Field("winsText", winsText);
    fields.Field("defeatsText", defeatsText);
    fields.Field("winsSlider", winsSlider);
    fields.Field("defeatsFill", defeatsFill);
}

// Share of wins between 0 and 1: 3 wins and 1 defeat give 0.75. The early returns cover counts of
// zero or less, so no matches at all give 0 and the division never has a zero divisor. Adding as
// doubles keeps large counts from overflowing int.
float PlayerInfoPopup::WinsShare(int wins, int defeats) {
    if (wins <= 0) return 0;
    if (defeats <= 0) return 1;
    return float(double(wins) / (double(wins) + double(defeats)));
}

void PlayerInfoPopup::OnCreated() {
    UIScreenBase::OnCreated();
    LeaguesManager& leagues = Global::LeaguesManager();
    for (const Engine::Ref<Engine::Button>& button : closeButtons)
        if (button) subscriptions.push_back(button->Clicked.Add([this] {
            // A second click on a close button, after hiding has begun, is ignored.
            if (!IsHidden()) Hide();
        }));
    if (editNameButton)
        subscriptions.push_back(editNameButton->Clicked.Add([] {
            if (Tarvolin::UI::UIController* ui = Global::UIController()) (void)ui->ShowPopup<EnterNamePopup>();
        }));
    if (applyButton) {
        // Nothing differs from the stored avatar yet; Select enables the button once another one
        // is chosen.
        applyButton->SetInteractable(false);
        subscriptions.push_back(applyButton->Clicked.Add([this] { Apply(); }));
    }
    ShowName(leagues.PlayerName());
    subscriptions.push_back(leagues.PlayerNameChanged.Add([this](const std::string& name) { ShowName(name); }));
    ShowStatistics();
    SpawnAvatars();
}

void PlayerInfoPopup::ShowName(const std::string& name) {
    if (playerNameText) playerNameText->SetText(name);
}

void PlayerInfoPopup::ShowStatistics() {
    const Progress::PlayerProgress& progress = Progress::PlayerProgress::Instance();
    int wins = progress.WinsCount();
    int defeats = progress.DefeatsCount();
    if (winsText) winsText->SetText(Engine::Localization::Format("league.player.wins", {std::to_string(wins)}));
    if (defeatsText)
        defeatsText->SetText(Engine::Localization::Format("league.player.defeats", {std::to_string(defeats)}));
    if (winsSlider) winsSlider->SetNormalizedValue(WinsShare(wins, defeats));
    // With no matches the share is 0, the same as with defeats only, so the fill is hidden to
    // avoid showing an empty record as all defeats.
    if (defeatsFill) defeatsFill->Activate(wins > 0 || defeats > 0);
}

void PlayerInfoPopup::SpawnAvatars() {
    // Set before the early return below, so selectedIndex holds the current avatar even when no
    // entries are spawned.
    selectedIndex = Global::LeaguesManager().PlayerAvatarIndex();
    std::shared_ptr<Engine::Template> entry = avatarContentTemplate.Get();
    if (!entry || !avatarsRoot) {
        Engine::Log::Error(ClassName, fmt::format("no avatar template ('{}') or no avatarsRoot: no avatar can be "
                                                  "chosen",
                                                  avatarContentTemplate.Path()));
        return;
    }
    // The real indexes of the avatars on offer: an avatar marked for the tutorial bot may stand anywhere in the
    // list, so counting positions would show and store the wrong pictures.
    for (int index : Global::LeaguesParameters().OfferedAvatarIndexes()) {
        Engine::Entity& copy = Engine::Templates::Copy(*entry, &avatarsRoot->GetTransform());
        auto* avatar = copy.Find<AvatarContentUI>();
        if (!avatar) {
            Engine::Log::Error(ClassName, fmt::format("avatar template '{}' has no AvatarContentUI",
                                                      avatarContentTemplate.Path()));
            Engine::Destroy(&copy);
            // Stops altogether instead of trying the next index, since each copy comes from the
            // same template and would lack the component too.
            return;
        }
        avatar->SetAvatar(index);
        avatar->SetSelected(index == selectedIndex);
        // The entry reports an avatar index, not its position in the list, which is what Select
        // compares and Apply stores.
        subscriptions.push_back(avatar->Clicked.Add([this](int chosen) { Select(chosen); }));
        spawnedAvatars.emplace_back(avatar);
    }
}

void PlayerInfoPopup::Select(int index) {
    selectedIndex = index;
    for (const Engine::Ref<AvatarContentUI>& avatar : spawnedAvatars)
        if (avatar) avatar->SetSelected(avatar->Index() == selectedIndex);
    // Going back to the avatar in use disables the button again: with 4 stored, choosing 7 enables
    // it and choosing 4 turns it off.
    if (applyButton) applyButton->SetInteractable(selectedIndex != Global::LeaguesManager().PlayerAvatarIndex());
}

void PlayerInfoPopup::Apply() {
    // Keeps a click that arrives after the popup was hidden from setting the avatar again.
    if (IsHidden()) return;
    Global::LeaguesManager().SetAvatar(selectedIndex);
    if (applyButton) applyButton->SetInteractable(false);
    Hide();
}

}  // namespace Tarvolin::Leagues::UI
