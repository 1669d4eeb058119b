/*
 * Connects the developer menu's buttons to the stored progress, the currencies and the frame-rate
 * widget. OnCreated subscribes the buttons once, and OnActivated refreshes the level text at each
 * opening, since progress may have changed while the menu was closed. The level buttons write the
 * new number to PlayerProgress first and then go through ReloadGameplay, which updates the text
 * and asks the GameController to load. Without a loaded progress the level and currency buttons do
 * nothing.
 */
#include "game/debug/DebugMenu.h"

#include <algorithm>
#include <string>

#include "engine/assets/Fields.h"
#include "engine/core/Entity.h"
#include "engine/core/Log.h"
#include "engine/platform/Localization.h"
#include "engine/time/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/core/Global.h"
#include "game/debug/FPSWidget.h"
#include "game/flow/GameController.h"
#include "game/match/LevelsParameters.h"
#include "game/progress/ECurrencyTypeExtensions.h"
#include "game/progress/PlayerProgress.h"

namespace Tarvolin::DebugUtilities {
namespace {
constexpr const char* debugMenuLogSource = "DebugMenu";
}  // namespace

void DebugMenu::Reflect(Engine::Fields& fields) {
    fields.Field("closeButton", closeButton);
    fields.Field("switchFPSWidgetButton", switchFPSWidgetButton);
    fields.Field("unlockAllLevelsButton", unlockAllLevelsButton);
    fields.Field("nextLevelButton", nextLevelButton);
    fields.Field("previousLevelButton", previousLevelButton);
    fields.Field("plus1000Button", plus1000Button);
    fields.Field("plusGemButton", plusGemButton);
    fields.Field("switchFPSWidgetText", switchFPSWidgetText);
    fields.Field("levelText", levelText);
}

void DebugMenu::OnCreated() {
    auto wire = [this](const Engine::Ref<Engine::Button>& button, void (DebugMenu::*action)()) {
        // A button left out of the scene data is skipped. The handler copies the member pointer,
        // because `action` is gone once `wire` returns, and the subscription is kept in the
        // component, whose `this` the handler uses.
        if (button) subscriptions.push_back(button->Clicked.Add([this, action] { (this->*action)(); }));
    };
    wire(closeButton, &DebugMenu::OnCloseButtonClicked);
    wire(switchFPSWidgetButton, &DebugMenu::OnSwitchFPSWidgetButtonClicked);
    wire(unlockAllLevelsButton, &DebugMenu::OnUnlockAllLevelsButtonClicked);
    wire(nextLevelButton, &DebugMenu::NextLevel);
    wire(previousLevelButton, &DebugMenu::PreviousLevel);
    wire(plus1000Button, &DebugMenu::Plus1000);
    wire(plusGemButton, &DebugMenu::PlusGem);
    RefreshSwitchFPSWidgetButtonText();
}

void DebugMenu::OnActivated() { RefreshLevelText(); }

void DebugMenu::OnCloseButtonClicked() { GetEntity().Activate(false); }

void DebugMenu::OnSwitchFPSWidgetButtonClicked() {
    // The flag lives in FPSWidget, so the label is refreshed after the switch to read the new
    // state.
    FPSWidget::SetIsActive(!FPSWidget::IsActive());
    RefreshSwitchFPSWidgetButtonText();
}

void DebugMenu::RefreshSwitchFPSWidgetButtonText() {
    if (switchFPSWidgetText)
        switchFPSWidgetText->SetText(
            Engine::Localization::Get(FPSWidget::IsActive() ? "debug.fps_disable" : "debug.fps_enable"));
}

void DebugMenu::OnUnlockAllLevelsButtonClicked() {
    Progress::PlayerProgress* progress = Global::PlayerProgress();
    const Levels::LevelsParameters* levels = Levels::LevelsParameters::Instance();
    if (!progress || !levels) return;
    // The number of arenas is passed as it is, without comparing it with the stored count. The
    // current level stays the same and no reload follows.
    progress->SetCompletedLevelsCount(static_cast<int>(levels->Levels().size()));
    RefreshLevelText();
}

void DebugMenu::NextLevel() {
    Progress::PlayerProgress* progress = Global::PlayerProgress();
    if (!progress) return;
    int next = progress->LevelNumber() + 1;
    // The count only moves up here: from level 2 with 5 completed, next is 3 and the count stays
    // 5; from level 5 with 5 completed, next is 6 and the count becomes 6.
    if (next >= progress->CompletedLevelsCount()) progress->SetCompletedLevelsCount(next);
    progress->SetLevelNumber(next);
    ReloadGameplay();
}

void DebugMenu::PreviousLevel() {
    Progress::PlayerProgress* progress = Global::PlayerProgress();
    if (!progress) return;
    // Level numbers start at 0, so a press on level 0 stores 0 again and still reloads. The
    // completed count is left alone.
    progress->SetLevelNumber(std::max(progress->LevelNumber() - 1, 0));
    ReloadGameplay();
}

void DebugMenu::ReloadGameplay() {
    RefreshLevelText();
    Flow::GameController* game = Global::GameController();
    if (!game) {
        Engine::Log::Warning(debugMenuLogSource, "there is no GameController: the level is stored and loads next run");
        return;
    }
    // Time stops only once a controller is known to exist; the early return above would otherwise
    // leave the running game frozen with no load to follow.
    Engine::Time::SetTimeScale(0);
    game->LoadGameplayAndStart();
}

void DebugMenu::Plus1000() {
    // Add is not handed the progress, so its presence is checked here first.
    if (Global::PlayerProgress())
        Currencies::ECurrencyTypeExtensions::Add(Currencies::ECurrencyType::Soft, SoftCheatAmount, true);
}

void DebugMenu::PlusGem() {
    if (Global::PlayerProgress())
        Currencies::ECurrencyTypeExtensions::Add(Currencies::ECurrencyType::Hard, HardCheatAmount, true);
}

void DebugMenu::RefreshLevelText() {
    Progress::PlayerProgress* progress = Global::PlayerProgress();
    if (!levelText || !progress) return;
    levelText->SetText(Engine::Localization::Format(
        "debug.level", {std::to_string(progress->LevelNumber()), std::to_string(progress->CompletedLevelsCount())}));
}

}  // namespace Tarvolin::DebugUtilities
