/*
 * Fills the upgrade window for one card and passes its purchase on to the collection. Open shows
 * the screen and then hands it the card: SetCard fills in what is fixed for that card, UpdateState
 * what depends on its level and copies. A purchase travels from the button's OnPurchase to Upgrade
 * and on to the collection, and OnCardDataChanged for this card leads back to UpdateState. From
 * the first frame until OnHide the screen may hold the lobby's soft currency counter under its own
 * transform.
 */
#include "game/ui/cards/CardUpgradeScreen.h"

#include <fmt/format.h>
#include <stdexcept>

#include "engine/assets/Fields.h"
#include "engine/core/Entity.h"
#include "engine/platform/Localization.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/Configs/CardConfig.h"
#include "game/core/Configs/UnitConfig.h"
#include "game/core/Global.h"
#include "game/progress/CardsManager.h"
#include "game/progress/CardsParameters.h"
#include "game/progress/PlayerProgress.h"
#include "game/ui/UIController.h"
#include "game/ui/cards/CardUpgradeButton.h"
#include "game/ui/cards/CardUpgradeStats.h"
#include "game/ui/cards/CardsTabPanel.h"
#include "game/ui/common/CurrencyIndicator.h"
#include "game/ui/common/ParentChanger.h"
#include "game/ui/lobby/LobbyScreen.h"

