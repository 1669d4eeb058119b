/*
 * Drives one card picture through two independent conditions: whether the card is owned or
 * equipped, and whether its toggle is on. Initialize sets the config, draws it and, for a grid
 * card, subscribes to the collection and the currency; those events then redraw it through
 * UpdateState, RefreshNewLabel and ToggleEquippedState. The toggle opens and closes the selected
 * look, whose buttons lead to the upgrade screen or hand the card to CardsTabPanel for placement.
 * `config` is the shared state, and most methods do nothing until it is set.
 */
#include "game/ui/cards/CollectionCard.h"

#include "engine/assets/Fields.h"
#include "engine/core/Entity.h"
#include "engine/platform/Haptics.h"
#include "engine/render/Sprite.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "game/core/Configs/CardConfig.h"
#include "game/core/EventBus.h"
#include "game/progress/CardsParameters.h"
#include "game/progress/PlayerProgress.h"
#include "game/ui/cards/CardUpgradeScreen.h"
#include "game/ui/cards/CardsTabPanel.h"

namespace Tarvolin::Meta::Cards {

namespace {
CardsManager& CollectionCardCards() { return Progress::PlayerProgress::Instance().CardsData(); }
}  // namespace

void CollectionCard::Reflect(Engine::Fields& fields) {
    fields.Field("rarityImage", rarityImage);
    fields.Field("defaultState", defaultState);
    fields.Field("inactiveState", inactiveState);
    fields.Field("icon", icon);
    fields.Field("nameText", nameText);
    fields.Field("levelGroup", levelGroup);
    fields.Field("progressGroup", progressGroup);
    progress.Reflect(fields);
    fields.Field("newLabel", newLabel);
    fields.Field("selectedState", selectedState);
    fields.Field("selectedStateBackground", selectedStateBackground);
    fields.Field("upgradeButton", upgradeButton);
    fields.Field("equipButton", equipButton);
}

// `toggle` is used without a null check from OnCreated on, so the entity must have one by then.
void CollectionCard::AddRequiredComponents(Engine::Entity& entity) { entity.FindOrAdd<Engine::Toggle>(); }

void CollectionCard::OnCreated() {
    toggle = GetEntity().Find<Engine::Toggle>();
    toggleSubscription = toggle->ValueChanged.Add([this](bool isOn) { ToggleSelectedState(isOn); });
    if (selectedState) selectedState->Activate(false);
    // Null for a card shown outside the cards tab; each use checks for that.
    cardsTabPanel = GetEntity().FindAbove<CardsTabPanel>();
    if (upgradeButton) upgradeSubscription = upgradeButton->Clicked.Add([this] { ClickUpgradeButton(); });
    if (equipButton) equipSubscription = equipButton->Clicked.Add([this] { ClickEquipButton(); });
}

void CollectionCard::Initialize(const CardConfig& card, bool previewMode) {
    // Only the address is kept, so the config must outlive this card.
    config = &card;
    if (icon)
        if (auto sprite = card.Icon().Get()) icon->SetSprite(std::move(sprite));
    if (nameText) nameText->SetText(card.CardName().ToString());
    if (rarityImage && CardsParameters::Instance())
        rarityImage->SetColor(CardsParameters::Instance()->GetRarityColor(card.Rarity()));
    // Must come before the preview branch: it can show the "new" label and make the toggle
    // interactable, both of which a preview then turns off.
    UpdateState();
    if (previewMode) {
        for (Engine::Entity* part : {progress.UpgradeArrow(), progressGroup.Get(), levelGroup.Get(), newLabel.Get()})
            if (part) part->Activate(false);
        toggle->SetInteractable(false);
        // Leaving here also skips the subscriptions, so no later event brings the hidden parts
        // back on a card used only as a preview.
        return;
    }
    if (auto* group = GetEntity().FindAbove<Engine::ToggleGroup>()) toggle->SetGroup(group);
    // A repeated Initialize would otherwise subscribe again. The callbacks read `config` when they
    // run, so the first subscriptions also serve a card set later.
    if (!subscribed && Progress::PlayerProgress::HasInstance()) {
        subscribed = true;
        CardsManager& cards = CollectionCardCards();
        cardChangedSubscription = cards.OnCardDataChanged.Add([this](int id) {
            if (config && config->ID() == id) UpdateState();
        });
        // The slot index is ignored: a change in any slot may put this card into the deck or take
        // it out.
        slotChangedSubscription = cards.OnItemInSlotChange.Add([this](int) {
            RefreshNewLabel();
            ToggleEquippedState();
        });
        currencySubscription =
            EventBus::CurrencyAmountChanged.Add([this](const Currencies::CurrencyData&) { UpdateState(); });
    }
    ToggleEquippedState();
}

void CollectionCard::UpdateState() {
    if (!config || !Progress::PlayerProgress::HasInstance()) return;
    bool owned = CollectionCardCards().IsCardUnlocked(config->ID());
    if (defaultState) defaultState->Activate(owned);
    if (inactiveState) inactiveState->Activate(!owned);
    toggle->SetInteractable(owned);
    // A card not owned keeps its label and progress parts as they were, since only the inactive
    // look is shown.
    if (!owned) return;
    RefreshNewLabel();
    progress.Show(*config);
}

void CollectionCard::RefreshNewLabel() const {
    if (newLabel && config) newLabel->Activate(!CollectionCardCards().WasCardEquipped(config->ID()));
}

void CollectionCard::ToggleEquippedState() {
    // Deactivates the card's whole entity, not just its picture; the slot-change subscription from
    // Initialize shows it again when the card leaves the deck.
    if (config) GetEntity().Activate(!CollectionCardCards().HasEquippedCard(config->ID()));
}

void CollectionCard::ToggleSelectedState(bool isOn) {
    Engine::Transform* background = selectedStateBackground ? &selectedStateBackground->GetTransform() : nullptr;
    // Comes before `selectedState` is shown: a closing tween ends by hiding it, so reselecting
    // within the 0.1 seconds of DeselectSeconds could otherwise close the look that was just
    // opened.
    if (background) Engine::Tweens::Kill(*background, true);
    if (isOn) {
        if (selectedState) selectedState->Activate(true);
        if (equipButton && config)
            equipButton->GetEntity().Activate(!CollectionCardCards().HasEquippedCard(config->ID()));
        if (background) {
            background->SetLocalScale({0, 0, 1});
            Engine::Tween::Scale(*background, 1, SelectSeconds).SetEase(Engine::EEase::OutBack).SetUnscaled(true);
        }
        // The layout is switched off before the card becomes the last sibling; an active layout
        // group would move it to the end of the grid instead of just drawing it on top.
        if (cardsTabPanel) cardsTabPanel->DisableLayoutGroup();
        GetTransform().SetAsLastSibling();
    } else if (background) {
        // The callback holds its own reference to the entity instead of `this`, so it does not
        // depend on the card still existing when the tween ends.
        Engine::Ref<Engine::Entity> state = selectedState;
        Engine::Tween::Scale(*background, 0, DeselectSeconds)
            .SetEase(Engine::EEase::InBack)
            .SetUnscaled(true)
            .OnComplete([state] {
                if (state) state->Activate(false);
            });
    } else if (selectedState) {
        // With no background to shrink there is no tween to wait for, so the look closes at once.
        selectedState->Activate(false);
    }
    // The button click sound joins here once the game has its sound bank.
    Engine::Haptics::Play(Engine::EHapticPreset::Selection);
}

void CollectionCard::ClickUpgradeButton() {
    toggle->SetIsOn(false);
    if (config) CardUpgradeScreen::Open(*config);
}

void CollectionCard::ClickEquipButton() {
    // Turning the toggle off closes the selected look before the panel starts the placement, which
    // then waits for a tap on a slot.
    toggle->SetIsOn(false);
    if (cardsTabPanel && config) cardsTabPanel->SetSelectedCard(*config);
}


}  // namespace Tarvolin::Meta::Cards
