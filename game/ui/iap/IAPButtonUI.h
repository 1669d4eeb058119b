#pragma once
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "game/core/Configs/IAPID.h"

namespace Engine {
class Button;
class Entity;
class Fields;
class Text;
}  // namespace Engine

namespace Tarvolin::IAP {
class IAPConfig;
}

namespace Tarvolin::UI::IAP {

/// The button of one store item: shows its price and buys it through IAPManager. A real-money item shows the
/// loading object until the app store has reported its price; a Hard item shows its price in Hard at once (the Hard
/// icon is authored beside the text). With no item (id 0 and no SetIAP) it shows neither.
class IAPButtonUI : public Engine::Component {
public:
    /// Raised when a purchase started here has been granted.
    Engine::Event<> OnPurchase;

    /// The shown item; null until SetIAP (or when the id names no item).
    [[nodiscard]] const ::Tarvolin::IAP::IAPConfig* IAPConfig() const { return iap.Item(); }
    /// Shows `item`'s price, or the loading object until its real price arrives.
    void SetIAP(const ::Tarvolin::IAP::IAPID& item);

    void OnCreated() override;
    void OnFirstFrame() override;
    /// "id", "button", "priceText", "loadingPriceObject", and optionally "amountText", which shows the amount of the
    /// item's first reward, so the offer's label never disagrees with what it grants.
    void Reflect(Engine::Fields& fields) override;
    [[nodiscard]] const char* TypeName() const override { return "IAPButtonUI"; }

private:
    void OnButtonClicked();
    void OnPriceReceived();
    void SetPrice();
    void ShowAmount();

    ::Tarvolin::IAP::IAPID id;
    Engine::Ref<Engine::Button> button;
    Engine::Ref<Engine::Text> priceText;
    Engine::Ref<Engine::Entity> loadingPriceObject;
    Engine::Ref<Engine::Text> amountText;
    ::Tarvolin::IAP::IAPID iap;
    bool isWaitingForPrice = false;
    Engine::Subscription clickSubscription;
    Engine::Subscription priceSubscription;
};

}  // namespace Tarvolin::UI::IAP
