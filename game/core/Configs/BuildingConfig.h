#pragma once
#include "engine/assets/AssetRef.h"
#include "engine/assets/TemplateRef.h"
#include "game/core/LocalizationID.h"
#include "game/core/DataBanks/DataBankItem.h"

namespace Engine {
class Fields;
class Sprite;
}  // namespace Engine

namespace Tarvolin::Gameplay::Buildings {

/// One building a side can choose for a match. An item of BuildingsBank.
class BuildingConfig : public DataBanks::DataBankItem {
public:
    /// The building's entity template (its root carries the Building component).
    [[nodiscard]] const Engine::TemplateRef& Template() const { return buildingTemplate; }
    /// The picture of the building choice.
    [[nodiscard]] const Engine::AssetRef<Engine::Sprite>& Image() const { return image; }
    /// The name the player reads on the building choice.
    [[nodiscard]] const LocalizationID& BuildingName() const { return buildingName; }

    void Reflect(Engine::Fields& fields);

private:
    Engine::TemplateRef buildingTemplate;
    Engine::AssetRef<Engine::Sprite> image;
    LocalizationID buildingName;
};

}  // namespace Tarvolin::Gameplay::Buildings
