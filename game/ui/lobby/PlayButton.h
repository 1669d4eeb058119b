#pragma once
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Subscription.h"

namespace Engine {
class Button;
class Fields;
}  // namespace Engine

namespace Tarvolin::Lobby {

/// The lobby's start-match button. A click opens the match search (FindMatchScreen) for the arena chosen in the
/// lobby, in the gameplay scene already loaded: the search draws the opponent and places the arena, then the lobby
/// closes and LevelController::StartLevel begins the first round. A cancelled search, or an arena that cannot be
/// placed (logged), leaves the lobby as it was. Without the search window the match starts at once.
class PlayButton final : public Engine::Component {
public:
    /// "button": the Button that starts the match (on this entity when unset).
    void Reflect(Engine::Fields& fields) override;
    void OnCreated() override;
    /// What a click does; true when a search (or, without its window, a match) began. Nothing while one runs.
    bool Play();
    [[nodiscard]] Engine::Button* Button() const { return button.Get(); }
    [[nodiscard]] const char* TypeName() const override { return "PlayButton"; }

private:
    Engine::Ref<Engine::Button> button;
    Engine::Subscription clickSubscription;
};

}  // namespace Tarvolin::Lobby
