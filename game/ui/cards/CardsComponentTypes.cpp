/*
 * Binds the card UI's component classes, and one panel method, to the strings by which authored
 * templates refer to them. Register has to run before such a template is built, since a name can
 * only be resolved once it has been registered.
 */
#include "game/ui/cards/CardsComponentTypes.h"

#include "engine/assets/ComponentTypes.h"
#include "engine/ui/UiActions.h"
#include "game/ui/cards/CardPurchaseButton.h"
#include "game/ui/cards/CardSlot.h"
#include "game/ui/cards/CardUnlockScreen.h"
#include "game/ui/cards/CardUpgradeButton.h"
#include "game/ui/cards/CardUpgradeScreen.h"
#include "game/ui/cards/CardUpgradeStats.h"
#include "game/ui/cards/CardsTabButton.h"
#include "game/ui/cards/CardsTabPanel.h"
#include "game/ui/cards/CollectionCard.h"
#include "game/ui/cards/InventoryNotification.h"

namespace Tarvolin::Meta::Cards {

void CardsComponentTypes::Register() {
    using Engine::ComponentTypes;
    ComponentTypes::Register<CardsTabPanel>("CardsTabPanel");
    ComponentTypes::Register<CardSlot>("CardSlot");
    ComponentTypes::Register<CollectionCard>("CollectionCard");
    ComponentTypes::Register<CardUpgradeScreen>("CardUpgradeScreen");
    ComponentTypes::Register<CardUpgradeStats>("CardUpgradeStats");
    ComponentTypes::Register<CardUpgradeButton>("CardUpgradeButton");
    ComponentTypes::Register<CardPurchaseButton>("CardPurchaseButton");
    ComponentTypes::Register<CardUnlockScreen>("CardUnlockScreen");
    ComponentTypes::Register<CardsTabButton>("CardsTabButton");
    // This class lives in UI::Tabs, not in the cards namespace, but its registered name carries no
    // namespace.
    ComponentTypes::Register<UI::Tabs::InventoryNotification>("InventoryNotification");
    // Lets authored UI end a card placement by naming this component and action; renaming the C++
    // method leaves the string unchanged.
    Engine::UiActions::Register<CardsTabPanel>("CardsTabPanel", "CancelSelection", &CardsTabPanel::CancelSelection);
}

}  // namespace Tarvolin::Meta::Cards
