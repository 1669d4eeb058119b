/*
 * Runs one card choice from the offer to the closing of the window. FillCards builds the hand,
 * OnFrame counts down, and a tap, a drag, the popup, the timer or the back key ends the choice
 * through TakeChoice, which lets one of them through. A taken card reports back through OnSelect
 * to OnCardSelected, which closes at once for a spawn card and plays TakeAnimation for the others.
 * HideCards and ShowCards move cards out of the way and back during a placement, using each card's
 * UiGroup as the record of who stepped aside. OnHidden clears up whatever the choice left open.
 */
#include "game/ui/battle/CardsScreen.h"

#include <fmt/format.h>

#include <stdexcept>

#include "engine/assets/Fields.h"
#include "engine/assets/Template.h"
#include "engine/assets/Templates.h"
#include "engine/core/Entity.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/input/Input.h"
#include "engine/routines/Routines.h"
#include "engine/time/Time.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/FitToContent.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/UiGroup.h"
#include "engine/ui/UiRect.h"
#include "game/combat/Building.h"
#include "game/combat/SpawnBox.h"
#include "game/core/Configs/CardConfig.h"
#include "game/core/GeneralParameters.h"
#include "game/core/Global.h"
#include "game/match/Level.h"
#include "game/ui/UIController.h"
#include "game/ui/UIExtensions.h"
#include "game/ui/battle/Card.h"
#include "game/ui/battle/SelectionTimer.h"
#include "game/ui/battle/UnitPlacementScreen.h"

