#include "game/ui/talents/TalentPurchaseButton.h"

#include "game/core/Global.h"
#include "game/ui/talents/TalentNode.h"

namespace Tarvolin::Talents {

void TalentPurchaseButton::SetNode(TalentNode& talentNode) {
    node = &talentNode;
    RefreshState();
}

bool TalentPurchaseButton::AdditionalPurchaseCondition() const {
    const TalentNode* talentNode = node.Get();
    // Without the talent rules the purchase could not be stored, and the price would be lost.
    return talentNode && Global::TalentsManager() && talentNode->GetNodeState() == TalentNode::State::Available;
}

}  // namespace Tarvolin::Talents
