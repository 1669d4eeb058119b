#include "game/ui/cards/CardPurchaseButton.h"

#include <string>

#include "engine/assets/Fields.h"
#include "engine/core/Entity.h"
#include "engine/ui/Text.h"
#include "game/progress/PlayerProgress.h"
#include "game/ui/cards/CardUnlockWatch.h"

namespace Tarvolin::Meta::Cards {

void CardPurchaseButton::Reflect(Engine::Fields& fields) {
    PurchaseButton::Reflect(fields);
    fields.Field("cardsCount", cardsCount);
    fields.Field("cardsCountText", cardsCountText);
    fields.Field("notification", notification);
}

void CardPurchaseButton::OnCreated() {
    PurchaseButton::OnCreated();
    purchaseSubscription = OnPurchase.Add([this] { GiveCards(); });
}

void CardPurchaseButton::OnFirstFrame() {
    if (cardsCountText) {
        // The count is an argument of the authored text, never a format of its own.
        std::string text = cardsCountText->GetText();
        if (size_t at = text.find("{0}"); at != std::string::npos) text.replace(at, 3, std::to_string(cardsCount));
        cardsCountText->SetText(std::move(text));
    }
    PurchaseButton::OnFirstFrame();
}

bool CardPurchaseButton::AdditionalPurchaseCondition() const {
    return Progress::PlayerProgress::HasInstance() &&
           !Progress::PlayerProgress::Instance().CardsData().GetAvailableCardIDs().empty();
}

void CardPurchaseButton::ToggleState(bool isActive) {
    PurchaseButton::ToggleState(isActive);
    if (notification) notification->Activate(isActive);
}

void CardPurchaseButton::GiveCards() {
    CardUnlockWatch watch;
    Progress::PlayerProgress::Instance().CardsData().GetNewCards(cardsCount);
    // The draw may have left nothing more to draw, which no balance change would tell the button.
    RefreshState();
    watch.ShowNewCards();
}

}  // namespace Tarvolin::Meta::Cards
