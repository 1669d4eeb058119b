/*
 * Fades a lobby tab's panel in and out through the opacity of the UiGroup on its own entity, with
 * pointer input cut off as soon as hiding starts.
 */
#include "game/ui/lobby/LobbyTabPanel.h"

#include "engine/core/Entity.h"
#include "engine/tween/Tween.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/UiGroup.h"
#include "engine/ui/UiTweens.h"

namespace Tarvolin::Meta::UI::Tabs {

void LobbyTabPanel::AddRequiredComponents(Engine::Entity& entity) { entity.FindOrAdd<Engine::UiGroup>(); }

void LobbyTabPanel::OnCreated() { canvasGroup = GetEntity().Find<Engine::UiGroup>(); }

// AddRequiredComponents puts the group on the entity, so it is used here without a test.
void LobbyTabPanel::OnFirstFrame() {
    Engine::Tweens::Kill(*canvasGroup, true);
    canvasGroup->SetOpacity(0);
    canvasGroup->SetInteractable(true);
    canvasGroup->SetBlocksPointer(true);
    Engine::UiTweens::Fade(*canvasGroup, 1, TweenDuration).SetUnscaled(true);
}

void LobbyTabPanel::Hide() {
    Engine::UiGroup& group = canvasGroup ? *canvasGroup : GetEntity().FindOrAdd<Engine::UiGroup>();
    Engine::Tweens::Kill(group, true);
    // Starts the fade from full opacity even when the fade-in was cut short, say at 0.4.
    group.SetOpacity(1);
    group.SetInteractable(false);
    group.SetBlocksPointer(false);
    Engine::UiTweens::Fade(group, 0, TweenDuration).SetUnscaled(true);
    // Destroyed by time, not by the fade's end, so a panel is never left behind.
    Engine::Destroy(&GetEntity(), TweenDuration);
}

}  // namespace Tarvolin::Meta::UI::Tabs
