/*
 * Offers the player a row of building cards, picks one at random when the time runs out, and plays
 * the animation that closes the window. OnCreated chooses the options, from the tutorial if it
 * gives some and else from the level, and SetOptions turns them into cards. A card's OnSelect
 * leads to OnCardSelected, which stops the timer and starts SelectionAnimation, and that routine
 * ends in Hide. The flag choiceTaken, set by TakeChoice and never cleared, limits the window to
 * one pick and also freezes the set of cards.
 */
#include "game/ui/battle/BuildingSelectionScreen.h"

#include <algorithm>
#include <utility>

#include "engine/assets/Fields.h"
#include "engine/assets/Templates.h"
#include "engine/core/Entity.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/routines/Routines.h"
#include "engine/time/Time.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"
#include "engine/ui/FitToContent.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/UiGroup.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/UiTweens.h"
#include "game/core/Configs/BuildingConfig.h"
#include "game/core/GeneralParameters.h"
#include "game/core/Global.h"
#include "game/match/LevelConfig.h"
#include "game/match/LevelController.h"
#include "game/match/TutorialController.h"
#include "game/match/TutorialParameters.h"
#include "game/ui/UIExtensions.h"
#include "game/ui/battle/BuildingVariantUI.h"
#include "game/ui/battle/SelectionTimer.h"

