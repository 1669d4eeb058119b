/*
 * Shows the player's name and avatar and keeps them current through LeaguesManager's change
 * events. OnCreated fills both once and then subscribes, so later changes pass through the same
 * ShowName and ShowAvatar.
 */
#include "game/ui/leagues/PlayerInfoIndicatorUI.h"

#include <string>

#include "engine/assets/Fields.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/Global.h"
#include "game/leagues/LeaguesManager.h"
#include "game/progress/PlayerProgress.h"
#include "game/ui/UIController.h"
#include "game/ui/leagues/PlayerInfoPopup.h"

namespace Tarvolin::Leagues::UI {

void PlayerInfoIndicatorUI::Reflect(Engine::Fields& fields) {
    fields.Field("avatar", avatar);
    fields.Field("valueText", valueText);
    fields.Field("infoButton", infoButton);
}

void PlayerInfoIndicatorUI::OnCreated() {
    // A window shown without a saved document (a developer scene) keeps the authored look.
    if (!Progress::PlayerProgress::HasInstance()) return;
    LeaguesManager& leagues = Global::LeaguesManager();
    ShowName(leagues.PlayerName());
    ShowAvatar();
    nameSubscription = leagues.PlayerNameChanged.Add([this](const std::string& name) { ShowName(name); });
    avatarSubscription = leagues.PlayerAvatarChanged.Add([this] { ShowAvatar(); });
    if (infoButton)
        infoSubscription = infoButton->Clicked.Add([] {
            // The controller is looked up at click time, so a click does nothing while there is
            // none. The popup returned is not needed.
            if (Tarvolin::UI::UIController* ui = Global::UIController()) (void)ui->ShowPopup<PlayerInfoPopup>();
        });
}

void PlayerInfoIndicatorUI::ShowName(const std::string& name) {
    if (valueText && !name.empty()) valueText->SetText(name);
}

void PlayerInfoIndicatorUI::ShowAvatar() {
    if (!avatar) return;
    // The event carries no picture, so the current one is fetched each time; when there is none,
    // the sprite already shown stays.
    if (auto sprite = Global::LeaguesManager().GetPlayerAvatar()) avatar->SetSprite(std::move(sprite));
}

}  // namespace Tarvolin::Leagues::UI
