/*
 * Drives one talent button from its configuration to its purchase. Initialize stores the talent
 * and index, draws the first state and subscribes to purchases and balance changes, which lead
 * back to UpdateState and CheckForArrowVisibility. UpdateState caches the result of GetNodeState
 * in nodeState, and the arrow and Click rely on that cached value. Click opens a purchase label,
 * whose purchase event returns through OnLabelPurchase to refresh the node and notify its own
 * listeners.
 */
#include "game/ui/talents/TalentNode.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/assets/Fields.h"
#include "engine/assets/Template.h"
#include "engine/assets/Templates.h"
#include "engine/core/Entity.h"
#include "engine/core/Log.h"
#include "engine/platform/Localization.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiRect.h"
#include "game/core/EventBus.h"
#include "game/core/Global.h"
#include "game/progress/PlayerProgress.h"
#include "game/talents/TalentConfig.h"
#include "game/talents/TalentsManager.h"
#include "game/talents/TalentsParameters.h"
#include "game/ui/talents/TalentPurchaseLabel.h"

namespace Tarvolin::Talents {

void TalentNode::Reflect(Engine::Fields& fields) {
    fields.Field("lockedState", lockedState);
    fields.Field("availableState", availableState);
    fields.Field("purchasedState", purchasedState);
    fields.Field("talentArrow", talentArrow);
    fields.Field("icon", icon);
    fields.Field("purchasedIcon", purchasedIcon);
    fields.Field("valueText", valueText);
    fields.Field("purchaseLabelTemplate", purchaseLabelTemplate);
}

void TalentNode::AddRequiredComponents(Engine::Entity& entity) { entity.FindOrAdd<Engine::Button>(); }

void TalentNode::OnCreated() {
    // AddRequiredComponents puts a Button on the entity, which is why the result is used without a
    // null test.
    button = GetEntity().Find<Engine::Button>();
    clickSubscription = button->Clicked.Add([this] { Click(); });
}

// The value is a fraction shown as a percentage: 0.125 is passed to the localized text as 12.5.
std::string TalentNode::FormatValue(float value) {
    // Seven significant digits is what a single-precision number holds, so 0.15 × 100 shows 15, not 15.000001.
    return Engine::Localization::Format("talents.node_value", {fmt::format("{:.7g}", value * 100)});
}

void TalentNode::Initialize(const TalentConfig& config, std::vector<int> index) {
    referencedConfig = &config;
    nodeIndex = std::move(index);
    if (valueText) valueText->SetText(FormatValue(config.Value()));
    // Must follow the two assignments above: the state is worked out from the index, and nothing
    // is drawn without a config.
    UpdateState();
    // Both subscriptions are members: they end with the node, so a destroyed node is never called.
    if (TalentsManager* manager = Global::TalentsManager())
        talentPurchaseSubscription = manager->OnTalentPurchase.Add([this](TalentNode*) { UpdateState(); });
    // A balance change cannot alter the state, only whether the price is covered, so just the
    // arrow is checked.
    currencySubscription =
        EventBus::CurrencyAmountChanged.Add([this](const Currencies::CurrencyData&) { CheckForArrowVisibility(); });
}

void TalentNode::AddBlocker(TalentNode& node) { blockerNodes.emplace_back(&node); }

TalentNode::State TalentNode::GetNodeState() const {
    const TalentsManager* manager = Global::TalentsManager();
    if (IsSecondaryTreeNode()) {
        int bought = Progress::PlayerProgress::HasInstance()
                         ? Progress::PlayerProgress::Instance().PurchasedSecondaryTalentsCount()
                         : 0;
        // With two bought, indices 0 and 1 are Purchased, 2 is Available and 3 onwards are Locked.
        if (nodeIndex[0] < bought) return State::Purchased;
        return nodeIndex[0] == bought ? State::Available : State::Locked;
    }
    // Tested before the purchase, so a forced lock wins over it. Secondary nodes have already
    // returned and ignore the flag.
    if (isForciblyLocked) return State::Locked;
    if (manager && manager->IsTalentPurchased(nodeIndex)) return State::Purchased;
    // The main tree's first node has nothing before it to buy, so it is open without a blocker.
    if (nodeIndex == std::vector<int>{0, -1, -1}) return State::Available;
    // One purchased blocker is enough. Without blockers, or without a manager, the node stays
    // Locked.
    bool opened = std::ranges::any_of(blockerNodes, [manager](const Engine::Ref<TalentNode>& blocker) {
        return manager && blocker && manager->IsTalentPurchased(blocker->NodeIndex());
    });
    return opened ? State::Available : State::Locked;
}

bool TalentNode::IsAffordable() const {
    const TalentsManager* manager = Global::TalentsManager();
    return manager && referencedConfig && manager->HasMoneyForTalent(*referencedConfig);
}

void TalentNode::ShowIcons(bool locked) {
    const TalentsParameters* parameters = TalentsParameters::Instance();
    std::shared_ptr<Engine::Sprite> sprite =
        parameters && referencedConfig ? parameters->GetTalentIcon(*referencedConfig).Get() : nullptr;
    if (icon) {
        // Without a sprite the picture already on the image stays, but the greyscale below still
        // follows the state.
        if (sprite) icon->SetSprite(sprite);
        icon->SetGreyscale(locked);
    }
    if (purchasedIcon && sprite) purchasedIcon->SetSprite(sprite);
}

void TalentNode::UpdateState() {
    if (!referencedConfig) return;
    // Stored before anything is drawn, because CheckForArrowVisibility at the end reads nodeState
    // instead of computing it.
    nodeState = GetNodeState();
    bool purchased = nodeState == State::Purchased;
    if (lockedState) lockedState->Activate(nodeState == State::Locked);
    if (availableState) availableState->Activate(nodeState == State::Available);
    if (purchasedState) purchasedState->Activate(purchased);
    if (valueText) valueText->GetEntity().Activate(!purchased);
    if (icon) icon->GetEntity().Activate(!purchased);
    ShowIcons(nodeState == State::Locked);
    CheckForArrowVisibility();
}

void TalentNode::CheckForArrowVisibility() {
    if (talentArrow) talentArrow->Activate(nodeState == State::Available && IsAffordable());
}

// Works before Initialize too: UpdateState then draws nothing, but the flag is kept and applies
// from the first refresh. Nothing in this class clears it.
void TalentNode::ForceLock() {
    isForciblyLocked = true;
    UpdateState();
}

void TalentNode::Click() {
    // The open label blocks a second one. A Purchased node passes, so its label can still be
    // viewed.
    if (!referencedConfig || nodeState == State::Locked || purchaseLabel) return;
    std::shared_ptr<Engine::Template> source = purchaseLabelTemplate.Get();
    Engine::Transform* parent = GetTransform().Parent();
    if (!source || !parent) {
        Engine::Log::Error("TalentNode", fmt::format("{}: no purchase label can be shown ({})", GetEntity().Name(),
                                                     source ? "the node has no parent" : "no label template"));
        return;
    }
    Engine::Entity& entity = Engine::Templates::Copy(*source, parent);
    auto* label = entity.Find<TalentPurchaseLabel>();
    if (!label) {
        Engine::Log::Error("TalentNode", fmt::format("the label template '{}' has no TalentPurchaseLabel",
                                                     purchaseLabelTemplate.Path()));
        // The copy already hangs under the parent, so it has to be removed before giving up.
        Engine::Destroy(&entity);
        return;
    }
    // The label shares the node's parent and anchors, so the node's offset puts the label's pivot on the node's
    // centre, where its icon is; the label's template places itself around that point. A node near a side has
    // its label pushed inwards, so the whole label stays inside the tree's width.
    const Engine::UiRect* nodeRect = Engine::UiRect::Of(GetEntity());
    if (Engine::UiRect* rect = Engine::UiRect::Of(entity); rect && nodeRect) {
        rect->SetAnchors(nodeRect->AnchorMin(), nodeRect->AnchorMax());
        Engine::Vector2 at = nodeRect->Offset();
        // Before the area is laid out its width cannot be relied on, so the node's offset is used
        // unclamped.
        if (const Engine::UiRect* area = rect->ParentRect(); area && area->IsLaidOut()) {
            // In an area 1000 wide a label 600 wide has 200 of room each way, so x 350 becomes
            // 200. A label wider than the area gets 0 and is centred; the lower limit also keeps
            // clamp's bounds in order.
            float room = std::max(0.f, (area->LaidOutRect().width - rect->Width()) * 0.5f);
            at.x = std::clamp(at.x, -room, room);
        }
        rect->SetOffset(at);
    }
    purchaseLabel = label;
    bool purchased = nodeState == State::Purchased;
    label->Initialize(*this, purchased);
    // A node already bought has nothing left to sell, so its label is not listened to.
    if (!purchased) labelPurchaseSubscription = label->OnPurchase.Add([this] { OnLabelPurchase(); });
}

void TalentNode::OnLabelPurchase() {
    // Refreshed before the event is raised, so listeners that read NodeState see the state after
    // the purchase.
    UpdateState();
    OnPurchase.Raise();
}

}  // namespace Tarvolin::Talents
