/*
 * Shows one building as a card and, when the card is picked, asks the enclosing selection screen
 * for its single choice before storing the building's id in the round and raising the selection
 * event.
 */
#include "game/ui/battle/BuildingVariantUI.h"

#include "engine/assets/Fields.h"
#include "engine/core/Entity.h"
#include "engine/core/Log.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiGroup.h"
#include "game/core/Configs/BuildingConfig.h"
#include "game/match/RoundController.h"
#include "game/ui/battle/BuildingSelectionScreen.h"

namespace GameAssets::Scripts::UI {

void BuildingVariantUI::Reflect(Engine::Fields& fields) {
    fields.Field("image", image);
    fields.Field("nameText", nameText);
}

void BuildingVariantUI::AddRequiredComponents(Engine::Entity& entity) { entity.FindOrAdd<Engine::UiGroup>(); }

void BuildingVariantUI::OnCreated() { canvasGroup = Find<Engine::UiGroup>(); }

void BuildingVariantUI::SetBuilding(const Tarvolin::Gameplay::Buildings::BuildingConfig& value) {
    // Only the address is kept, and Select later reads the id through it.
    config = &value;
    if (image) image->SetSprite(value.Image().Get());
    if (nameText) nameText->SetKey(value.BuildingName().ID());
}

void BuildingVariantUI::Select() {
    if (!config) return;
    auto* screen = GetEntity().FindAbove<Tarvolin::UI::BuildingSelectionScreen>();
    // The gate comes before SetBuildingID, so a refused card leaves the round untouched. A card
    // with no selection screen above it skips the gate.
    if (screen && !screen->TakeChoice()) return;
    if (auto* round = Tarvolin::Flow::RoundController::Instance())
        round->SetBuildingID(Tarvolin::Gameplay::EUnitTeam::Player, config->ID());
    else
        Engine::Log::Error("BuildingVariantUI", "no RoundController in the scene: the chosen building is not kept");
    OnSelect.Raise();
}

}  // namespace GameAssets::Scripts::UI
