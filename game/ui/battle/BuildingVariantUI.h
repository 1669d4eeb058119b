#pragma once
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Object.h"

namespace Engine {
class Fields;
class Image;
class UiGroup;
}  // namespace Engine
namespace Tarvolin::Gameplay::Buildings {
class BuildingConfig;
}

namespace GameAssets::Scripts::UI {

/// One building card of the building choice. Its entity carries a UiGroup (added when missing), through which the
/// choice switches the card's interaction off, and a Button whose authored click calls Select.
class BuildingVariantUI final : public Engine::Component {
public:
    /// Raised once the card has told the round flow the player's building.
    Engine::Event<> OnSelect;

    /// Shows the building's picture and remembers it. The config is a bank item and must outlive the card.
    void SetBuilding(const Tarvolin::Gameplay::Buildings::BuildingConfig& config);
    /// The building shown; null before SetBuilding.
    [[nodiscard]] const Tarvolin::Gameplay::Buildings::BuildingConfig* Config() const { return config; }
    /// Picks this card's building for the player (RoundController::SetBuildingID), then raises OnSelect. Does
    /// nothing once the open building choice has taken its one choice, or before SetBuilding.
    void Select();
    [[nodiscard]] Engine::UiGroup* CanvasGroup() const { return canvasGroup.Get(); }

    void AddRequiredComponents(Engine::Entity& entity) override;
    void OnCreated() override;
    /// "image".
    void Reflect(Engine::Fields& fields) override;
    [[nodiscard]] const char* TypeName() const override { return "BuildingVariantUI"; }

private:
    Engine::Ref<Engine::Image> image;
    Engine::Ref<Engine::UiGroup> canvasGroup;
    const Tarvolin::Gameplay::Buildings::BuildingConfig* config = nullptr;
};

}  // namespace GameAssets::Scripts::UI
