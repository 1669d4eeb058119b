#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "game/core/Configs/BuildingID.h"
#include "game/core/Configs/CardID.h"
#include "game/core/Configs/ECardType.h"
#include "game/core/StaticParameterAsset.h"

namespace Engine {
class Fields;
}

namespace GameAssets::Scripts::Common {

/// The scripted first match ("Parameters/TutorialParameters"): the buildings of both sides and one scripted offer
/// per regular card choice of the first round. Read-only once loaded.
class TutorialParameters : public Tarvolin::StaticParameterAsset<TutorialParameters> {
public:
    static constexpr std::string_view AssetName = "TutorialParameters";

    /// One scripted choice: what the player is offered (in this order, unfiltered) and what the opponent takes.
    class CardsSelectOptions {
    public:
        [[nodiscard]] const std::vector<Tarvolin::Meta::Cards::CardID>& PlayerCards() const { return playerCards; }
        [[nodiscard]] const Tarvolin::Meta::Cards::CardID& EnemyCard() const { return enemyCard; }
        /// "Selection {n}" with the 1-based position, for messages; never stored.
        [[nodiscard]] const std::string& RoundName() const { return roundName; }
        void SetRoundName(std::string name) { roundName = std::move(name); }
        /// Whether the player's offer holds a card of `type` that CardsBank knows.
        [[nodiscard]] bool OffersCardOfType(Tarvolin::Meta::Cards::ECardType type) const;

        /// "playerCards", "enemyCard".
        void Reflect(Engine::Fields& fields);

    private:
        std::vector<Tarvolin::Meta::Cards::CardID> playerCards = std::vector<Tarvolin::Meta::Cards::CardID>(3);
        Tarvolin::Meta::Cards::CardID enemyCard;
        std::string roundName;
    };

    /// The choices the hints walk through: the first two place units, the third upgrades a kind. A later choice
    /// has no required card.
    static constexpr int PlacementChoices = 2;
    static constexpr int UpgradeChoice = 2;

    [[nodiscard]] const std::vector<Tarvolin::Gameplay::Buildings::BuildingID>& PlayerBuildingOptions() const {
        return playerBuildingOptions;
    }
    [[nodiscard]] const Tarvolin::Gameplay::Buildings::BuildingID& EnemyBuilding() const { return enemyBuilding; }
    [[nodiscard]] const std::vector<CardsSelectOptions>& CardsOptions() const { return cardsSelectOptions; }

    /// The card type regular choice `selectionIndex` must offer for its hint: a spawn card for the placements, a
    /// unit-upgrade card for the upgrade; false for a later choice, which needs none.
    [[nodiscard]] static bool RequiredCardType(int selectionIndex, Tarvolin::Meta::Cards::ECardType& type);
    /// The scripted offer of regular choice `selectionIndex`, or null when there is none or it lacks the card its
    /// hint needs (an authoring error, described in `problem` when given): the choice then follows the normal
    /// rules and its hint is left out.
    [[nodiscard]] const CardsSelectOptions* ScriptedOffer(int selectionIndex, std::string* problem = nullptr) const;

    /// "playerBuildingOptions", "enemyBuilding", "cardsSelectOptions"; reading names each choice by its position.
    void Reflect(Engine::Fields& fields);

private:
    std::vector<Tarvolin::Gameplay::Buildings::BuildingID> playerBuildingOptions =
        std::vector<Tarvolin::Gameplay::Buildings::BuildingID>(3);
    Tarvolin::Gameplay::Buildings::BuildingID enemyBuilding;
    std::vector<CardsSelectOptions> cardsSelectOptions;
};

}  // namespace GameAssets::Scripts::Common
