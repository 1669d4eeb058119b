#include "game/match/FirstMatchTutorial.h"

#include "engine/core/Entity.h"
#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/routines/Routines.h"
#include "engine/routines/Wait.h"
#include "engine/ui/UiRect.h"
#include "game/combat/Building.h"
#include "game/core/Configs/CardConfig.h"
#include "game/core/EventBus.h"
#include "game/core/GeneralParameters.h"
#include "game/core/Global.h"
#include "game/match/Level.h"
#include "game/match/TutorialParameters.h"
#include "game/progress/PlayerProgress.h"
#include "game/ui/HintScreen.h"
#include "game/ui/UIController.h"
#include "game/ui/battle/BuildingSelectionScreen.h"
#include "game/ui/battle/BuildingVariantUI.h"
#include "game/ui/battle/Card.h"
#include "game/ui/battle/CardsScreen.h"

namespace Tarvolin::Gameplay {

using Cards::Card;
using Cards::CardsScreen;
using GameAssets::Scripts::Common::TutorialParameters;
using Meta::Cards::ECardType;

namespace {

constexpr const char* firstMatchTutorialLog = "FirstMatchTutorial";
constexpr Engine::Vector2 tutorialArrowOffset{0, FirstMatchTutorial::ArrowOffsetY};

template <typename T>
T* OpenScreen() {
    UI::UIController* ui = Global::UIController();
    return ui ? ui->GetScreen<T>() : nullptr;
}

template <typename T>
bool IsOpen() {
    return OpenScreen<T>() != nullptr;
}

/// Made outside the co_await expression: the compiler destroys a capturing temporary there twice.
Engine::Wait WhileShown(const Engine::Ref<CardsScreen>& screen) {
    return Engine::While([screen] { return screen && !screen->IsHidden(); });
}

/// The first card of `type` in the hand, in hand order.
Card* FirstCardOfType(const CardsScreen& screen, ECardType type) {
    for (const Engine::Ref<Card>& card : screen.Cards())
        if (card && card->Config() && card->Config()->CardType() == type) return card.Get();
    return nullptr;
}

/// Whether regular choice `index` shows its scripted offer, so its hint has its card.
bool IsScripted(int index) {
    const TutorialParameters* parameters = TutorialParameters::Instance();
    return parameters && parameters->ScriptedOffer(index);
}

/// A screen point as a viewport point (0..1 from the bottom-left).
Engine::Vector2 ScreenToViewport(Engine::Vector2 screen) {
    Engine::Vector2 size = Engine::Renderer::ScreenSize();
    if (size.x <= 0 || size.y <= 0) return {};
    return {screen.x / size.x, screen.y / size.y};
}

/// The viewport point the slide ends at: the middle of the player's building's spawn points.
std::optional<Engine::Vector2> PlayerBuildingViewport() {
    const Level* level = Level::Instance();
    const Buildings::Building* building = level ? level->GetBuilding(EUnitTeam::Player) : nullptr;
    const Engine::Camera* camera = Engine::Camera::Main();
    if (!building || !camera) return std::nullopt;
    return camera->WorldToViewportPoint(building->GetAveragePosition()).XY();
}

}  // namespace

FirstMatchTutorial::FirstMatchTutorial()
    : placementHint("tutorial_placement_hint"),
      placementHintOld("tutorial_placement_hint_old"),
      secondPlacementHint("tutorial_placement_hint_1"),
      secondPlacementHintOld("tutorial_placement_hint_old_1"),
      upgradeHint("tutorial_upgrade_hint") {}

void FirstMatchTutorial::OnFirstFrame() {
    // Listened for from the start, not only after the last hint: should a step wait for a window that never
    // comes, the fight still completes the tutorial, so it is never replayed after a fight was fought.
    gameStartedSubscription = EventBus::GameStarted.Add([this] { CompleteTutorial(); });
    Engine::StartRoutine(*this, Hints());
}

void FirstMatchTutorial::CompleteTutorial() {
    if (completed) return;
    completed = true;
    if (Progress::PlayerProgress* progress = Global::PlayerProgress()) progress->CompleteMatchTutorial();
    else Engine::Log::Error(firstMatchTutorialLog, "there is no saved document to mark the tutorial complete in");
    gameStartedSubscription = {};
    cardSubscription = {};
    Engine::StopAllRoutines(*this);
    HideHint();
    Engine::Destroy(this);
}

UI::HintScreen* FirstMatchTutorial::ShowHint() {
    UI::UIController* ui = Global::UIController();
    hint = ui ? ui->ShowPopup<UI::HintScreen>() : nullptr;
    if (!hint) Engine::Log::Error(firstMatchTutorialLog, "the hint cannot be shown: this step goes without it");
    return hint.Get();
}

void FirstMatchTutorial::HideHint() {
    if (hint && !hint->IsHidden()) hint->HideImmediately();
    hint = nullptr;
}

Engine::Routine FirstMatchTutorial::Hints() {
    co_await BuildingChoice();
    for (int index = 0; index < TutorialParameters::PlacementChoices; ++index) co_await Placement(index);
    co_await Upgrade();
}

Engine::Routine FirstMatchTutorial::BuildingChoice() {
    co_await Engine::Until(&IsOpen<UI::BuildingSelectionScreen>);
    UI::BuildingSelectionScreen* screen = OpenScreen<UI::BuildingSelectionScreen>();
    GameAssets::Scripts::UI::BuildingVariantUI* card =
        screen && !screen->Cards().empty() ? screen->Cards().front().Get() : nullptr;
    if (card) {
        if (UI::HintScreen* shown = ShowHint()) shown->SetTarget(card->GetEntity(), tutorialArrowOffset, 0);
        cardSubscription = card->OnSelect.Add([this] { HideHint(); });
        screen->DisableTimerAndInteractionWithCards(card);
    }
    co_await Engine::While(&IsOpen<UI::BuildingSelectionScreen>);
    cardSubscription = {};
    HideHint();
}

Engine::Routine FirstMatchTutorial::Placement(int index) {
    co_await Engine::Until(&IsOpen<CardsScreen>);
    // One frame for the hand's layout, so the card stands where the hint starts from.
    co_await Engine::NextFrame();
    Engine::Ref<CardsScreen> screen = OpenScreen<CardsScreen>();
    Engine::Ref<Card> card = screen && IsScripted(index) ? FirstCardOfType(*screen, ECardType::UnitSpawn) : nullptr;
    if (!card) {
        Engine::Wait whileShown = WhileShown(screen);
        co_await whileShown;
        co_return;
    }
    screen->DisableTimerAndInteractionWithCards(card.Get());
    unitPlaced = false;
    cardSubscription = card->OnSelect.Add([this] { unitPlaced = true; });
    // The choice also ends without a card when the back key closes the hand.
    auto choiceOpen = [this, screen, card] { return !unitPlaced && screen && !screen->IsHidden() && card; };

    if (Global::GeneralParameters().OldUnitsSelection()) {
        if (UI::HintScreen* shown = ShowHint()) {
            shown->SetTarget(card->GetEntity(), tutorialArrowOffset, 0);
            shown->SetText((index == 0 ? placementHintOld : secondPlacementHintOld).ToString());
        }
        Engine::Wait untilPlaced = Engine::While(choiceOpen);
        co_await untilPlaced;
    } else {
        card->IgnoreManualSelection = true;
        Engine::Vector2 from = ScreenToViewport(Engine::UiRect::Of(card->GetEntity())->ScreenBounds().Center());
        std::optional<Engine::Vector2> to = PlayerBuildingViewport();
        if (!to) Engine::Log::Warning(firstMatchTutorialLog, "the player's building cannot be seen: the hand slides "
                                                             "to the middle of the screen");
        std::string text = (index == 0 ? placementHint : secondPlacementHint).ToString();
        while (choiceOpen()) {
            if (UI::HintScreen* shown = ShowHint()) {
                shown->ToggleArrowVisibility(false);
                shown->SetText(text);
                shown->SlidePointer(from, to.value_or(Engine::Vector2{0.5f, 0.5f}));
            }
            Engine::Wait untilDragged =
                Engine::Until([card, choiceOpen] { return !choiceOpen() || (card && card->HasDraggedUnits()); });
            co_await untilDragged;
            HideHint();
            // The drag ends in a placement, or the units go back to the hand and the hint comes back.
            Engine::Wait whileDragged = Engine::While([card] { return card && card->HasDraggedUnits(); });
            co_await whileDragged;
        }
    }
    cardSubscription = {};
    HideHint();
    Engine::Wait whileShown = WhileShown(screen);
    co_await whileShown;
}

Engine::Routine FirstMatchTutorial::Upgrade() {
    co_await Engine::Until(&IsOpen<CardsScreen>);
    co_await Engine::NextFrame();
    Engine::Ref<CardsScreen> screen = OpenScreen<CardsScreen>();
    Card* card = screen && IsScripted(TutorialParameters::UpgradeChoice)
                     ? FirstCardOfType(*screen, ECardType::UnitUpgrade)
                     : nullptr;
    if (card) {
        screen->DisableTimerAndInteractionWithCards(card);
        if (UI::HintScreen* shown = ShowHint()) {
            shown->SetTarget(card->GetEntity(), tutorialArrowOffset, 0);
            shown->SetText(upgradeHint.ToString());
        }
        cardSubscription = card->OnSelect.Add([this] { HideHint(); });
    }
    Engine::Wait whileShown = WhileShown(screen);
    co_await whileShown;
    cardSubscription = {};
    HideHint();
    // What is left is the fight's start, which completes the tutorial.
}

}  // namespace Tarvolin::Gameplay
