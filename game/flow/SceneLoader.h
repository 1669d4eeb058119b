#pragma once
#include <functional>

#include "engine/core/Event.h"

namespace Engine {
class SceneRef;
}

namespace Tarvolin::Scenes {

/// Loads the content scene beside the persistent first scene behind the loading window, with the game paused.
/// One content scene is loaded at a time: the one at load index 1 is unloaded first.
class SceneLoader {
public:
    using Callback = std::function<void()>;

    /// Raised at the start of every load; every open window removes itself at once (UIScreenBase).
    static Engine::Event<> OnStartSceneLoad;

    /// Raises OnStartSceneLoad and shows the loading window (a popup); once it is shown, a routine on the
    /// RoutinesHolder (which survives the unload) raises EventBus::OnSceneChange, pauses the game (remembering the
    /// time scale), unloads the scene at load index 1 if there is one, releases unused assets, loads `scene`, makes it
    /// the active scene, calls onSceneLoaded, sets the time scale to the larger of the remembered one and 1, waits two
    /// frames and hides the loading window; onLoadingScreenHidden is called when it is gone. Either callback may be
    /// empty. A scene that cannot be read is logged by the engine and the load goes on without it, so the game never
    /// stays paused.
    static void LoadScene(const Engine::SceneRef& scene, Callback onSceneLoaded, Callback onLoadingScreenHidden);

    /// Removes every listener of OnStartSceneLoad (test teardown); windows that are still open stop hearing loads.
    static void ClearListeners();
};

}  // namespace Tarvolin::Scenes