namespace Tarvolin::UI {

using GameAssets::Scripts::UI::BuildingVariantUI;

namespace {

/// The current level's buildings in random order (a uniform key each, sorted by key), at most `count`.
std::vector<const Gameplay::Buildings::BuildingConfig*> DrawOptions(int count) {
    const Flow::LevelController* level = Flow::LevelController::Instance();
    const Levels::LevelConfig* config = level ? level->CurrentLevelConfig() : nullptr;
    if (!config) {
        Engine::Log::Error("BuildingSelectionScreen", "no level is loaded, so there are no buildings to choose from");
        return {};
    }
    std::vector<std::pair<float, const Gameplay::Buildings::BuildingConfig*>> keyed;
    // Only buildings the bank has receive a key, so an unknown identifier does not use up one of
    // the `count` places.
    for (const Gameplay::Buildings::BuildingID& id : config->AvailableBuildings()) {
        if (const auto* building = id.Item())
            keyed.emplace_back(Engine::Random::Value(), building);
        else
            Engine::Log::Error("BuildingSelectionScreen",
                               "the level offers building " + std::to_string(id.ID()) + ", which BuildingsBank lacks");
    }
    // Buildings with keys 0.7, 0.2 and 0.5 come out as second, third, first; a count of 2 then
    // keeps the second and the third. Only the keys are compared, and equal keys leave the level's
    // order as it was.
    std::stable_sort(keyed.begin(), keyed.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<const Gameplay::Buildings::BuildingConfig*> options;
    for (const auto& [key, building] : keyed)
        if (int(options.size()) < count) options.push_back(building);
    return options;
}

/// The first-match tutorial's buildings in their authored order, at most `count`; an identifier BuildingsBank lacks
/// is logged and left out. Empty when the tutorial is not active or names no building the bank has, and the level's
/// own are offered then.
std::vector<const Gameplay::Buildings::BuildingConfig*> TutorialOptions(int count) {
    using GameAssets::Scripts::Common::TutorialParameters;
    if (!Gameplay::TutorialController::IsMatchTutorialActive()) return {};
    const TutorialParameters* tutorial = TutorialParameters::Instance();
    if (!tutorial) return {};
    std::vector<const Gameplay::Buildings::BuildingConfig*> options;
    for (const Gameplay::Buildings::BuildingID& id : tutorial->PlayerBuildingOptions()) {
        if (int(options.size()) == count) break;
        if (const auto* building = id.Item()) options.push_back(building);
        else
            Engine::Log::Error("BuildingSelectionScreen", "TutorialParameters offers building " +
                                                              std::to_string(id.ID()) + ", which BuildingsBank lacks");
    }
    return options;
}

}  // namespace

void BuildingSelectionScreen::Reflect(Engine::Fields& fields) {
    fields.Field("buildingCardOrigin", buildingCardOrigin);
    fields.Field("selectionTimer", selectionTimer);
    fields.Field("objectsToHideAfterSelect", objectsToHideAfterSelect);
}

void BuildingSelectionScreen::OnCreated() {
    UIScreenBase::OnCreated();
    // Hide only begins a fade, and the window still exists while it runs; stopping the timer here
    // keeps it from running out and picking a card in that time.
    hideSubscription = OnHide.Add([this] { isTimerActive = false; });
    int count = Global::GeneralParameters().CardsToSelectCount();
    std::vector<const Gameplay::Buildings::BuildingConfig*> options = TutorialOptions(count);
    // Needs buildingCardOrigin to be filled already, since the cards are built on it at once.
    SetOptions(options.empty() ? DrawOptions(count) : options);
}

void BuildingSelectionScreen::SetOptions(const std::vector<const Gameplay::Buildings::BuildingConfig*>& options) {
    if (choiceTaken) return;
    if (!buildingCardOrigin) {
        Engine::Log::Error("BuildingSelectionScreen", "the window has no buildingCardOrigin to show the buildings on");
        return;
    }
    // Starts at 1 because the first card is the authored one, which is used again and must survive
    // as the source of the copies.
    for (size_t i = 1; i < cards.size(); ++i) {
        if (!cards[i]) continue;
        cards[i]->GetEntity().Activate(false);
        Engine::Destroy(&cards[i]->GetEntity());
    }
    cards.clear();
    // The authored card stays, so its earlier subscription has to go, or one selection would reach
    // OnCardSelected twice.
    cardSubscriptions.clear();
    Engine::Entity& origin = buildingCardOrigin->GetEntity();
    origin.Activate(!options.empty());
    for (size_t i = 0; i < options.size(); ++i) {
        BuildingVariantUI* card = buildingCardOrigin.Get();
        if (i > 0) card = Engine::Templates::Copy(origin, origin.GetTransform().Parent()).Find<BuildingVariantUI>();
        // Each pointer in `options` is dereferenced unchecked, so the list must not contain null.
        card->SetBuilding(*options[i]);
        cardSubscriptions.push_back(card->OnSelect.Add([this, card] { OnCardSelected(*card); }));
        cards.emplace_back(card);
    }
}

// timeLeft starts at 0, which OnFrame takes for time that has run out, so the full time has to be
// set before the first countdown step.
void BuildingSelectionScreen::OnFirstFrame() { timeLeft = Global::GeneralParameters().CardSelectionTime(); }

bool BuildingSelectionScreen::TakeChoice() {
    // A window that is hiding refuses too, so a tap during the fade cannot count as a pick.
    if (choiceTaken || IsHidden()) return false;
    choiceTaken = true;
    isTimerActive = false;
    return true;
}

void BuildingSelectionScreen::OnFrame() {
    if (!isTimerActive) return;
    if (timeLeft <= 0) {
        if (cards.empty()) {
            isTimerActive = false;
            Hide();
            return;
        }
        // A card that no longer exists gives null here; nothing is picked then, and since the
        // timer is still active the next frame draws again.
        if (BuildingVariantUI* card = cards[size_t(Engine::Random::Range(0, int(cards.size())))].Get()) card->Select();
        return;
    }
    timeLeft -= Engine::Time::DeltaTime();
    // The bar gets the share of time left: 2.5 of 10 seconds is 0.25. A selection time of 0 is
    // caught by the branch above before it could divide.
    if (selectionTimer) selectionTimer->SetProgress(timeLeft / Global::GeneralParameters().CardSelectionTime());
}

void BuildingSelectionScreen::DisableTimerAndInteractionWithCards(const BuildingVariantUI* activeCard) {
    isTimerActive = false;
    if (selectionTimer) selectionTimer->GetEntity().Activate(false);
    for (const auto& other : cards) {
        // With a null activeCard no live card is spared, so all of them stop answering.
        if (other.Get() == activeCard || !other || !other->CanvasGroup()) continue;
        other->CanvasGroup()->SetInteractable(false);
        other->CanvasGroup()->SetBlocksPointer(false);
    }
}

void BuildingSelectionScreen::OnCardSelected(BuildingVariantUI& card) {
    DisableTimerAndInteractionWithCards(&card);
    // The routine takes the card as a Ref by value, so it holds its own copy across the waits and
    // can test after each one whether the card still exists.
    Engine::StartRoutine(*this, SelectionAnimation(&card));
}

Engine::Routine BuildingSelectionScreen::SelectionAnimation(Engine::Ref<BuildingVariantUI> selected) {
    for (const auto& entity : objectsToHideAfterSelect)
        if (entity) entity->Activate(false);
    // Switches off hit-testing for the whole window, the picked card included, for the rest of the
    // animation.
    SetEnabled(false);
    // The row's layout would pull the cards back into line every frame; from here on they keep their places.
    if (Engine::UiRect* row = selected ? Engine::UiRect::Of(selected->GetEntity().GetTransform().Parent()->GetEntity())
                                       : nullptr) {
        if (Engine::LayoutGroup* layout = row->Layout()) layout->SetEnabled(false);
        if (Engine::FitToContent* fitter = row->Fitter()) fitter->SetEnabled(false);
    }
    co_await Engine::NextFrame();
    if (!selected) co_return;

    // The second card's place, lowered; with a single card, the card's own place.
    BuildingVariantUI& anchor = cards.size() > 1 && cards[1] ? *cards[1] : *selected;
    // Copied as a value before the cards start to move. With three cards and the second at (0,
    // 50), the picked one goes to (0, -150). If the second card no longer exists, the picked
    // card's own place is used.
    Engine::Vector2 target = Engine::UiRect::Of(anchor.GetEntity())->Offset() - Engine::Vector2{0, SelectedCardDrop};
    for (const auto& card : cards) {
        if (!card) continue;
        if (card->CanvasGroup()) card->CanvasGroup()->SetInteractable(false);
        // The picked card only grows: shrinking it too would fight the growth for its scale.
        if (card != selected)
            UIExtensions::ScaleDisappear(card->GetTransform(), 0.25f, false, nullptr, 0, Engine::EEase::InBack);
    }
    // Shorter than the 0.25 seconds the other cards take to shrink, so the picked card sets off
    // 0.065 seconds before they are gone.
    co_await Engine::WaitRealSeconds(0.185f);
    if (!selected) co_return;

    Engine::Transform& transform = selected->GetTransform();
    // Safe for the positions only because the row's layout is off; an active layout would place
    // the card last in the row.
    transform.SetAsLastSibling();
    Engine::UiTweens::Move(*Engine::UiRect::Of(selected->GetEntity()), target, 0.35f).SetUnscaled(true);
    Engine::Tween::Scale(transform, transform.LocalScale() * 1.25f, 0.65f)
        .SetEase(Engine::EEase::OutBack)
        .SetUnscaled(true);
    // Counted from the start of both tweens: the move ends at 0.35 and the growth at 0.65, which
    // leaves the enlarged card still for 0.25 seconds before the window fades.
    co_await Engine::WaitRealSeconds(0.9f);
    Hide();
}

}  // namespace Tarvolin::UI
