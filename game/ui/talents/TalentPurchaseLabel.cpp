/*
 * Fills a talent's label from its config and the shared parameters, then waits for one of two
 * endings: a purchase raised by the price button, or a pointer release away from that button. Both
 * end in Close, where isClosing lets the scale-out and the removal start only once. Initialize has
 * to run first, since it stores the node that PurchaseTalent buys and the frame that OnFrame
 * skips.
 */
#include "game/ui/talents/TalentPurchaseLabel.h"

#include "engine/assets/Fields.h"
#include "engine/core/Entity.h"
#include "engine/input/Input.h"
#include "engine/time/Time.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiGroup.h"
#include "engine/ui/UiRect.h"
#include "game/core/Global.h"
#include "game/talents/TalentConfig.h"
#include "game/talents/TalentsManager.h"
#include "game/talents/TalentsParameters.h"
#include "game/ui/UIExtensions.h"
#include "game/ui/talents/TalentNode.h"
#include "game/ui/talents/TalentPurchaseButton.h"

namespace Tarvolin::Talents {

void TalentPurchaseLabel::Reflect(Engine::Fields& fields) {
    fields.Field("header", header);
    fields.Field("description", description);
    fields.Field("purchaseButton", purchaseButton);
    fields.Field("checkMark", checkMark);
    fields.Field("canvasGroup", canvasGroup);
}

void TalentPurchaseLabel::Initialize(TalentNode& node, bool isPurchased) {
    referencedNode = &node;
    shownFrame = Engine::Time::FrameCount();
    const TalentConfig* config = node.ReferencedConfig();
    const TalentsParameters* parameters = TalentsParameters::Instance();
    if (config && parameters) {
        if (header) header->SetText(parameters->GetTalentName(*config));
        if (description) description->SetText(parameters->FormatTalentDescription(*config));
    }
    if (checkMark) checkMark->Activate(isPurchased);
    if (!purchaseButton) return;
    purchaseButton->GetEntity().Activate(!isPurchased);
    // A bought talent needs no price, and without a config there is none to show: the button then
    // gets no node, and its purchase condition fails.
    if (isPurchased || !config) return;
    purchaseButton->SetNode(node);
    purchaseButton->SetPrice(config->Price());
    purchaseSubscription = purchaseButton->OnPurchase.Add([this] { PurchaseTalent(); });
}

void TalentPurchaseLabel::OnFirstFrame() { UIExtensions::ScaleAppear(GetTransform(), AppearSeconds); }

void TalentPurchaseLabel::OnFrame() {
    if (isClosing || !Engine::Input::PointerReleasedThisFrame() || Engine::Time::FrameCount() == shownFrame) return;
    // For a bought talent the price button is inactive, so there is no rect to spare and a release
    // anywhere closes the label.
    const Engine::UiRect* buttonRect =
        purchaseButton && purchaseButton->GetEntity().IsActiveInTree() ? Engine::UiRect::Of(purchaseButton->GetEntity())
                                                                       : nullptr;
    if (buttonRect && buttonRect->ContainsScreenPoint(Engine::Input::PointerPosition())) return;
    Close();
}

void TalentPurchaseLabel::PurchaseTalent() {
    TalentNode* node = referencedNode.Get();
    // The manager's answer decides whether OnPurchase is raised; the label closes either way.
    TalentsManager* manager = Global::TalentsManager();
    // The purchase sound joins here once the game has its sound bank.
    if (node && manager && manager->PurchaseNewTalent(node->NodeIndex(), node)) OnPurchase.Raise();
    Close();
}

void TalentPurchaseLabel::Close() {
    if (isClosing) return;
    isClosing = true;
    if (canvasGroup) canvasGroup->SetInteractable(false);
    // The callback captures the entity itself, so it does not go through this component when the
    // scale-out ends.
    Engine::Entity* entity = &GetEntity();
    UIExtensions::ScaleDisappear(GetTransform(), CloseSeconds, false, [entity] { Engine::Destroy(entity); });
}

}  // namespace Tarvolin::Talents
