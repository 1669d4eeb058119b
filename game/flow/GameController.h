#pragma once
#include <functional>

#include "engine/assets/SceneRef.h"
#include "engine/core/Event.h"
#include "game/core/StaticSceneService.h"

namespace Engine {
class Fields;
}

namespace Tarvolin::Flow {

/// Decides what happens once the gameplay scene is loaded: a match in progress goes on, a new player's first-match
/// tutorial begins, otherwise the lobby opens.
/// It lives in the persistent first scene and starts the first load when start-up is over (EventBus::GameInitialized).
class GameController : public StaticSceneService<GameController> {
public:
    using Callback = std::function<void()>;

    /// The scene holding the lobby and the battlefield; authored as "gameplayScene".
    [[nodiscard]] const Engine::SceneRef& GameplayScene() const { return gameplayScene; }

    /// LoadGameplayScene, then the time scale back to 1 (the loader then restores a faster one it found).
    void LoadGameplayAndStart();
    /// Logs the start, loads the gameplay scene behind the loading window and, once it is loaded, continues the
    /// match in progress or begins the first-match tutorial (LevelController::LoadLevel, then StartLevel), or shows
    /// the lobby; then calls onFinish
    /// (which may be empty). A match whose arena cannot be placed is cleared and the lobby shown.
    void LoadGameplayScene(Callback onFinish);
    /// Forgets the match and goes back to the lobby through a fresh load.
    void LeaveLevel();

    void OnCreated() override;
    void Reflect(Engine::Fields& fields) override;
    [[nodiscard]] const char* TypeName() const override { return "GameController"; }

private:
    Engine::SceneRef gameplayScene;
    Engine::Subscription gameInitializedSubscription;
};

}  // namespace Tarvolin::Flow