namespace Tarvolin::Meta::Cards {

namespace {

// The switch has no default, so a value outside the three rarities falls through to the throw
// instead of showing a wrong name.
std::string_view RarityKey(CardConfig::ECardRarity rarity) {
    switch (rarity) {
        case CardConfig::ECardRarity::Common: return "cards.rarity_common";
        case CardConfig::ECardRarity::Rare: return "cards.rarity_rare";
        case CardConfig::ECardRarity::Epic: return "cards.rarity_epic";
    }
    throw std::out_of_range(fmt::format("card rarity {} has no name", static_cast<int>(rarity)));
}

// Null when there is no controller, no lobby screen, or the lobby's active panel is another one.
CardsTabPanel* OpenCardsTab() {
    Tarvolin::UI::UIController* ui = Global::UIController();
    Tarvolin::UI::LobbyScreen* lobby = ui ? ui->GetScreen<Tarvolin::UI::LobbyScreen>() : nullptr;
    return lobby ? dynamic_cast<CardsTabPanel*>(lobby->ActivePanel()) : nullptr;
}

}  // namespace

CardUpgradeScreen* CardUpgradeScreen::Open(const CardConfig& config) {
    Tarvolin::UI::UIController* ui = Global::UIController();
    // Asking for an existing screen first keeps a second tap from stacking another window or
    // swapping the card of the open one.
    if (!ui || ui->GetScreen<CardUpgradeScreen>()) return nullptr;
    CardUpgradeScreen* screen = ui->ShowScreen<CardUpgradeScreen>();
    if (screen) screen->SetCard(config);
    return screen;
}

void CardUpgradeScreen::Reflect(Engine::Fields& fields) {
    fields.Field("iconImage", iconImage);
    fields.Field("nameText", nameText);
    fields.Field("descriptionText", descriptionText);
    progress.Reflect(fields);
    fields.Field("upgradePurchaseButton", upgradePurchaseButton);
    fields.Field("rarityText", rarityText);
    fields.Field("rarityImage", rarityImage);
    fields.Field("healthStats", healthStats);
    fields.Field("damageStats", damageStats);
    fields.Field("equipButton", equipButton);
    fields.Field("closeButton", closeButton);
}

void CardUpgradeScreen::OnCreated() {
    UIScreenBase::OnCreated();
    // On every way out, an animated hide or a removal at once, so the lobby never loses its counter.
    hideSubscription = OnHide.Add([this] { RestoreCurrencyCounter(); });
    if (closeButton) closeSubscription = closeButton->Clicked.Add([this] { Hide(); });
    if (equipButton) equipSubscription = equipButton->Clicked.Add([this] { Equip(); });
}

void CardUpgradeScreen::OnFirstFrame() {
    if (Progress::PlayerProgress::HasInstance())
        cardChangedSubscription =
            Progress::PlayerProgress::Instance().CardsData().OnCardDataChanged.Add([this](int id) {
                // Upgrade does not redraw anything itself; the new level reaches the screen
                // through this handler.
                if (config && config->ID() == id) UpdateState();
            });
    if (upgradePurchaseButton) purchaseSubscription = upgradePurchaseButton->OnPurchase.Add([this] { Upgrade(); });
    LiftCurrencyCounter();
}

void CardUpgradeScreen::SetCard(const CardConfig& card) {
    // Only the address is kept, so the config must outlive its use here. It is set first because
    // UpdateState at the end reads it.
    config = &card;
    if (iconImage)
        if (auto sprite = card.Icon().Get()) iconImage->SetSprite(std::move(sprite));
    if (nameText) nameText->SetText(card.CardName().ToString());
    if (descriptionText) descriptionText->SetText(card.Description().ToString());
    // Without CardsParameters the name and frame of the rarity are tinted white.
    Engine::Color rarityColor =
        CardsParameters::Instance() ? CardsParameters::Instance()->GetRarityColor(card.Rarity()) : Engine::Color::White();
    if (rarityText) {
        rarityText->SetText(Engine::Localization::Get(RarityKey(card.Rarity())));
        rarityText->SetColor(rarityColor);
    }
    if (rarityImage) rarityImage->SetColor(rarityColor);
    // Placing needs the cards tab's slots; a card already in the deck can change places with another.
    if (equipButton) equipButton->GetEntity().Activate(OpenCardsTab() != nullptr);
    UpdateState();
}

// Returns with the display unchanged when the card has no data in the collection or its config
// leads to no unit, as there is no level to show.
void CardUpgradeScreen::UpdateState() {
    if (!config || !Progress::PlayerProgress::HasInstance()) return;
    const CardsManager::CardData* card = Progress::PlayerProgress::Instance().CardsData().GetCardData(config->ID());
    const Gameplay::Units::UnitConfig* unit = config->UnitID().Item();
    if (!card || !unit) return;
    progress.Show(*config);
    // A negative level is treated as 0 for the stats, the price and the copies alike.
    int level = std::max(0, card->Level);
    const auto& now = unit->GetLevelValues(level);
    bool belowTop = level < unit->MaxLevel();
    // The top level has no values after it, so this branch must return before level + 1 is asked
    // for. With a MaxLevel of 5, level 4 shows the values of 4 and 5, while level 5 shows its own
    // alone and hides the button.
    if (!belowTop) {
        if (healthStats) healthStats->SetCurrentValueOnly(CardUpgradeStats::HealthText(now.Health()));
        if (damageStats) damageStats->SetCurrentValueOnly(CardUpgradeStats::DamageText(now.Damage()));
        if (upgradePurchaseButton) upgradePurchaseButton->GetEntity().Activate(false);
        return;
    }
    const auto& next = unit->GetLevelValues(level + 1);
    if (healthStats) healthStats->SetValues(CardUpgradeStats::HealthText(now.Health()), CardUpgradeStats::HealthText(next.Health()));
    if (damageStats) damageStats->SetValues(CardUpgradeStats::DamageText(now.Damage()), CardUpgradeStats::DamageText(next.Damage()));
    if (!upgradePurchaseButton) return;
    // The button may have been hidden by an earlier pass for a card at its top level.
    upgradePurchaseButton->GetEntity().Activate(true);
    // The price is looked up by the level to be reached, the copies below by the present one: at
    // level 2 the calls take 3 and 2.
    std::optional<Currencies::CurrencyData> price =
        CardsParameters::Instance() ? CardsParameters::Instance()->GetPriceForNextLevel(level + 1) : std::nullopt;
    // A level without a price cannot be bought: the button stays, shut.
    if (price) upgradePurchaseButton->SetPrice(*price);
    // Comes after SetPrice because it refreshes the button, which should then judge the new price.
    // A missing price makes the condition false; otherwise a need of 10 copies is met by 10 but
    // not by 9.
    upgradePurchaseButton->SetPurchaseCondition(price && card->Progress >= CardsParameters::GetStackValueForNextLevel(level));
}

void CardUpgradeScreen::Upgrade() {
    if (config && Progress::PlayerProgress::HasInstance())
        Progress::PlayerProgress::Instance().CardsData().TryUpgradeCard(config->ID());
}

// The tab is looked up again at the click, as the active panel is not stored. The screen closes
// even when there is no tab to place the card on.
void CardUpgradeScreen::Equip() {
    CardsTabPanel* panel = OpenCardsTab();
    if (panel && config) panel->SetSelectedCard(*config);
    Hide();
}

// Moves the first soft currency indicator found below the lobby. If it already carries a
// ParentChanger, currencyParentChanger stays null, so closing this screen does not put back a
// counter it did not lift.
void CardUpgradeScreen::LiftCurrencyCounter() {
    Tarvolin::UI::UIController* ui = Global::UIController();
    Tarvolin::UI::LobbyScreen* lobby = ui ? ui->GetScreen<Tarvolin::UI::LobbyScreen>() : nullptr;
    if (!lobby) return;
    for (Tarvolin::UI::CurrencyIndicator* indicator : lobby->GetEntity().FindAllBelow<Tarvolin::UI::CurrencyIndicator>()) {
        if (indicator->Currency() != Currencies::ECurrencyType::Soft) continue;
        if (indicator->GetEntity().Find<Utilities::ParentChanger>()) return;  // lifted by another window already
        auto& changer = indicator->GetEntity().Add<Utilities::ParentChanger>();
        changer.SetNewParent(GetTransform());
        currencyParentChanger = &changer;
        return;
    }
}

void CardUpgradeScreen::RestoreCurrencyCounter() {
    if (currencyParentChanger) currencyParentChanger->SetDefaultParent();
    // Cleared so that a second call does nothing.
    currencyParentChanger = nullptr;
}

}  // namespace Tarvolin::Meta::Cards
