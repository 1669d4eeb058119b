/*
 * Runs the lobby's arena choice: it builds a card for each configured level, moves the carousel to
 * the stored level, and decides whether the arena in view gets the locked notice, a price or a
 * ready find-match button. selectedLevel is the shared state: OnLevelSelected sets it when a page
 * comes to rest, and the purchase path reads it later. Cards are made first; a routine then waits
 * a frame, jumps to the page and only then listens to the carousel. Tab panels are separate:
 * ShowPanel keeps at most one active and replaces it on request.
 */
#include "game/ui/lobby/LobbyScreen.h"

#include <algorithm>
#include <chrono>
#include <memory>

#include <fmt/format.h>

#include "engine/assets/Fields.h"
#include "engine/assets/Template.h"
#include "engine/assets/Templates.h"
#include "engine/core/Entity.h"
#include "engine/core/Log.h"
#include "engine/platform/Localization.h"
#include "engine/routines/Routine.h"
#include "engine/routines/Routines.h"
#include "engine/routines/Wait.h"
#include "engine/ui/Button.h"
#include "engine/ui/PageCarousel.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiRect.h"
#include "game/core/EventBus.h"
#include "game/core/GeneralParameters.h"
#include "game/core/Global.h"
#include "game/match/LevelConfig.h"
#include "game/match/LevelsParameters.h"
#include "game/progress/PlayerProgress.h"
#include "game/ui/UIController.h"
#include "game/ui/common/PurchaseButton.h"
#include "game/ui/lobby/ArenaUIContainer.h"
#include "game/ui/lobby/LobbyTabPanel.h"
#include "game/ui/lobby/SettingsScreen.h"

