/*
 * Keeps the tab's badge in step with the collection by asking again for the whole answer on each
 * card or currency event, whatever the event carries.
 */
#include "game/ui/cards/CardsTabButton.h"

#include "engine/assets/Fields.h"
#include "engine/core/Entity.h"
#include "game/core/EventBus.h"
#include "game/progress/PlayerProgress.h"

namespace Tarvolin::Meta::Cards {

void CardsTabButton::Reflect(Engine::Fields& fields) {
    TabButton::Reflect(fields);
    fields.Field("notification", notification);
}

void CardsTabButton::OnFirstFrame() {
    TabButton::OnFirstFrame();
    // Events report only later changes, so the starting state is set here.
    RefreshNotification();
    if (Progress::PlayerProgress::HasInstance())
        cardChangedSubscription = Progress::PlayerProgress::Instance().CardsData().OnCardDataChanged.Add(
            [this](int) { RefreshNotification(); });
    currencySubscription =
        EventBus::CurrencyAmountChanged.Add([this](const Currencies::CurrencyData&) { RefreshNotification(); });
}

void CardsTabButton::RefreshNotification() const {
    if (!notification) return;
    // Without loaded progress the left side is false, so Instance is not touched and the badge
    // hides.
    notification->Activate(Progress::PlayerProgress::HasInstance() &&
                           Progress::PlayerProgress::Instance().CardsData().CanLevelUpAnyCard());
}

}  // namespace Tarvolin::Meta::Cards
