/*
 * Runs the lobby's opening presentations in a fixed order: tutorial, pending rewards, tab unlocks,
 * new unit cards. PresentationSequence awaits each step, so their windows do not pile up on one
 * another. The reward and unit steps hold a Ref to the screen they opened and wait until it turns
 * false. The won units come in through the static LevelCompletedScreen::NewUnits, which is emptied
 * here after the showing.
 */
#include "game/ui/lobby/LobbyController.h"

#include <fmt/format.h>

#include "engine/core/Entity.h"
#include "engine/core/Log.h"
#include "engine/render/Sprite.h"
#include "engine/routines/Routine.h"
#include "engine/routines/Routines.h"
#include "engine/routines/Wait.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiRect.h"
#include "game/core/Configs/CardConfig.h"
#include "game/core/Configs/CardsBank.h"
#include "game/core/Configs/UnitConfig.h"
#include "game/core/GeneralParameters.h"
#include "game/core/Global.h"
#include "game/match/TutorialController.h"
#include "game/progress/PlayerProgress.h"
#include "game/ui/UIController.h"
#include "game/ui/battle/LevelCompletedScreen.h"
#include "game/ui/cards/CardUnlockScreen.h"
#include "game/ui/cards/CardUnlockWatch.h"
#include "game/ui/common/RewardScreen.h"
#include "game/ui/lobby/TabButton.h"
#include "game/ui/lobby/TabsPanel.h"
#include "game/ui/lobby/UnitUnlockScreen.h"

namespace Tarvolin::Meta {

namespace {

constexpr const char* lobbyControllerLogSource = "LobbyController";

/// Where a won unit card flies: the cards tab's icon, else where it stands (no flight).
Engine::Vector3 NewUnitTarget(const UI::Tabs::UnitUnlockScreen& screen) {
    const UI::Tabs::TabsPanel* tabs = UI::Tabs::TabsPanel::Instance();
    // The panel, its cards button and that button's icon may each be missing; in that case the
    // screen's own icon is the target.
    if (tabs && tabs->CardsButton() && tabs->CardsButton()->Icon())
        return Engine::UiRect::Of(tabs->CardsButton()->Icon()->GetEntity())->WorldPosition();
    const Engine::UiRect* icon = screen.IconTransform();
    return icon ? icon->WorldPosition() : screen.GetTransform().Position();
}

/// Made outside the co_await expression: the compiler destroys a capturing temporary there twice.
template <typename T>
Engine::Wait WhileExists(const Engine::Ref<T>& window) {
    // The lambda holds its own copy of the Ref, so the condition does not depend on the caller's
    // variable. An empty Ref is false from the start and ends the wait.
    return Engine::While([window] { return static_cast<bool>(window); });
}

}  // namespace

void LobbyController::OnFirstFrame() { Engine::StartRoutine(*this, PresentationSequence()); }

Engine::Routine LobbyController::PresentationSequence() {
    if (Gameplay::TutorialController* tutorial = Gameplay::TutorialController::Instance())
        co_await Engine::StartRoutine(*tutorial, tutorial->TryToStartTutorial());
    co_await PresentPendingRewards();
    // Looked up only after the waits above, since the panel may have appeared or gone while they
    // ran. An inactive panel is left alone.
    const UI::Tabs::TabsPanel* tabs = UI::Tabs::TabsPanel::Instance();
    if (!Global::GeneralParameters().UnlockAllTabs() && tabs && tabs->GetEntity().IsActiveInTree())
        co_await UI::Tabs::TabsPanel::Instance()->CheckForTabsUnlock();
    co_await PresentNewUnits();
}

Engine::Routine LobbyController::PresentPendingRewards() {
    if (!Progress::PlayerProgress::HasInstance() ||
        Progress::PlayerProgress::Instance().RewardsData().RewardsToReceiveCount() == 0)
        co_return;
    Tarvolin::UI::UIController* ui = Global::UIController();
    // Created before the reward screen opens, so that cards gained while it is up count as new in
    // ShowNewCards below. It lives on across the wait as part of the routine.
    Cards::CardUnlockWatch cardsBefore;
    Engine::Ref<Tarvolin::UI::RewardScreen> screen = ui ? ui->ShowScreen<Tarvolin::UI::RewardScreen>() : nullptr;
    if (!screen) {
        Engine::Log::Error(lobbyControllerLogSource, "the reward screen could not be shown: the rewards wait for "
                                                     "the next visit");
        co_return;
    }
    Engine::Wait whileShown = WhileExists(screen);
    co_await whileShown;
    // Cards the rewards brought for the first time are presented once the rewards themselves have been.
    Engine::Ref<Cards::CardUnlockScreen> unlocks = cardsBefore.ShowNewCards();
    // If ShowNewCards hands back an empty Ref, this wait ends at once.
    Engine::Wait whileUnlocksShown = WhileExists(unlocks);
    co_await whileUnlocksShown;
}

Engine::Routine LobbyController::PresentNewUnits() {
    // A copy: the list is emptied only once every card has been shown.
    const std::vector<Cards::CardID> cards = Tarvolin::UI::LevelCompletedScreen::NewUnits;
    for (const Cards::CardID& id : cards) {
        const Cards::CardConfig* card = Global::CardsBank().GetItem(id.ID());
        if (!card) {
            Engine::Log::Error(lobbyControllerLogSource, fmt::format("new unit card {} is not in CardsBank", id.ID()));
            // One entry that cannot be shown does not hold back the cards after it.
            continue;
        }
        Tarvolin::UI::UIController* ui = Global::UIController();
        Engine::Ref<UI::Tabs::UnitUnlockScreen> screen =
            ui ? ui->ShowScreen<UI::Tabs::UnitUnlockScreen>() : nullptr;
        if (!screen) {
            Engine::Log::Error(lobbyControllerLogSource, "the unit unlock screen could not be shown");
            continue;
        }
        const Gameplay::Units::UnitConfig* unit = card->UnitID().Item();
        // A card without a unit passes a null sprite but still shows its name.
        screen->SetUnit(unit ? unit->CardSpawnSprite().Get() : nullptr, card->CardName().ToString());
        screen->AnimateIcon(NewUnitTarget(*screen));
        Engine::Wait whileShown = WhileExists(screen);
        // Waiting inside the loop shows the units one at a time: the second screen opens only when
        // the first has gone.
        co_await whileShown;
    }
    // Entries skipped above are dropped too and not tried again. If the routine is stopped while a
    // screen is still open, this is not reached and the whole list remains for the next run.
    Tarvolin::UI::LevelCompletedScreen::NewUnits.clear();
}

}  // namespace Tarvolin::Meta
