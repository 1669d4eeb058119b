/*
 * Runs a window's life from its creation through its fades to its destruction, and keeps the list
 * of windows that exist. Show fades in and ends in OnShown; Hide fades out and ends in Remove,
 * which HideImmediately reaches without a fade. The pointer is off during each fade, so a
 * half-visible window cannot be used. TemporarilyHide and Unhide form a separate pair that only
 * deactivates and reactivates the entity.
 */
#include "game/ui/UIScreenBase.h"

#include "engine/core/Entity.h"
#include "engine/ui/UiGroup.h"
#include "engine/ui/UiTweens.h"
#include "game/flow/SceneLoader.h"
#include "game/ui/UIExtensions.h"
#include "game/core/ComfortSettings.h"

namespace Tarvolin::UI {

float UIScreenBase::AnimationSeconds() { return FadeSeconds * ComfortSettings::MotionTimeScale(); }

namespace {
// Pointers that own nothing: AddRequiredComponents adds a window and the destructor takes it out,
// so no entry outlives its window.
std::vector<UIScreenBase*> existingScreens;
}  // namespace

UIScreenBase::~UIScreenBase() { std::erase(existingScreens, this); }

const std::vector<UIScreenBase*>& UIScreenBase::Existing() { return existingScreens; }

void UIScreenBase::AddRequiredComponents(Engine::Entity& entity) {
    entity.FindOrAdd<Engine::UiGroup>();
    existingScreens.push_back(this);
}

void UIScreenBase::OnCreated() {
    canvasGroup = GetEntity().Find<Engine::UiGroup>();
    sceneLoadSubscription = Scenes::SceneLoader::OnStartSceneLoad.Add([this] { HideImmediately(); });
}

Engine::UiGroup& UIScreenBase::Group() {
    // Show may run before OnCreated has filled canvasGroup, so the group is found or added on
    // first use.
    if (!canvasGroup) canvasGroup = &GetEntity().FindOrAdd<Engine::UiGroup>();
    return *canvasGroup;
}

void UIScreenBase::Show() {
    Engine::UiGroup& group = Group();
    ToggleRaycasts(false);
    group.SetOpacity(0);
    // The end of the fade calls the virtual OnShown, so an override there runs only after the
    // window is fully opaque.
    Engine::UiTweens::Fade(group, 1, AnimationSeconds()).SetUnscaled(true).OnComplete([this] { OnShown(); });
    if (UseScaleAnimation()) UIExtensions::ScaleAppear(GetTransform(), AnimationSeconds(), nullptr, Engine::EEase::OutBack);
}

void UIScreenBase::OnShown() {
    ToggleRaycasts(true);
    Shown.Raise();
}

void UIScreenBase::Hide() {
    Engine::UiGroup& group = Group();
    ToggleRaycasts(false);
    group.SetOpacity(1);
    Engine::UiTweens::Fade(group, 0, AnimationSeconds()).SetUnscaled(true).OnComplete([this] { Remove(); });
    if (UseScaleAnimation()) UIExtensions::ScaleDisappear(GetTransform(), AnimationSeconds(), false, nullptr, 0, Engine::EEase::InBack);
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
    // Set before Hided is raised, so a listener that calls HideImmediately again returns early and
    // the event is not raised twice.
    removed = true;
    Hided.Raise();
    // Destruction waits for the end of the frame; deactivating takes the window off the screen and out of every
    // lookup now.
    GetEntity().Activate(false);
    Engine::Destroy(&GetEntity());
}

void UIScreenBase::TemporarilyHide() {
    Engine::UiGroup& group = Group();
    ToggleRaycasts(false);
    group.SetOpacity(1);
    Engine::UiTweens::Fade(group, 0, AnimationSeconds()).SetUnscaled(true);
    // ScaleDisappear restores the scale before it runs this callback. Unhide depends on that:
    // ScaleAppear grows to the scale it finds, which would be 0 otherwise.
    UIExtensions::ScaleDisappear(GetTransform(), AnimationSeconds(), true, [this] { GetEntity().Activate(false); }, 0,
                                 Engine::EEase::InBack);
}

void UIScreenBase::Unhide() {
    Engine::UiGroup& group = Group();
    GetEntity().Activate(true);
    ToggleRaycasts(false);
    group.SetOpacity(0);
    Engine::UiTweens::Fade(group, 1, AnimationSeconds()).SetUnscaled(true);
    UIExtensions::ScaleAppear(GetTransform(), AnimationSeconds(), [this] { ToggleRaycasts(true); }, Engine::EEase::OutBack);
}

void UIScreenBase::SetEnabled(bool value) { Group().SetBlocksPointer(value); }

void UIScreenBase::ToggleRaycasts(bool value) {
    Engine::UiGroup& group = Group();
    group.SetInteractable(value);
    group.SetBlocksPointer(value);
}

}  // namespace Tarvolin::UI
