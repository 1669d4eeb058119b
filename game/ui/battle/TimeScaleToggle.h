#pragma once
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Object.h"

namespace Engine {
class Fields;
class Toggle;
class UiGroup;
}  // namespace Engine

namespace Tarvolin::UI {

/// The fight-speed switch of the battle overlay: on, the game runs at timeScale; off, at normal speed. It is seen
/// and answers the pointer only during a fight (EventBus::GameStarted to GameFinished), and switches off when the
/// fight ends.
class TimeScaleToggle final : public Engine::Component {
public:
    /// Seconds of the fade in or out when a fight starts or ends.
    static constexpr float FadeSeconds = 0.5f;

    /// The game's time scale to timeScale when on, 1 when off; called on every change of the toggle.
    void ChangeState(bool isOn);
    /// Fades in and answers the pointer during a fight; outside one it fades out, ignores the pointer and is off.
    void OnGameModeChange(bool combatMode);

    void AddRequiredComponents(Engine::Entity& entity) override;
    /// Hidden and off until a fight; listens to the toggle and to the fight's start and end.
    void OnCreated() override;
    /// "timeScale" (0.1 to 10).
    void Reflect(Engine::Fields& fields) override;
    [[nodiscard]] const char* TypeName() const override { return "TimeScaleToggle"; }

private:
    float timeScale = 1;
    Engine::Ref<Engine::Toggle> toggle;
    Engine::Ref<Engine::UiGroup> canvasGroup;
    Engine::Subscription valueChangedSubscription;
    Engine::Subscription gameStartedSubscription;
    Engine::Subscription gameFinishedSubscription;
};

}  // namespace Tarvolin::UI
