#pragma once
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Subscription.h"

namespace Engine {
class Button;
class Fields;
}  // namespace Engine

namespace Tarvolin::Lobby {

/// The lobby's start-match button. A click starts a match on the arena chosen in the lobby, in the gameplay scene
/// already loaded: LevelController::LoadLevel places the arena, the lobby closes and StartLevel begins the first
/// round. An arena that cannot be placed is logged by LoadLevel and the lobby stays.
class PlayButton final : public Engine::Component {
public:
    /// "button": the Button that starts the match (on this entity when unset).
    void Reflect(Engine::Fields& fields) override;
    void OnCreated() override;
    /// What a click does; true when a match started.
    bool Play();
    [[nodiscard]] Engine::Button* Button() const { return button.Get(); }
    [[nodiscard]] const char* TypeName() const override { return "PlayButton"; }

private:
    Engine::Ref<Engine::Button> button;
    Engine::Subscription clickSubscription;
};

}  // namespace Tarvolin::Lobby
