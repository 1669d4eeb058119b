/*
 * Adds a second purchase condition to the price button and colours the price by the balance alone.
 */
#include "game/ui/cards/CardUpgradeButton.h"

#include "engine/assets/Fields.h"
#include "engine/platform/Haptics.h"
#include "engine/ui/Text.h"
#include "game/progress/PlayerProgress.h"

namespace Tarvolin::Meta::Cards {

void CardUpgradeButton::Reflect(Engine::Fields& fields) {
    PurchaseButton::Reflect(fields);
    fields.Field("currencyText", currencyText);
    fields.Field("inactiveTextColor", inactiveTextColor);
}

void CardUpgradeButton::OnCreated() {
    PurchaseButton::OnCreated();
    // ToggleState overwrites the text's colour, so the authored one is kept here to return to.
    if (currencyText) defaultTextColor = currencyText->GetColor();
}

void CardUpgradeButton::SetPurchaseCondition(bool value) {
    purchaseCondition = value;
    RefreshState();
}

void CardUpgradeButton::ToggleState(bool isActive) {
    PurchaseButton::ToggleState(isActive);
    if (!currencyText) return;
    // isActive plays no part: a card short of copies keeps the authored colour if the money is
    // there. An amount equal to the price covers it.
    bool covered = Progress::PlayerProgress::HasInstance() &&
                   Progress::PlayerProgress::Instance().CurrenciesData().GetAmount(Cost().Currency) >= Cost().Amount;
    currencyText->SetColor(covered ? defaultTextColor : inactiveTextColor);
}

void CardUpgradeButton::Click() {
    if (!CanBuy()) return;
    OnPurchase.Raise();
    Engine::Haptics::Play(Engine::EHapticPreset::MediumImpact);
}

}  // namespace Tarvolin::Meta::Cards