namespace Tarvolin::UI {

namespace {

constexpr const char* lobbyScreenLogSource = "LobbyScreen";
// Taken while the program's statics are set up, before main: the nearest the process can see of its own start.
const std::chrono::steady_clock::time_point lobbyProcessStart = std::chrono::steady_clock::now();

// Goes straight to the loaded progress, so callers test PlayerProgress::HasInstance first, as
// OnFirstFrame, OnLevelSelected and PurchaseAccessToArena do.
Meta::Arenas::ArenasManager& LobbyArenas() { return Progress::PlayerProgress::Instance().ArenasData(); }

}  // namespace

void LobbyScreen::Reflect(Engine::Fields& fields) {
    fields.Field("settingsButton", settingsButton);
    fields.Field("levelUIContainerTemplate", levelUIContainerTemplate);
    fields.Field("levelsRoot", levelsRoot);
    fields.Field("panelsRoot", panelsRoot);
    fields.Field("scrollView", scrollView);
    fields.Field("findMatchButton", findMatchButton);
    fields.Field("findMatchPurchaseButton", findMatchPurchaseButton);
    fields.Field("costLabel", costLabel);
    fields.Field("lockedArenaButton", lockedArenaButton);
    fields.Field("unlockTextID", unlockTextID);
    fields.Field("unlockText", unlockText);
    fields.Field("saveProblemNotice", saveProblemNotice);
    fields.Field("saveProblemText", saveProblemText);
}

// Missing parameters count as zero arenas, so every index fails the range checks and loops over
// the count never run.
int LobbyScreen::LevelsCount() {
    const Levels::LevelsParameters* levels = Levels::LevelsParameters::Instance();
    return levels ? static_cast<int>(levels->Levels().size()) : 0;
}

void LobbyScreen::OnShown() {
    UIScreenBase::OnShown();
    static bool logged = false;
    if (logged) return;
    logged = true;
    auto elapsed = std::chrono::steady_clock::now() - lobbyProcessStart;
    Engine::Log::Info(lobbyScreenLogSource,
                      fmt::format("first interactive lobby frame {} ms after the process started",
                                  std::chrono::duration_cast<std::chrono::milliseconds>(elapsed).count()));
}

void LobbyScreen::OnFirstFrame() {
    // Comes first and uses only static PlayerProgress calls, so the notice does not depend on the
    // check for loaded progress that can end this method early.
    ShowSaveProblem();
    if (settingsButton)
        settingsSubscription = settingsButton->Clicked.Add([] {
            if (UIController* ui = Global::UIController()) (void)ui->ShowPopup<SettingsScreen>();
        });
    if (findMatchPurchaseButton)
        purchaseSubscription = findMatchPurchaseButton->OnPurchase.Add([this] { PurchaseAccessToArena(); });
    // Raised before the check for loaded progress, so listeners hear of the lobby even when it
    // shows no arenas.
    EventBus::OnEnterLobbyScene.Raise();
    if (!Progress::PlayerProgress::HasInstance()) {
        // Only a window test without a saved document gets here.
        Engine::Log::Info(lobbyScreenLogSource, "there is no loaded progress: the lobby shows no arenas");
        ShowFindMatch(false);
        if (lockedArenaButton) lockedArenaButton->Activate(false);
        return;
    }
    arenaUnlockSubscription = LobbyArenas().OnArenaUnlock.Add([this](int level) { SelectArena(level); });
    CreateArenaCards();
    // Started only here, past the progress check, because the routine reads
    // PlayerProgress::Instance without testing for it; the cards must exist before it jumps to
    // one.
    Engine::StartRoutine(*this, ScrollToCurrentLevel());
}

void LobbyScreen::ShowSaveProblem() {
    // Untold, the player would play a whole session that is never kept.
    if (saveProblemNotice && saveProblemText && Progress::PlayerProgress::IsSavingDisabled()) {
        saveProblemText->SetFormat("lobby_saving_disabled", {Progress::PlayerProgress::SavingDisabledReason()});
        saveProblemNotice->GetEntity().Activate(true);
    }
}

void LobbyScreen::CreateArenaCards() {
    std::shared_ptr<Engine::Template> card = levelUIContainerTemplate.Get();
    if (!card || !levelsRoot) {
        Engine::Log::Error(lobbyScreenLogSource, "the lobby has no arena card template or levelsRoot: it shows no "
                                                 "arenas");
        return;
    }
    const Levels::LevelsParameters* levels = Levels::LevelsParameters::Instance();
    // levels may be null here; LevelsCount is then 0 and the body, which dereferences it, is not
    // entered.
    for (int level = 0; level < LevelsCount(); ++level) {
        const Levels::LevelConfig* config = levels->Levels()[static_cast<size_t>(level)].Item();
        if (!config) {
            Engine::Log::Error(lobbyScreenLogSource,
                               fmt::format("arena {}'s level {} is not in LevelsBank: its card is left out", level,
                                           levels->Levels()[static_cast<size_t>(level)].ID()));
            continue;
        }
        Engine::Entity& entity = Engine::Templates::Copy(*card, &levelsRoot->GetTransform());
        if (auto* container = entity.FindBelow<ArenaUIContainer>(true)) container->Initialize(level, *config);
        else Engine::Log::Error(lobbyScreenLogSource, "the arena card template has no ArenaUIContainer");
    }
}

Engine::Routine LobbyScreen::ScrollToCurrentLevel() {
    co_await Engine::NextFrame();
    int count = LevelsCount();
    // Must precede the clamp below: with no arenas its upper bound would be -1, under the lower
    // bound, which std::clamp does not allow.
    if (count == 0) {
        Engine::Log::Error(lobbyScreenLogSource, "LevelsParameters lists no arena: nothing can be played");
        ShowFindMatch(false);
        if (lockedArenaButton) lockedArenaButton->Activate(false);
        co_return;
    }
    int stored = Progress::PlayerProgress::Instance().LevelNumber();
    // With 5 arenas a stored 7 gives page 4 and a stored -1 gives page 0; only the negative one is
    // logged.
    int page = std::clamp(stored, 0, count - 1);
    if (stored < 0)
        Engine::Log::Warning(lobbyScreenLogSource, fmt::format("the stored arena {} is negative: the first arena is "
                                                               "shown",
                                                               stored));
    if (scrollView) {
        scrollView->JumpToPage(page, false);
        // Subscribed after the jump, with OnLevelSelected called directly below, so setting up the
        // starting arena does not depend on the jump raising PageCentred and works without a
        // carousel too.
        pageSubscription = scrollView->PageCentred.Add([this](int index) { OnLevelSelected(index); });
    }
    OnLevelSelected(page);
}

void LobbyScreen::OnLevelSelected(int levelIndex) {
    int count = LevelsCount();
    if (!Progress::PlayerProgress::HasInstance()) return;
    if (levelIndex < 0 || levelIndex >= count) {
        Engine::Log::Error(lobbyScreenLogSource, fmt::format("arena {} is not one of the {} arenas", levelIndex, count));
        return;
    }
    // Set before the lock and price checks, so it follows the view even to a locked arena; the
    // stored level changes only in SelectArena.
    selectedLevel = levelIndex;
    Meta::Arenas::ArenasManager& arenas = LobbyArenas();
    // UnlockAllArenas lifts the lock only: an arena with a price still asks for it below.
    if (!arenas.IsArenaUnlocked(levelIndex) && !Global::GeneralParameters().UnlockAllArenas()) {
        ShowFindMatch(false);
        if (unlockText)
            unlockText->SetFormat(unlockTextID.ID(), {std::to_string(selectedLevel)});
        return;
    }
    const Levels::LevelConfig* config = Levels::LevelsParameters::Instance()->Levels()[levelIndex].Item();
    Currencies::CurrencyData cost = config ? config->AccessCost() : Currencies::CurrencyData{};
    // A price of 0 needs no purchase: the arena falls through to SelectArena. With a price of 50
    // not yet paid, the button is given 50 and the stored level stays as it was until the
    // purchase.
    if (!arenas.IsArenaAccessPurchased(levelIndex) && cost.Amount > 0) {
        ShowFindMatch(true);
        if (costLabel) costLabel->Activate(true);
        if (findMatchPurchaseButton) findMatchPurchaseButton->SetPrice(cost);
        return;
    }
    SelectArena();
}

void LobbyScreen::ShowFindMatch(bool show) {
    if (findMatchButton) findMatchButton->Activate(show);
    if (lockedArenaButton) lockedArenaButton->Activate(!show);
}

void LobbyScreen::SelectArena() {
    ShowFindMatch(true);
    Progress::PlayerProgress::Instance().SetLevelNumber(selectedLevel);
    if (costLabel) costLabel->Activate(false);
    // The price is zeroed because access is already bought or costs nothing, so a price set for
    // another arena does not linger on the button.
    if (findMatchPurchaseButton) findMatchPurchaseButton->SetPrice({Currencies::ECurrencyType::Soft, 0});
}

// Leaves the button and price alone: when the carousel comes to rest on the new page, PageCentred
// leads to OnLevelSelected, which sets them.
void LobbyScreen::SelectArena(int levelNumber) {
    if (!Progress::PlayerProgress::HasInstance()) return;
    if (levelNumber < 0 || levelNumber >= LevelsCount()) {
        Engine::Log::Error(lobbyScreenLogSource, fmt::format("arena {} has no card to select", levelNumber));
        return;
    }
    selectedLevel = levelNumber;
    Progress::PlayerProgress::Instance().SetLevelNumber(levelNumber);
    if (scrollView) scrollView->JumpToPage(levelNumber);
}

// Acts on selectedLevel, so it relies on OnLevelSelected having hidden find-match for a locked
// arena. SelectArena stores the level and clears the price before the access is recorded.
void LobbyScreen::PurchaseAccessToArena() {
    if (!Progress::PlayerProgress::HasInstance()) return;
    SelectArena();
    LobbyArenas().PurchaseAccessToArena(selectedLevel);
}

void LobbyScreen::ShowPanel(const Engine::TemplateRef& panelTemplate) {
    if (activePanel) activePanel->Hide();
    // Cleared before the early returns, so a failed or unset template leaves ActivePanel null; the
    // old panel still fades out and destroys itself.
    activePanel = nullptr;
    if (!panelTemplate.IsSet()) return;
    std::shared_ptr<Engine::Template> source = panelTemplate.Get();
    if (!source || !panelsRoot) {
        Engine::Log::Error(lobbyScreenLogSource,
                           fmt::format("the tab panel '{}' cannot be shown: {}", panelTemplate.Path(),
                                       panelsRoot ? "its template cannot be read" : "the lobby has no panelsRoot"));
        return;
    }
    Engine::Entity& panel = Engine::Templates::Copy(*source, &panelsRoot->GetTransform());
    activePanel = panel.Find<Meta::UI::Tabs::LobbyTabPanel>();
    if (!activePanel) {
        Engine::Log::Error(lobbyScreenLogSource,
                           fmt::format("the tab panel '{}' has no LobbyTabPanel at its root", panelTemplate.Path()));
        // Without a LobbyTabPanel nothing could hide this copy later, so it is removed at once.
        Engine::Destroy(&panel);
    }
}

}  // namespace Tarvolin::UI
