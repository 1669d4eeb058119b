#pragma once
#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "game/ui/lobby/TabButton.h"

namespace Engine {
class Entity;
class Fields;
}  // namespace Engine

namespace Tarvolin::Meta::Cards {

/// The lobby's cards tab: a tab button whose `notification` shows while some owned card can be upgraded now
/// (CardsManager::CanLevelUpAnyCard), checked again whenever a card or a balance changes.
class CardsTabButton final : public UI::Tabs::TabButton {
public:
    [[nodiscard]] Engine::Entity* Notification() const { return notification.Get(); }

    /// Shows or hides the notification for the collection as it is now.
    void RefreshNotification() const;

    void OnFirstFrame() override;
    /// TabButton's fields and "notification".
    void Reflect(Engine::Fields& fields) override;
    [[nodiscard]] const char* TypeName() const override { return "CardsTabButton"; }

private:
    Engine::Ref<Engine::Entity> notification;
    Engine::Subscription cardChangedSubscription;
    Engine::Subscription currencySubscription;
};

}  // namespace Tarvolin::Meta::Cards
