#include "game/ui/UIScreenBase.h"

#include "engine/core/Entity.h"
#include "engine/ui/UiGroup.h"
#include "engine/ui/UiTweens.h"
#include "game/ui/Scenes/SceneLoader.h"
#include "game/ui/UiExtensions.h"

namespace Tarvolin::UI {

void UIScreenBase::AddRequiredComponents(Engine::Entity& entity) { entity.GetOrAddComponent<Engine::UiGroup>(); }

void UIScreenBase::OnCreated() {
    canvasGroup = GetEntity().GetComponent<Engine::UiGroup>();
    sceneLoadListener = Scenes::SceneLoader::OnStartSceneLoad.Add([this] { HideImmediately(); });
}

void UIScreenBase::OnDestroyed() {
    Scenes::SceneLoader::OnStartSceneLoad.Remove(sceneLoadListener);
    sceneLoadListener = 0;
}

Engine::UiGroup& UIScreenBase::Group() {
    if (!canvasGroup) canvasGroup = &GetEntity().GetOrAddComponent<Engine::UiGroup>();
    return *canvasGroup;
}

void UIScreenBase::Show() {
    Engine::UiGroup& group = Group();
    ToggleRaycasts(false);
    group.SetOpacity(0);
    Engine::UiTweens::Fade(group, 1, FadeSeconds).SetUnscaled(true).OnComplete([this] { OnShown(); });
    if (UseScaleAnimation()) UiExtensions::ScaleAppear(GetTransform(), FadeSeconds, nullptr, Engine::EEase::OutBack);
}

void UIScreenBase::OnShown() {
    ToggleRaycasts(true);
    Shown.Raise();
}

void UIScreenBase::Hide() {
    Engine::UiGroup& group = Group();
    ToggleRaycasts(false);
    group.SetOpacity(1);
    Engine::UiTweens::Fade(group, 0, FadeSeconds).SetUnscaled(true).OnComplete([this] { Remove(); });
    if (UseScaleAnimation()) UiExtensions::ScaleDisappear(GetTransform(), FadeSeconds, false, nullptr, 0, Engine::EEase::InBack);
    isHidden = true;
    OnHide.Raise();
}

void UIScreenBase::HideImmediately() {
    if (removed) return;
    // Flagged before the events, so a listener that looks for the window or opens another of its class does not
    // find this one.
    isHidden = true;
    OnHide.Raise();
    Remove();
}

void UIScreenBase::Remove() {
    if (removed) return;
    removed = true;
    Hided.Raise();
    // Destruction waits for the end of the frame; deactivating takes the window off the screen and out of every
    // lookup now.
    GetEntity().SetActive(false);
    Engine::Destroy(&GetEntity());
}

void UIScreenBase::TemporarilyHide() {
    Engine::UiGroup& group = Group();
    ToggleRaycasts(false);
    group.SetOpacity(1);
    Engine::UiTweens::Fade(group, 0, FadeSeconds).SetUnscaled(true);
    UiExtensions::ScaleDisappear(GetTransform(), FadeSeconds, true, [this] { GetEntity().SetActive(false); }, 0,
                                 Engine::EEase::InBack);
}

void UIScreenBase::Unhide() {
    Engine::UiGroup& group = Group();
    GetEntity().SetActive(true);
    ToggleRaycasts(false);
    group.SetOpacity(0);
    Engine::UiTweens::Fade(group, 1, FadeSeconds).SetUnscaled(true);
    UiExtensions::ScaleAppear(GetTransform(), FadeSeconds, [this] { ToggleRaycasts(true); }, Engine::EEase::OutBack);
}

void UIScreenBase::SetEnabled(bool value) { Group().SetBlocksPointer(value); }

void UIScreenBase::ToggleRaycasts(bool value) {
    Engine::UiGroup& group = Group();
    group.SetInteractable(value);
    group.SetBlocksPointer(value);
}

}  // namespace Tarvolin::UI
