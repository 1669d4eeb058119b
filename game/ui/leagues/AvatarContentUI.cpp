/*
 * Shows one selectable avatar and raises its own Clicked event with the stored index; a click does
 * not change the selection here, so the listener has to call SetSelected.
 */
#include "game/ui/leagues/AvatarContentUI.h"

#include "engine/assets/Fields.h"
#include "engine/core/Entity.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/core/Global.h"
#include "game/leagues/LeaguesManager.h"

namespace Tarvolin::Leagues {

void AvatarContentUI::Reflect(Engine::Fields& fields) {
    fields.Field("button", button);
    fields.Field("icon", icon);
    fields.Field("selectedState", selectedState);
    fields.Field("unselectedState", unselectedState);
}

void AvatarContentUI::OnCreated() {
    SetSelected(false);
    if (button) clickSubscription = button->Clicked.Add([this] { Clicked.Raise(index); });
}

void AvatarContentUI::SetAvatar(int value) {
    // Stored before the picture is looked up, so clicks report the right index even when there is
    // no icon or sprite.
    index = value;
    if (!icon) return;
    if (auto sprite = Global::LeaguesManager().GetAvatarByIndex(value)) icon->SetSprite(std::move(sprite));
}

void AvatarContentUI::SetSelected(bool value) {
    selected = value;
    if (selectedState) selectedState->Activate(value);
    if (unselectedState) unselectedState->Activate(!value);
}

}  // namespace Tarvolin::Leagues
