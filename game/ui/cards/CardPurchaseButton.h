#pragma once
#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "game/ui/common/PurchaseButton.h"

namespace Engine {
class Entity;
class Fields;
class Text;
}  // namespace Engine

namespace Tarvolin::Meta::Cards {

/// The card pack: a price button that gives `cardsCount` random cards (CardsManager::GetNewCards) and presents the
/// ones the player did not own before (CardUnlockScreen). It can buy only while some card can still be drawn, and
/// shows `notification` while it can buy. Its count text is authored as a format whose {0} takes `cardsCount`.
class CardPurchaseButton final : public Tarvolin::UI::PurchaseButton {
public:
    [[nodiscard]] int CardsCount() const { return cardsCount; }

    void OnCreated() override;
    void OnFirstFrame() override;
    /// PurchaseButton's fields and "cardsCount", "cardsCountText", "notification".
    void Reflect(Engine::Fields& fields) override;
    [[nodiscard]] const char* TypeName() const override { return "CardPurchaseButton"; }

protected:
    /// Some card can still be drawn, so the price never buys nothing.
    [[nodiscard]] bool AdditionalPurchaseCondition() const override;
    void ToggleState(bool isActive) override;

private:
    void GiveCards();

    int cardsCount = 1;
    Engine::Ref<Engine::Text> cardsCountText;
    Engine::Ref<Engine::Entity> notification;
    Engine::Subscription purchaseSubscription;
};

}  // namespace Tarvolin::Meta::Cards
