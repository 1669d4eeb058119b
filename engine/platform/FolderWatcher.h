#pragma once
// Reports files changed under one folder, for live reload in development runs. Built on inotify and read without
// blocking, so the frame loop polls it once a frame and no thread of its own is needed.
#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace Engine {

class FolderWatcher final {
public:
    FolderWatcher() = default;
    ~FolderWatcher();
    FolderWatcher(const FolderWatcher&) = delete;
    FolderWatcher& operator=(const FolderWatcher&) = delete;

    /// Watches `root` and every folder below it (folders made later too). Symbolic links are never followed, so
    /// nothing outside `root` is watched. False, with a logged error, when the system refuses; the game goes on
    /// without live reload then.
    bool Start(const std::filesystem::path& root);
    [[nodiscard]] bool IsWatching() const { return descriptor >= 0; }

    /// The files written, created or moved in since the last call: paths relative to the root with '/', each once,
    /// in the order first seen. Never blocks; empty when not watching.
    [[nodiscard]] std::vector<std::string> Poll();

private:
    /// Adds a watch on `relative` (a folder below the root, "" for the root) and on the folders below it.
    void WatchTree(const std::string& relative);
    void Stop();

    int descriptor = -1;
    std::filesystem::path root;
    std::map<int, std::string> folders;  // watch descriptor → folder relative to the root ("" for the root)
};

}  // namespace Engine
