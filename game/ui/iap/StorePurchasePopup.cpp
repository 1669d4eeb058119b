/*
 * Asks the player to confirm a simulated purchase and passes the choice to the store's callback.
 * Ask opens the window and hands it the product and the callback; both buttons and the hide event
 * then lead into Choose. The stored callback doubles as the state: while it is set, a choice is
 * still owed.
 */
#include "game/ui/iap/StorePurchasePopup.h"

#include <utility>

#include "engine/assets/Fields.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/core/Global.h"
#include "game/progress/IAPManager.h"
#include "game/ui/UIController.h"

namespace Tarvolin::UI::IAP {

void StorePurchasePopup::Ask(const Engine::StoreProduct& product, Engine::SimulatedAppStore::Answer answer) {
    UIController* controller = Global::UIController();
    StorePurchasePopup* popup = controller ? controller->ShowPopup<StorePurchasePopup>() : nullptr;
    if (!popup) {
        if (answer) answer(false);
        return;
    }
    popup->Initialize(product, std::move(answer));
}

void StorePurchasePopup::Reflect(Engine::Fields& fields) {
    fields.Field("titleText", titleText);
    fields.Field("priceText", priceText);
    fields.Field("buyButton", buyButton);
    fields.Field("cancelButton", cancelButton);
}

void StorePurchasePopup::OnCreated() {
    UIScreenBase::OnCreated();
    if (buyButton) buySubscription = buyButton->Clicked.Add([this] { Choose(true); });
    if (cancelButton) cancelSubscription = cancelButton->Clicked.Add([this] { Choose(false); });
    // Subscribing to the hide event turns every other way of closing into a cancel.
    hideSubscription = OnHide.Add([this] { Choose(false); });
}

void StorePurchasePopup::Initialize(const Engine::StoreProduct& product, Engine::SimulatedAppStore::Answer chosen) {
    answer = std::move(chosen);
    if (titleText) titleText->SetText(product.localizedTitle);
    if (priceText) priceText->SetText(::Tarvolin::IAP::IAPManager::PriceText(product));
}

void StorePurchasePopup::Choose(bool pay) {
    // Empty before Initialize and after the first choice, so later calls do nothing.
    if (!answer) return;
    // Taken first: hiding below raises OnHide, which must not answer a second time.
    Engine::SimulatedAppStore::Answer chosen = std::move(answer);
    answer = nullptr;
    if (!IsHidden()) Hide();
    // Called last and from a local, so the window is already hidden when the store reacts.
    chosen(pay);
}

}  // namespace Tarvolin::UI::IAP
