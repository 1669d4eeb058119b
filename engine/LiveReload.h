#pragma once
// Development runs: authored files edited while the game runs are read again within a frame. Data banks,
// parameter assets, templates, sprites, sound recipes and localisation tables are reloaded; objects made afterwards
// use the new data, sprites and texts on screen change in place. A broken edit keeps the last good data.
#include <string_view>

namespace Engine {

class LiveReload {
public:
    /// Watches the assets folder (Assets::Root) and polls it at the start of every frame. False, logged, when the
    /// folder cannot be watched: the game runs on without live reload.
    static bool Start();
    /// Stops watching (program end, test teardown). Safe when not started.
    static void Stop();
    [[nodiscard]] static bool IsRunning();
    /// Reloads what the watcher reported since the last call; the frame hook calls it, tests may too.
    static void Poll();
    /// Reloads one changed file, given relative to the assets folder with '/', and logs one line naming it: what was
    /// reloaded, or why not. A path leaving the folder is refused.
    static void ReloadFile(std::string_view file);
};

}  // namespace Engine
