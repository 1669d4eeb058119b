/*
 * Shows the price and first reward of one store item and starts its purchase on a click. SetIAP is
 * the centre: it stores the item, then either writes the price at once or shows the loading object
 * and subscribes to the item's price event, whose handler ends in the same SetPrice. OnFirstFrame
 * feeds it the id read from the fields, and other code may call it again to switch items. The
 * click handler buys whichever item was set last.
 */
#include "game/ui/iap/IAPButtonUI.h"

#include <string>

#include "engine/assets/Fields.h"
#include "engine/core/Entity.h"
#include "engine/core/NumberFormat.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/core/Global.h"
#include "game/progress/IAPConfig.h"
#include "game/progress/IAPManager.h"

namespace Tarvolin::UI::IAP {

using ::Tarvolin::IAP::EIAPPriceType;

void IAPButtonUI::Reflect(Engine::Fields& fields) {
    fields.Field("id", id);
    fields.Field("button", button);
    fields.Field("priceText", priceText);
    fields.Field("loadingPriceObject", loadingPriceObject);
    fields.Field("amountText", amountText);
}

void IAPButtonUI::OnCreated() {
    if (button) clickSubscription = button->Clicked.Add([this] { OnButtonClicked(); });
}

void IAPButtonUI::OnFirstFrame() {
    // Without a valid id from the fields nothing is touched here, so an item already given to
    // SetIAP stays.
    if (id.IsValid()) SetIAP(id);
}

void IAPButtonUI::SetIAP(const ::Tarvolin::IAP::IAPID& item) {
    iap = item;
    // Dropping the old subscription keeps the previous item's price event from writing over the
    // new item.
    priceSubscription = {};
    isWaitingForPrice = false;
    ShowAmount();
    const ::Tarvolin::IAP::IAPConfig* config = iap.Item();
    if (config && (config->PriceType() == EIAPPriceType::Hard || config->IsRealPriceReceived())) {
        SetPrice();
        return;
    }
    if (priceText) priceText->GetEntity().Activate(false);
    // An id naming no item would wait for ever: it shows nothing instead.
    if (loadingPriceObject) loadingPriceObject->Activate(config != nullptr);
    if (!config) return;
    isWaitingForPrice = true;
    priceSubscription = config->OnRealPriceReceived().Add([this] { OnPriceReceived(); });
}

void IAPButtonUI::OnPriceReceived() {
    priceSubscription = {};
    isWaitingForPrice = false;
    SetPrice();
}

void IAPButtonUI::SetPrice() {
    const ::Tarvolin::IAP::IAPConfig* config = iap.Item();
    if (!config) return;
    if (loadingPriceObject) loadingPriceObject->Activate(false);
    if (!priceText) return;
    priceText->GetEntity().Activate(true);
    priceText->SetText(config->PriceType() == EIAPPriceType::Hard ? std::to_string(config->Price())
                                                                  : config->RealPriceString());
}

void IAPButtonUI::ShowAmount() {
    if (!amountText) return;
    const ::Tarvolin::IAP::IAPConfig* config = iap.Item();
    bool shown = config && !config->Rewards().empty();
    amountText->SetText(shown ? Engine::NumberFormat::Grouped(config->Rewards().front().Amount()) : std::string());
}

void IAPButtonUI::OnButtonClicked() {
    ::Tarvolin::IAP::IAPManager* manager = Global::IAP();
    if (!manager || !iap.IsValid()) return;
    Engine::Ref<IAPButtonUI> self(this);
    // The callback holds a Ref instead of `this`, since the purchase can finish after the button
    // is gone; OnPurchase is then not raised.
    manager->Purchase(iap, [self] {
        if (IAPButtonUI* button = self.Get()) button->OnPurchase.Raise();
    });
}

}  // namespace Tarvolin::UI::IAP
