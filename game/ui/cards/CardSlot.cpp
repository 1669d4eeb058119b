/*
 * Shows one card and keeps it current. Initialize sets the picture and rarity colour, and
 * UpdateState redraws the progress part when this card's data or a currency amount changes. Until
 * a card is given, those handlers change nothing. A tap goes through Select, which asks the panel
 * found above the slot whether a card is waiting for a place.
 */
#include "game/ui/cards/CardSlot.h"

#include "engine/assets/Fields.h"
#include "engine/core/Entity.h"
#include "engine/platform/Haptics.h"
#include "engine/render/Sprite.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/core/Configs/CardConfig.h"
#include "game/core/EventBus.h"
#include "game/progress/CardsParameters.h"
#include "game/progress/PlayerProgress.h"
#include "game/ui/cards/CardUpgradeScreen.h"
#include "game/ui/cards/CardsTabPanel.h"

namespace Tarvolin::Meta::Cards {

void CardSlot::Reflect(Engine::Fields& fields) {
    fields.Field("rarityImage", rarityImage);
    fields.Field("icon", icon);
    progress.Reflect(fields);
    fields.Field("animationAngle", animationAngle);
    fields.Field("animationDuration", animationDuration);
}

void CardSlot::AddRequiredComponents(Engine::Entity& entity) { entity.FindOrAdd<Engine::Button>(); }

void CardSlot::OnCreated() {
    button = GetEntity().Find<Engine::Button>();
    clickSubscription = button->Clicked.Add([this] { Select(); });
}

// Without a PlayerProgress instance at this point no card subscription is made here, and currency
// changes alone refresh the slot by event.
void CardSlot::OnFirstFrame() {
    cardsTabPanel = GetEntity().FindAbove<CardsTabPanel>();
    if (Progress::PlayerProgress::HasInstance())
        cardChangedSubscription = Progress::PlayerProgress::Instance().CardsData().OnCardDataChanged.Add([this](int id) {
            if (config && config->ID() == id) UpdateState();
        });
    currencySubscription = EventBus::CurrencyAmountChanged.Add([this](const Currencies::CurrencyData&) { UpdateState(); });
}

// A null card returns before anything is touched, so the card shown earlier stays.
void CardSlot::Initialize(const CardConfig* card) {
    if (!card) return;
    config = card;
    if (icon)
        if (auto sprite = card->Icon().Get()) icon->SetSprite(std::move(sprite));
    if (rarityImage && CardsParameters::Instance())
        rarityImage->SetColor(CardsParameters::Instance()->GetRarityColor(card->Rarity()));
    UpdateState();
}

void CardSlot::UpdateState() {
    if (config) progress.Show(*config);
}

void CardSlot::Select() {
    // Without a panel above it, the slot always takes the upgrade screen branch.
    if (cardsTabPanel && cardsTabPanel->SelectedCard()) {
        cardsTabPanel->PlaceCardToSlot(*this);
    } else {
        // The button click sound joins here once the game has its sound bank.
        OpenWindow();
    }
    Engine::Haptics::Play(Engine::EHapticPreset::Selection);
}

void CardSlot::OpenWindow() {
    if (config) CardUpgradeScreen::Open(*config);
}

void CardSlot::PlayAnimation() {
    Engine::Transform& transform = GetTransform();
    // An earlier wobble loops without end, so it is killed before a new one starts on the same
    // transform.
    Engine::Tweens::Kill(transform);
    float swing = animationDuration;
    float angle = animationAngle;
    // The first turn covers half the distance of a full swing, so it gets half the time: with 5
    // degrees and 0.3 s, 0.15 s to +5, then 0.3 s for each way between +5 and -5.
    Engine::Tween::Rotate(transform, angle, swing * 0.5f)
        .SetEase(Engine::EEase::OutSine)
        .SetUnscaled(true)
        .OnComplete([&transform, angle, swing] {
            Engine::Tween::Rotate(transform, -angle, swing)
                .SetEase(Engine::EEase::InOutSine)
                .SetLoops(-1, Engine::ELoopType::Yoyo)
                .SetUnscaled(true);
        });
}

void CardSlot::StopAnimation() {
    // The endless swing must be gone before the turn back, or both would drive the same rotation.
    // At 0.3 s the turn takes 0.075 s.
    Engine::Tweens::Kill(GetTransform());
    Engine::Tween::Rotate(GetTransform(), 0, animationDuration * 0.25f).SetUnscaled(true);
}

}  // namespace Tarvolin::Meta::Cards
