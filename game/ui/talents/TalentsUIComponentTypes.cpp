/*
 * Ties the component classes of the talent views to the names under which the engine's component
 * registry knows them.
 */
#include "game/ui/talents/TalentsUIComponentTypes.h"

#include "engine/assets/ComponentTypes.h"
#include "game/ui/talents/SecondaryTalentsTree.h"
#include "game/ui/talents/TalentNode.h"
#include "game/ui/talents/TalentPurchaseButton.h"
#include "game/ui/talents/TalentPurchaseLabel.h"
#include "game/ui/talents/TalentsNodesConnector.h"
#include "game/ui/talents/TalentsTree.h"
#include "game/ui/talents/UpgradesNotification.h"

namespace Tarvolin::Talents {

void TalentsUIComponentTypes::Register() {
    using Engine::ComponentTypes;
    // TalentsTree, TalentsNodesConnector, TalentPurchaseLabel and TalentPurchaseButton return
    // these same strings from TypeName(), so a rename has to change both places.
    ComponentTypes::Register<TalentsTree>("TalentsTree");
    ComponentTypes::Register<SecondaryTalentsTree>("SecondaryTalentsTree");
    ComponentTypes::Register<TalentNode>("TalentNode");
    ComponentTypes::Register<TalentsNodesConnector>("TalentsNodesConnector");
    ComponentTypes::Register<TalentPurchaseLabel>("TalentPurchaseLabel");
    ComponentTypes::Register<TalentPurchaseButton>("TalentPurchaseButton");
    ComponentTypes::Register<UpgradesNotification>("UpgradesNotification");
}

}  // namespace Tarvolin::Talents