namespace Tarvolin::Gameplay::Cards {

using Meta::Cards::ECardType;

namespace {

/// Steps the card aside or brings it back: what it shows and whether it answers the pointer.
void SetAnswering(Card& card, bool answering) {
    if (Engine::UiGroup* group = card.CanvasGroup()) {
        group->SetInteractable(answering);
        group->SetBlocksPointer(answering);
    }
}

/// Switches off the layout above `element`, so the cards keep their places while one is animated or removed.
void FreezeLayout(Engine::Transform* element) {
    Engine::UiRect* rect = element ? Engine::UiRect::Of(element->GetEntity()) : nullptr;
    if (!rect) return;
    if (Engine::LayoutGroup* layout = rect->Layout()) {
        // The layout is brought up to date before it is switched off. Otherwise newly added cards
        // would be frozen in places that were never worked out.
        layout->RefreshNow();
        layout->SetEnabled(false);
    }
    if (Engine::FitToContent* fitter = rect->Fitter()) fitter->SetEnabled(false);
}

}  // namespace

void CardsScreen::Reflect(Engine::Fields& fields) {
    fields.Field("cardsRoot", cardsRoot);
    fields.Field("unitCardTemplate", unitCardTemplate);
    fields.Field("unitCardTemplateOldSelection", unitCardTemplateOldSelection);
    fields.Field("upgradeCardTemplate", upgradeCardTemplate);
    fields.Field("doublerCardTemplate", doublerCardTemplate);
    fields.Field("buildingCardTemplate", buildingCardTemplate);
    fields.Field("comebackBonus", comebackBonus);
    fields.Field("selectionTimer", selectionTimer);
    fields.Field("objectsToHideAfterSelect", objectsToHideAfterSelect);
}

void CardsScreen::OnCreated() {
    UIScreenBase::OnCreated();
    if (comebackBonus) comebackBonus->Activate(false);
    hideSubscription = OnHide.Add([this] { OnHidden(); });
}

// The field starts at 0, which OnFrame reads as time run out, so it has to be filled before the
// countdown is first looked at.
void CardsScreen::OnFirstFrame() { timeLeft = Global::GeneralParameters().CardSelectionTime(); }

const Engine::TemplateRef& CardsScreen::TemplateFor(const Meta::Cards::CardConfig& config) const {
    switch (config.CardType()) {
        case ECardType::UnitSpawn:
            return Global::GeneralParameters().OldUnitsSelection() ? unitCardTemplateOldSelection : unitCardTemplate;
        case ECardType::UnitDoubler:
            return doublerCardTemplate;
        case ECardType::ConstructionUpgrade:
            return buildingCardTemplate;
        case ECardType::UnitUpgrade:
            return upgradeCardTemplate;
    }
    // Reached only by a value outside the four cases. FillCards does not catch it, so cards built
    // earlier in the loop stay in the hand.
    throw std::out_of_range(fmt::format("cardType: {} is no card type", int(config.CardType())));
}

void CardsScreen::FillCards(const std::vector<const Meta::Cards::CardConfig*>& cardsConfigs) {
    Engine::Transform& root = cardsRoot ? cardsRoot->GetTransform() : GetTransform();
    for (const Meta::Cards::CardConfig* config : cardsConfigs) {
        // A null config, a missing template or a template without a Card drops that one entry, and
        // the rest of the offer is still shown.
        if (!config) continue;
        const Engine::TemplateRef& reference = TemplateFor(*config);
        std::shared_ptr<Engine::Template> source = reference.Get();
        if (!source) {
            Engine::Log::Error("CardsScreen", fmt::format("no card template '{}' to show card {} with",
                                                          reference.Path(), config->ID()));
            continue;
        }
        Engine::Entity& entity = Engine::Templates::Copy(*source, &root);
        Card* card = entity.Find<Card>();
        if (!card) {
            Engine::Log::Error("CardsScreen", fmt::format("the card template '{}' has no Card", reference.Path()));
            // The copy is already a child of the root, so it must be destroyed or it would stay in
            // the hand as a dead card.
            Engine::Destroy(&entity);
            continue;
        }
        // The face is set before the subscription and the list entry, so every card in the hand
        // has a config.
        card->SetCard(*config);
        cardSubscriptions.push_back(card->OnSelect.Add([this, card] { OnCardSelected(*card); }));
        cards.emplace_back(card);
    }
    // Done once after the loop, when all cards are present, so that the final spacing is what gets
    // frozen.
    FreezeLayout(&root);
    if (cards.empty()) {
        // Nothing to offer: the choice is skipped rather than left to a timer with nothing to take.
        Engine::Log::Info("CardsScreen", "the offer is empty, so this card choice is skipped");
        if (TakeChoice()) Hide();
    }
}

bool CardsScreen::TakeChoice() {
    // A hiding window refuses as well, so a late tap or release during the closing changes
    // nothing.
    if (choiceTaken || IsHidden()) return false;
    choiceTaken = true;
    isTimerActive = false;
    return true;
}

void CardsScreen::OnFrame() {
    // The back key uses up the choice before hiding, so a card tapped in the same frame is
    // refused. ClosesOnBack is false, which leaves the key to this method.
    if (Engine::Input::KeyPressedThisFrame(Engine::EKey::Escape) && TakeChoice()) {
        Hide();
        return;
    }
    if (!isTimerActive) return;
    if (timeLeft <= 0) {
        // Select asks for the choice itself, so it must not be taken here first or the card would
        // be refused. If the hand is empty or the drawn card is gone, the window closes without a
        // card.
        if (Card* card = cards.empty() ? nullptr : cards[size_t(Engine::Random::Range(0, int(cards.size())))].Get())
            card->Select();
        else if (TakeChoice())
            Hide();
        return;
    }
    // The check above comes before the subtraction, so running out is acted on one frame later:
    // 0.01 s left and a 0.02 s frame give -0.01, and the next frame takes a card.
    timeLeft -= Engine::Time::DeltaTime();
    if (selectionTimer) selectionTimer->SetProgress(timeLeft / Global::GeneralParameters().CardSelectionTime());
}

void CardsScreen::OnCardSelected(Card& card) {
    if (card.Config() && card.Config()->CardType() == ECardType::UnitSpawn) {
        // The units are already in play, so there is no card animation to wait for.
        if (!IsHidden()) Hide();
        return;
    }
    DisableTimerAndInteractionWithCards(&card);
    Engine::StartRoutine(*this, TakeAnimation(&card));
}

// Holds the card by reference, not by plain pointer, because it may be destroyed while the routine
// is suspended; each use after a wait checks it again.
Engine::Routine CardsScreen::TakeAnimation(Engine::Ref<Card> taken) {
    for (const auto& entity : objectsToHideAfterSelect)
        if (entity) entity->Activate(false);
    ToggleRaycasts(false);
    // Must precede SetAsLastSibling below: an active layout would answer the new sibling order by
    // moving the cards.
    if (taken) FreezeLayout(taken->GetTransform().Parent());
    co_await Engine::NextFrame();

    for (const auto& card : cards) {
        if (!card) continue;
        SetAnswering(*card, false);
        if (card != taken) UIExtensions::ScaleDisappear(card->GetTransform(), 0.25f, false, nullptr, 0, Engine::EEase::InBack);
    }
    co_await Engine::WaitRealSeconds(0.1f);

    if (taken) {
        Engine::Transform& transform = taken->GetTransform();
        // Drawn last among its siblings, so the growing card covers its neighbours.
        transform.SetAsLastSibling();
        Engine::Tween::Scale(transform, transform.LocalScale() * 1.2f, 0.3f).SetEase(Engine::EEase::OutBack).SetUnscaled(true);
    }
    // Outlasts the 0.3 s growth. Together with the 0.1 s above, the window closes about 0.6 s
    // after the animation starts, in real time even if the game is slowed or paused.
    co_await Engine::WaitRealSeconds(0.5f);
    // Something else may have hidden the window during the waits.
    if (!IsHidden()) Hide();
}

// Reached however the window closes, so a drag cut short by the timer loses its ghosts here, and
// the later OnDragEnd finds none and does nothing.
void CardsScreen::OnHidden() {
    isTimerActive = false;
    for (const auto& card : cards)
        if (card) card->DropDraggedUnits();
    if (Buildings::SpawnBox* box = PlayerSpawnBox()) box->ToggleSprite(false);
    if (UI::UIController* ui = Global::UIController()) ui->HideScreen<UI::UnitPlacementScreen>();
}

void CardsScreen::HideCards(const Card* activeCard) {
    for (const auto& card : cards) {
        if (!card || card.Get() == activeCard) continue;
        // Ends any running animation first, so an earlier appearance does not compete with this
        // one for the scale.
        Engine::Tweens::Kill(card->GetTransform(), true);
        SetAnswering(*card, false);
        // The callback runs later, when the card may be gone, so it keeps a checked reference.
        Engine::Ref<Card> faded = card;
        UIExtensions::ScaleDisappear(card->GetTransform(), 0.15f, true, [faded] {
            if (faded && faded->CanvasGroup()) faded->CanvasGroup()->SetOpacity(0);
        });
    }
}

void CardsScreen::ShowCards() {
    for (const auto& card : cards) {
        // A card that still answers the pointer never stepped aside, so it is skipped and does not
        // replay its appearance.
        if (!card || !card->CanvasGroup() || card->CanvasGroup()->Interactable()) continue;
        Engine::Tweens::Kill(card->GetTransform(), true);
        // Undoes the shrinking and the zero opacity left by HideCards before the card grows in.
        card->ResetScale();
        card->CanvasGroup()->SetOpacity(1);
        // A card switched off for the rest of the choice comes back into view only.
        SetAnswering(*card, !interactionLimited || card.Get() == onlyAnswering.Get());
        UIExtensions::ScaleAppear(card->GetTransform(), 0.2f, nullptr, Engine::EEase::OutBack);
    }
}

void CardsScreen::DisableTimerAndInteractionWithCards(const Card* activeCard) {
    isTimerActive = false;
    // Remembered for ShowCards, which would otherwise switch every returning card back on. With a
    // null active card no card answers again.
    interactionLimited = true;
    onlyAnswering = activeCard;
    if (selectionTimer) selectionTimer->GetEntity().Activate(false);
    for (const auto& card : cards)
        if (card && card.Get() != activeCard) SetAnswering(*card, false);
}

Buildings::SpawnBox* CardsScreen::PlayerSpawnBox() {
    // Looked up on each call and not cached; a missing level, building or box each lead to null,
    // which callers must check.
    const Level* level = Level::Instance();
    const Buildings::Building* building = level ? level->GetBuilding(EUnitTeam::Player) : nullptr;
    return building ? building->GetSpawnBox() : nullptr;
}

}  // namespace Tarvolin::Gameplay::Cards
