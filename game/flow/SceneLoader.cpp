/*
 * Swaps the content scene while the persistent first scene stays loaded. LoadScene announces the
 * load and opens the loading window, whose callback goes through StartLoading to the Loading
 * coroutine; without a window, StartLoading is called directly. Loading runs on the RoutinesHolder
 * and does the swap with the time scale at 0, giving up control at each co_await. Both a finished
 * load and the exit for a missing host end in HideLoadingScreen, which passes on the hidden
 * callback.
 */
#include "game/flow/SceneLoader.h"

#include <algorithm>
#include <fmt/format.h>
#include <string>

#include "engine/assets/Assets.h"
#include "engine/assets/SceneRef.h"
#include "engine/core/Log.h"
#include "engine/core/Scenes.h"
#include "engine/routines/Routines.h"
#include "engine/time/Time.h"
#include "game/core/EventBus.h"
#include "game/core/Global.h"
#include "game/core/RoutinesHolder.h"
#include "game/core/StaticRegistries.h"
#include "game/flow/TimeController.h"
#include "game/ui/LoadingScreen.h"
#include "game/ui/UIController.h"

namespace Tarvolin::Scenes {

Engine::Event<> SceneLoader::OnStartSceneLoad;

namespace {
// At program start: any program that loads scenes links this file, and with it the clearing of the event.
const bool sceneLoaderRegistered = (StaticRegistries::Add(&SceneLoader::ClearListeners), true);

void HideLoadingScreen(SceneLoader::Callback onHidden) {
    if (UI::UIController* ui = Global::UIController()) ui->HideScreen<UI::LoadingScreen>(std::move(onHidden));
    else if (onHidden) onHidden();
}

// The path and callbacks are taken by value because the coroutine outlives its caller; references
// would dangle after the first suspension.
Engine::Routine Loading(std::string path, SceneLoader::Callback onSceneLoaded, SceneLoader::Callback onHidden) {
    EventBus::OnSceneChange.Raise();
    float timeScale = Engine::Time::TimeScale();
    System::TimeController::ChangeTimeScale(0);

    // Index 0 is the first scene, so a count above 1 means there is a content scene to unload.
    if (Engine::Scenes::Count() > 1) co_await Engine::Scenes::Unload(Engine::Scenes::At(1)->Path());
    Engine::Assets::ReleaseUnused();

    co_await Engine::Scenes::Load(path);
    if (Engine::Scene* loaded = Engine::Scenes::At(1)) Engine::Scenes::SetCurrent(*loaded);
    if (onSceneLoaded) onSceneLoaded();
    // Runs after onSceneLoaded, so it overrides a scale set by that callback: a remembered 2 stays
    // 2, while 0 or 0.5 becomes 1.
    System::TimeController::ChangeTimeScale(std::max(timeScale, 1.f));

    co_await Engine::NextFrame();
    co_await Engine::NextFrame();
    HideLoadingScreen(std::move(onHidden));
}

void StartLoading(const std::string& path, SceneLoader::Callback onSceneLoaded, SceneLoader::Callback onHidden) {
    RoutinesHolder* host = Global::RoutinesHolder();
    if (!host) {
        Engine::Log::Error("SceneLoader", fmt::format("cannot load '{}': the first scene has no RoutinesHolder to run "
                                                      "the load on", path));
        // onSceneLoaded is dropped on this path, since no scene was loaded.
        HideLoadingScreen(std::move(onHidden));
        return;
    }
    (void)Engine::StartRoutine(*host, Loading(path, std::move(onSceneLoaded), std::move(onHidden)));
}
}  // namespace

void SceneLoader::LoadScene(const Engine::SceneRef& scene, Callback onSceneLoaded, Callback onLoadingScreenHidden) {
    // Must come before ShowPopup: open windows remove themselves on this event, and the loading
    // window would go with them.
    OnStartSceneLoad.Raise();
    std::string path = scene.Path();
    UI::UIController* ui = Global::UIController();
    UI::LoadingScreen* loading =
        ui ? ui->ShowPopup<UI::LoadingScreen>(nullptr, [path, onSceneLoaded, onLoadingScreenHidden] {
            StartLoading(path, onSceneLoaded, onLoadingScreenHidden);
        })
           : nullptr;
    // Without a loading window (no controller, or its template is broken: both logged) the load starts at once.
    if (!loading) {
        if (!ui) Engine::Log::Error("SceneLoader", "there is no UIController: the scene loads without a loading window");
        StartLoading(path, std::move(onSceneLoaded), std::move(onLoadingScreenHidden));
    }
}

void SceneLoader::ClearListeners() { OnStartSceneLoad.Clear(); }

}  // namespace Tarvolin::Scenes
