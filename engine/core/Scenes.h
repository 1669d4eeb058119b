#pragma once
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/Event.h"
#include "engine/core/Scene.h"

namespace Engine {

/// A load or unload that finishes over frames; routines can wait on it.
class AsyncOperation {
public:
    [[nodiscard]] bool IsDone() const { return done; }
    /// 0 until the operation ran, 1 when done.
    [[nodiscard]] float Progress() const { return done ? 1.f : 0.f; }
    /// False when the scene could not be read (a missing or broken file); the error was logged.
    [[nodiscard]] bool Succeeded() const { return succeeded; }
    /// Raised once, when the operation is done.
    Event<> Completed;

private:
    friend class Scenes;
    bool done = false;
    bool succeeded = false;
};

/// The loaded scenes: the persistent first scene at index 0 and content scenes loaded beside it.
class Scenes {
public:
    /// Fills a freshly made scene from `assets/<path>.json`; the assets module installs it. Returns success.
    using Reader = std::function<bool(Scene& scene, const std::string& path)>;

    [[nodiscard]] static Scene& First();
    /// Where new root entities go.
    [[nodiscard]] static Scene& Current();
    static void SetCurrent(Scene& scene);
    [[nodiscard]] static size_t Count();
    /// The scene at a load index (0 is the first scene); null past the end.
    [[nodiscard]] static Scene* At(size_t index);
    [[nodiscard]] static Scene* Find(std::string_view path);

    /// Loads a scene beside the others at the start of the next frame; every creation step in it runs before
    /// any of its OnFirstFrame. A path already loaded loads a second copy.
    static std::shared_ptr<AsyncOperation> Load(std::string path);
    /// Unloads the first loaded scene with this path at the start of the next frame; the first scene cannot be
    /// unloaded (the operation fails with a logged error).
    static std::shared_ptr<AsyncOperation> Unload(std::string path);
    /// Loads a scene now, outside the frame loop (start-up, tests, tools). Returns it, or null when unreadable
    /// (a reader that throws counts as unreadable). Inside a hook it is refused with a logged error and becomes a
    /// Load; it returns null then.
    static Scene* LoadNow(const std::string& path);
    /// Fills the persistent first scene from a scene file (program start). False when unreadable; what was
    /// read before the error stays. Inside a hook it is refused like LoadNow, done at the start of the next frame,
    /// and returns false.
    static bool LoadFirst(const std::string& path);

    static void SetReader(Reader reader);
    /// Raised after a scene is loaded (its creation steps done) and before one is unloaded.
    static Event<Scene&>& Loaded();
    static Event<Scene&>& Unloading();

    /// Runs the queued loads and unloads; the frame loop calls it at the start of every frame.
    static void ProcessOperations();
    /// Destroys every scene and entity and makes a new, empty first scene (program end and test teardown).
    static void Reset(std::string firstSceneName = "First");
};

}  // namespace Engine
