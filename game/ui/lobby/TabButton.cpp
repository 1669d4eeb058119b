/*
 * Turns a lobby toggle into a tab that shows itself as selected, resting or locked and opens its
 * panel. The toggle drives it: ValueChanged goes to ChangeState, which uses isSelected to act only
 * on real changes, and selecting asks the LobbyScreen above to show the panel. The icon's resting
 * offset and scale are read in OnCreated, before this class animates them, and deselecting returns
 * to them. Locking depends on completed levels and works by making the toggle non-interactable.
 */
#include "game/ui/lobby/TabButton.h"

#include "engine/assets/Fields.h"
#include "engine/core/Entity.h"
#include "engine/tween/Tween.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UiGroup.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/UiTweens.h"
#include "game/core/GeneralParameters.h"
#include "game/core/Global.h"
#include "game/progress/PlayerProgress.h"
#include "game/ui/lobby/LobbyScreen.h"
#include "game/ui/lobby/TabsPanel.h"
#include "game/core/Configs/SoundID.h"
#include "game/core/Extensions.h"

namespace Tarvolin::Meta::UI::Tabs {

void TabButton::Reflect(Engine::Fields& fields) {
    fields.Field("defaultState", defaultState);
    fields.Field("lockedState", lockedState);
    fields.Field("requiredLevel", requiredLevel);
    fields.Field("panelTemplate", panelTemplate);
    fields.Field("selectedGroup", selectedGroup);
    fields.Field("icon", icon);
    fields.Field("text", text);
    fields.Field("selectedScale", selectedScale);
    fields.Field("selectedYOffset", selectedYOffset);
}

void TabButton::AddRequiredComponents(Engine::Entity& entity) { entity.FindOrAdd<Engine::Toggle>(); }

void TabButton::OnCreated() {
    toggle = GetEntity().Find<Engine::Toggle>();
    if (icon) {
        iconRestingOffset = Engine::UiRect::Of(icon->GetEntity())->Offset();
        iconRestingScale = icon->GetTransform().LocalScale();
    }
    if (selectedGroup) selectedGroupScale = selectedGroup->GetTransform().LocalScale();
    toggleSubscription = toggle->ValueChanged.Add([this](bool isOn) { ChangeState(isOn); });
}

void TabButton::OnFirstFrame() {
    // A tab that starts on opens its panel without click feedback and skips the lock check;
    // isSelected is then set so that a repeated "on" does not open the panel again.
    if (toggle->IsOn()) {
        SetSelectedState(false);
        isSelected = true;
        return;
    }
    if (text) text->GetEntity().Activate(false);
    if (selectedGroup) selectedGroup->GetEntity().Activate(false);
    if (!IsUnlocked()) SetAsLocked();
}

bool TabButton::IsUnlocked() const {
    if (requiredLevel <= 0 || Global::GeneralParameters().UnlockAllTabs()) return true;
    if (!Progress::PlayerProgress::HasInstance()) return false;
    // With requiredLevel 3, 4 completed levels open the tab and 2 do not; exactly 3 opens it only
    // while TabsPanel::NewLevelComplete is false.
    int completed = Progress::PlayerProgress::Instance().CompletedLevelsCount();
    return completed > requiredLevel || (completed == requiredLevel && !TabsPanel::NewLevelComplete);
}

void TabButton::ChangeState(bool isOn) {
    if (isOn && !isSelected) SetSelectedState(true);
    else if (!isOn && isSelected) SetDefaultState();
    isSelected = isOn;
}

void TabButton::SetSelectedState(bool playSound) {
    if (selectedGroup) {
        // The deselect fade deactivates the group when it completes, so it is stopped before the
        // group is made active again.
        Engine::Tweens::Kill(*selectedGroup);
        Engine::Tweens::Kill(selectedGroup->GetTransform());
        selectedGroup->GetEntity().Activate(true);
        Engine::UiTweens::Fade(*selectedGroup, 1, SelectSeconds).SetUnscaled(true);
        Engine::Tween::Scale(selectedGroup->GetTransform(), selectedGroupScale, SelectSeconds).SetUnscaled(true);
    }
    if (text) text->GetEntity().Activate(true);
    if (icon) {
        Engine::UiRect& rect = *Engine::UiRect::Of(icon->GetEntity());
        Engine::Tweens::Kill(rect, true);
        Engine::Tweens::Kill(icon->GetTransform(), true);
        // Measured from the resting offset, not the current one, so repeated selections do not add
        // up: rest at y 10 with selectedYOffset 20 gives 30 each time.
        Engine::UiTweens::Move(rect, iconRestingOffset + Engine::Vector2{0, selectedYOffset}, SelectSeconds)
            .SetUnscaled(true);
        Engine::Tween::Scale(icon->GetTransform(), selectedScale, SelectSeconds).SetUnscaled(true);
    }
    if (playSound) {
        Extensions::Play(Global::GeneralParameters().ClickHaptic());
        (void)Global::GeneralParameters().ButtonClickSound().Play();
    }
    // Called with an unset panelTemplate too: ShowPanel then just closes the previous tab's panel.
    if (auto* lobby = GetEntity().FindAbove<Tarvolin::UI::LobbyScreen>()) lobby->ShowPanel(panelTemplate);
    OnPanelShow.Raise();
}

// Changes only this button's look; its panel stays until the next selected tab calls ShowPanel.
void TabButton::SetDefaultState() {
    if (selectedGroup) {
        // The callback holds its own reference instead of this and tests it, as the group may be
        // gone when the fade ends.
        Engine::Ref<Engine::UiGroup> group = selectedGroup;
        Engine::UiTweens::Fade(*selectedGroup, 0, SelectSeconds).SetUnscaled(true).OnComplete([group] {
            if (group) group->GetEntity().Activate(false);
        });
        Engine::Tween::Scale(selectedGroup->GetTransform(), selectedGroupScale * DeselectedGroupScale,
                             DeselectScaleSeconds)
            .SetUnscaled(true);
    }
    if (text) text->GetEntity().Activate(false);
    if (icon) {
        Engine::UiTweens::Move(*Engine::UiRect::Of(icon->GetEntity()), iconRestingOffset, SelectSeconds)
            .SetUnscaled(true);
        Engine::Tween::Scale(icon->GetTransform(), iconRestingScale, SelectSeconds).SetUnscaled(true);
    }
}

void TabButton::Unlock() {
    toggle->SetInteractable(true);
    if (defaultState) defaultState->Activate(true);
    if (lockedState) lockedState->Activate(false);
}

void TabButton::SetAsLocked() {
    toggle->SetInteractable(false);
    if (defaultState) defaultState->Activate(false);
    if (lockedState) lockedState->Activate(true);
}

// A locked tab is non-interactable, so this leaves it alone.
void TabButton::ForceSelect() {
    if (!toggle->IsOn() && toggle->Interactable()) toggle->SetIsOn(true);
}

// Can lock the tab but does not open it again; that is left to Unlock.
void TabButton::CheckIfLocked() {
    if (!IsUnlocked()) SetAsLocked();
}

}  // namespace Tarvolin::Meta::UI::Tabs
