#pragma once
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "game/progress/CurrencyData.h"
#include "game/core/Configs/SoundID.h"

namespace Engine {
class Button;
class Fields;
class Image;
class Text;
}  // namespace Engine

namespace Tarvolin::UI {

/// The price button of anything bought with currency. It shows its price (icon and amount) and is interactable
/// exactly while the balance covers the price and AdditionalPurchaseCondition holds, re-checked whenever the
/// price's currency changes. A click that can buy spends the price and raises OnPurchase: first the event and then
/// the spending when `spendMoneyAfterEvent`, else the other way round; a click that cannot buy does nothing.
/// Needs the loaded PlayerProgress to buy. CardPurchaseButton and CardUpgradeButton derive from it.
///
/// It listens to its Button's click itself (no authored binding), so an owner entity that also reacts to the
/// click sees the purchase done when its own listener was added after this component's creation.
class PurchaseButton : public Engine::Component {
public:
    /// Raised on a purchase, before or after the price is taken (see above).
    Engine::Event<> OnPurchase;

    [[nodiscard]] Engine::Button* Button() const { return button.Get(); }
    [[nodiscard]] Engine::Text* PriceText() const { return priceText.Get(); }
    [[nodiscard]] const Currencies::CurrencyData& Cost() const { return currencyData; }

    /// Shows `priceData`'s currency icon and amount and re-checks the button's state.
    void SetPrice(const Currencies::CurrencyData& priceData);
    /// Enough currency, the button interactable, this component running and AdditionalPurchaseCondition.
    [[nodiscard]] bool CanBuy() const;
    /// Buys when CanBuy.
    virtual void Click();

    void AddRequiredComponents(Engine::Entity& entity) override;
    void OnCreated() override;
    void OnFirstFrame() override;
    /// "priceIcon", "priceText", "spendMoneyAfterEvent", "customCurrencyData" (the price comes from code, not
    /// from "currencyData").
    void Reflect(Engine::Fields& fields) override;
    [[nodiscard]] const char* TypeName() const override { return "PurchaseButton"; }

protected:
    [[nodiscard]] virtual bool AdditionalPurchaseCondition() const { return true; }
    /// Interactable or not.
    virtual void ToggleState(bool isActive);
    /// Re-checks affordability and the additional condition.
    void RefreshState();

private:
    [[nodiscard]] bool HasEnough() const;
    void Purchase();

    Engine::Ref<Engine::Button> button;
    Engine::Ref<Engine::Image> priceIcon;
    Engine::Ref<Engine::Text> priceText;
    bool spendMoneyAfterEvent = false;
    bool customCurrencyData = false;
    Currencies::CurrencyData currencyData;
    /// Unset: the general parameters' purchase sound.
    SoundID purchaseSound;
    Engine::Subscription clickSubscription;
    Engine::Subscription currencySubscription;
};

}  // namespace Tarvolin::UI
