#pragma once
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "game/ui/UIScreenParameters.h"

namespace Engine {
class UiGroup;
}

namespace Tarvolin::UI {

/// Base of every window: full screens, popups and the tutorial hint. UIController copies a window from its template
/// when it is shown and the window destroys itself when it is hidden; a hidden window is never shown again. Its
/// entity carries a UiGroup (added when missing) through which it fades and switches the pointer off.
///
/// Every fade and scale animation lasts AnimationSeconds() of real time (FadeSeconds, shorter with reduced motion), so windows animate at normal speed whatever the
/// time scale (0 during scene loads). When a scene load begins every open window is removed at once
/// (HideImmediately), with its OnHide and Hided raised.
///
/// A window type declares `static constexpr std::string_view ClassName = "LobbyScreen";` (its template is
/// "Screens/<ClassName>.json") and returns it from TypeName().
class UIScreenBase : public Engine::Component {
public:
    static constexpr float FadeSeconds = 0.2f;
    /// FadeSeconds times ComfortSettings::MotionTimeScale: what a fade or scale animation lasts now.
    [[nodiscard]] static float AnimationSeconds();

    /// Raised once, when the show fade has finished.
    Engine::Event<> Shown;
    /// Raised when hiding begins (synchronously inside Hide and HideImmediately).
    Engine::Event<> OnHide;
    /// Raised when the window is gone, just before its entity is destroyed: FadeSeconds after Hide, at once in
    /// HideImmediately.
    Engine::Event<> Hided;

    /// Set as soon as hiding begins; a hiding window is invisible to UIController::GetScreen.
    [[nodiscard]] bool IsHidden() const { return isHidden; }
    /// The record given to ShowScreen/ShowPopup (null when none was). Shared with the caller.
    [[nodiscard]] const std::shared_ptr<UIScreenParameters>& ScreenParameters() const { return screenParameters; }
    void SetScreenParameters(std::shared_ptr<UIScreenParameters> value) { screenParameters = std::move(value); }
    /// The parameters as the window's own record type; null when there are none or they are of another type.
    template <typename P>
    [[nodiscard]] P* GetParameters() const {
        return dynamic_cast<P*>(screenParameters.get());
    }

    /// Whether showing and hiding also scale the window (out-back up, in-back down). False here; no window of the
    /// game turns it on.
    [[nodiscard]] virtual bool UseScaleAnimation() const { return false; }
    /// Whether the back key (Escape) may hide this window when it is the top popup. True here; a window whose
    /// closing belongs to someone else says false.
    [[nodiscard]] virtual bool ClosesOnBack() const { return true; }

    /// Pointer off, opacity 0, then a fade to 1; OnShown when it ends. An override calls this first.
    virtual void Show();
    /// Pointer on and Shown raised; called when the show fade ends.
    virtual void OnShown();
    /// Pointer off and a fade from 1 to 0, after which Hided is raised and the entity destroyed; IsHidden is set and
    /// OnHide raised at once, before the fade ends.
    virtual void Hide();
    /// OnHide, Hided, IsHidden and the entity's destruction, all at once and without animation; the window stops
    /// drawing in this frame. Does nothing to a window that is already gone.
    void HideImmediately();
    /// Fades out and scales down; then the entity is deactivated with its scale restored. No event is raised and
    /// IsHidden is left alone, so Unhide brings the same window back.
    void TemporarilyHide();
    /// Activates the entity, fades in and scales up from zero; the pointer comes back on when the scale ends.
    void Unhide();
    /// Hit-testing of the whole window on or off, interactivity left alone. Hides Component::SetEnabled on
    /// purpose (the windows' own name for it); the component's enabled flag stays reachable as Component::SetEnabled.
    void SetEnabled(bool value);
    /// Interactivity and hit-testing of the whole window on or off together.
    void ToggleRaycasts(bool value);

    UIScreenBase() = default;
    UIScreenBase(const UIScreenBase&) = delete;
    UIScreenBase& operator=(const UIScreenBase&) = delete;
    ~UIScreenBase() override;

    /// Every window on an entity now, hidden, inactive or destroying ones included, in the order they were added:
    /// finding a window looks through these few instead of every component of the interface. A window joins when
    /// it is added to its entity and leaves when it is destroyed. Valid until the next window is added or destroyed.
    [[nodiscard]] static const std::vector<UIScreenBase*>& Existing();

    /// Adds the UiGroup and joins Existing; final so that no window can leave the list out.
    void AddRequiredComponents(Engine::Entity& entity) final;
    /// Takes the UiGroup and listens for the start of scene loads. An override calls this first.
    void OnCreated() override;

private:
    /// The window's group, looked up when the creation step has not run yet (a window shown inside a batch).
    [[nodiscard]] Engine::UiGroup& Group();
    /// Raises Hided and destroys the entity, once.
    void Remove();

    Engine::Ref<Engine::UiGroup> canvasGroup;
    bool isHidden = false;
    bool removed = false;
    std::shared_ptr<UIScreenParameters> screenParameters;
    Engine::Subscription sceneLoadSubscription;
};

}  // namespace Tarvolin::UI
