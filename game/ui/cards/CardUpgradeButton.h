#pragma once
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "game/ui/common/PurchaseButton.h"

namespace Engine {
class Fields;
class Text;
}  // namespace Engine

namespace Tarvolin::Meta::Cards {

/// The upgrade screen's price button. It can buy only while PurchaseCondition holds (the card has the copies its
/// next level needs), and its price text reads in its authored colour while the balance covers the price, in
/// `inactiveTextColor` otherwise.
///
/// A purchase only raises OnPurchase: the listener pays through the collection (CardsManager::TryUpgradeCard), which
/// takes the price and raises the level as one change, so no click can pay for a level it does not get.
class CardUpgradeButton final : public Tarvolin::UI::PurchaseButton {
public:
    [[nodiscard]] bool PurchaseCondition() const { return purchaseCondition; }
    void SetPurchaseCondition(bool value);

    void Click() override;
    void OnCreated() override;
    /// PurchaseButton's fields and "currencyText", "inactiveTextColor".
    void Reflect(Engine::Fields& fields) override;
    [[nodiscard]] const char* TypeName() const override { return "CardUpgradeButton"; }

protected:
    [[nodiscard]] bool AdditionalPurchaseCondition() const override { return purchaseCondition; }
    void ToggleState(bool isActive) override;

private:
    Engine::Ref<Engine::Text> currencyText;
    Engine::Color inactiveTextColor{0.9f, 0.3f, 0.25f, 1};
    Engine::Color defaultTextColor = Engine::Color::White();
    bool purchaseCondition = false;
};

}  // namespace Tarvolin::Meta::Cards
