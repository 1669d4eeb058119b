/*
 * Keeps a button's interactable state in step with what the player can pay, and turns a click into
 * a spend and an event. Setting a price, or a change in the balance of its currency, leads to
 * RefreshState, which recomputes the state from the balance and the derived class's condition. A
 * click passes through CanBuy again before Purchase touches the balance, so Purchase can rely on a
 * PlayerProgress instance being there.
 */
#include "game/ui/common/PurchaseButton.h"

#include <fmt/format.h>

#include "engine/assets/Fields.h"
#include "engine/core/Entity.h"
#include "engine/core/Log.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/EventBus.h"
#include "game/core/GeneralParameters.h"
#include "game/core/Global.h"
#include "game/progress/PlayerProgress.h"
#include "game/core/Extensions.h"

namespace Tarvolin::UI {

void PurchaseButton::Reflect(Engine::Fields& fields) {
    fields.Field("priceIcon", priceIcon);
    fields.Field("priceText", priceText);
    fields.Field("spendMoneyAfterEvent", spendMoneyAfterEvent);
    fields.Field("purchaseSound", purchaseSound);
    fields.Field("customCurrencyData", customCurrencyData);
    fields.Field("currencyData", currencyData);
}

void PurchaseButton::AddRequiredComponents(Engine::Entity& entity) { entity.FindOrAdd<Engine::Button>(); }

void PurchaseButton::OnCreated() {
    button = GetEntity().Find<Engine::Button>();
    clickSubscription = button->Clicked.Add([this] { Click(); });
    // The stored price is read when the event arrives, so the filter follows later SetPrice calls
    // without a new subscription.
    currencySubscription = EventBus::CurrencyAmountChanged.Add([this](const Currencies::CurrencyData& changed) {
        if (changed.Currency == currencyData.Currency) RefreshState();
    });
}

void PurchaseButton::OnFirstFrame() {
    if (!customCurrencyData) SetPrice(currencyData);
    else RefreshState();
}

void PurchaseButton::SetPrice(const Currencies::CurrencyData& priceData) {
    currencyData = priceData;
    // A currency without a loaded icon leaves the image's earlier sprite in place; the amount and
    // the state still change.
    if (priceIcon)
        if (auto sprite = Global::GeneralParameters().GetCurrencyIcon(priceData.Currency).Get())
            priceIcon->SetSprite(std::move(sprite));
    if (priceText) priceText->SetText(std::to_string(priceData.Amount));
    RefreshState();
}

bool PurchaseButton::HasEnough() const {
    // Without a progress instance nothing is affordable. The comparison is inclusive: a balance of
    // 100 pays a price of 100.
    return Progress::PlayerProgress::HasInstance() &&
           Progress::PlayerProgress::Instance().CurrenciesData().GetAmount(currencyData.Currency) >=
               currencyData.Amount;
}

void PurchaseButton::RefreshState() { ToggleState(HasEnough() && AdditionalPurchaseCondition()); }

void PurchaseButton::ToggleState(bool isActive) {
    if (button) button->SetInteractable(isActive);
}

bool PurchaseButton::CanBuy() const {
    // Balance and condition are evaluated afresh, because the button's interactable flag may date
    // from an earlier refresh.
    return HasEnough() && button && button->Interactable() && IsRunning() && AdditionalPurchaseCondition();
}

void PurchaseButton::Click() {
    if (CanBuy()) Purchase();
}

void PurchaseButton::Purchase() {
    Currencies::CurrencyManager& currencies = Progress::PlayerProgress::Instance().CurrenciesData();
    // The price as it stood when the player pressed: a listener may set another one for what comes next.
    const Currencies::CurrencyData price = currencyData;
    // Event first: listeners run while the balance still holds the price. If one of them spends
    // from it, the payment can fail; that is logged and the purchase is not undone.
    if (spendMoneyAfterEvent) {
        OnPurchase.Raise();
        if (!currencies.TrySpend(price.Currency, price.Amount))
            Engine::Log::Error("PurchaseButton", fmt::format("{}: the price of {} could no longer be paid after the "
                                                             "purchase",
                                                             GetEntity().Name(), price.Amount));
    } else {
        // A failed spend ends the purchase here, with no event, sound or haptic, so listeners hear
        // only of a paid price.
        if (!currencies.TrySpend(price.Currency, price.Amount)) return;
        OnPurchase.Raise();
    }
    // A button authored without a sound of its own sounds like every other purchase.
    (void)(purchaseSound.IsValid() ? purchaseSound : Global::GeneralParameters().PurchaseSound()).Play();
    Extensions::Play(Engine::EHapticPreset::MediumImpact);
}

}  // namespace Tarvolin::UI
