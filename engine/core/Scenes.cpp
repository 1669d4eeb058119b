/*
 * Keeps the loaded scenes, the active one and a queue of requested loads and unloads in one shared
 * state. Load and Unload only queue a request; ProcessOperations runs the queue and completes each
 * operation, while LoadNow and LoadFirst read at once unless a hook is running. Reading goes
 * through ReadInto, which fails until SetReader has installed a reader. The lookups create the
 * first scene on demand through Reset.
 */
#include "engine/core/Scenes.h"

#include <algorithm>
#include <exception>
#include <fmt/format.h>
#include <vector>

#include "engine/core/Entity.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"

namespace Engine {
namespace {
// LoadFirst is queued only when a direct call was refused inside a hook.
enum class EOperation { Load, LoadFirst, Unload };
struct Operation {
    EOperation kind;
    std::string path;
    std::shared_ptr<AsyncOperation> op;
};
struct ScenesState {
    std::vector<std::unique_ptr<Scene>> scenes;
    // Not owned: points at an element of scenes, so it must be moved off a scene before that scene
    // is erased.
    Scene* active = nullptr;
    std::vector<Operation> queue;
    Scenes::Reader reader;
    // Reset does not rewind this, so a handle stays unique across resets.
    int nextHandle = 1;
    Event<Scene&> loaded, unloading;
};
ScenesState& SharedScenesState() {
    static ScenesState state;
    return state;
}
void EnsureFirst() {
    if (SharedScenesState().scenes.empty()) Scenes::Reset();
}
}  // namespace

// Frees the extensions but not the entities, which roots holds as raw pointers;
// World::DestroyScene has to run before this.
Scene::~Scene() = default;

Scene& Scenes::First() {
    EnsureFirst();
    return *SharedScenesState().scenes.front();
}

Scene& Scenes::Current() {
    EnsureFirst();
    return *SharedScenesState().active;
}

// Keeps only the address, so the scene must stay loaded; unloading it makes the first scene active
// again.
void Scenes::SetCurrent(Scene& scene) { SharedScenesState().active = &scene; }

size_t Scenes::Count() {
    EnsureFirst();
    return SharedScenesState().scenes.size();
}

Scene* Scenes::At(size_t index) {
    EnsureFirst();
    return index < SharedScenesState().scenes.size() ? SharedScenesState().scenes[index].get() : nullptr;
}

Scene* Scenes::Find(std::string_view path) {
    EnsureFirst();
    for (auto& scene : SharedScenesState().scenes)
        if (scene->Path() == path) return scene.get();
    return nullptr;
}

std::shared_ptr<AsyncOperation> Scenes::Load(std::string path) {
    auto op = std::make_shared<AsyncOperation>();
    SharedScenesState().queue.push_back({EOperation::Load, std::move(path), op});
    return op;
}

// The path is looked up when the queue runs, not here, so a Load and then an Unload of the same
// path in one frame work in that order.
std::shared_ptr<AsyncOperation> Scenes::Unload(std::string path) {
    auto op = std::make_shared<AsyncOperation>();
    SharedScenesState().queue.push_back({EOperation::Unload, std::move(path), op});
    return op;
}

namespace {
/// Runs the reader into `scene` inside one creation batch, with `scene` active meanwhile. A reader that throws
/// fails the load like an unreadable file.
bool ReadInto(Scene& scene, const std::string& path) {
    auto& state = SharedScenesState();
    if (!state.reader) {
        Log::Error("Scenes", fmt::format("cannot load scene '{}': no scene reader is installed", path));
        return false;
    }
    Scene* previousActive = state.active;
    // Entities the reader creates at the root go into the scene being loaded.
    state.active = &scene;
    bool ok = false;
    {
        // Creation steps run when the batch closes; what they create at the root belongs to this scene too.
        World::CreationBatch batch;
        try {
            ok = state.reader(scene, path);
        } catch (const std::exception& e) {
            Log::Error("Scenes", fmt::format("cannot load scene '{}': reading it threw: {}", path, e.what()));
        } catch (...) {
            Log::Error("Scenes", fmt::format("cannot load scene '{}': reading it threw a non-standard exception", path));
        }
    }
    // Reached after a throw too, since both handlers swallow it; otherwise active could be left on
    // a scene that LoadNow is about to free. It also overrides a SetCurrent made during the read.
    state.active = previousActive;
    return ok;
}

/// True, with the error, inside a hook: a load now would change the tree under whoever is walking it.
bool RefusedInHook(const char* call, const std::string& path) {
    const char* hook = World::RunningHook();
    if (!hook) return false;
    Log::Error("Scenes", fmt::format("{}('{}') inside {}: refused while the tree is being walked; use Scenes::Load, or "
                                     "load from a routine or a later frame. It is loaded at the start of the next frame "
                                     "instead.",
                                     call, path, hook));
    return true;
}
}  // namespace

bool Scenes::LoadFirst(const std::string& path) {
    if (RefusedInHook("Scenes::LoadFirst", path)) {
        // Load would add a second scene instead of filling the first, so this has its own kind.
        // The caller gets no handle to wait on.
        SharedScenesState().queue.push_back({EOperation::LoadFirst, path, std::make_shared<AsyncOperation>()});
        return false;
    }
    Scene& first = First();
    // Set before the read, so the new path stays even when reading fails.
    first.path = path;
    return ReadInto(first, path);
}

Scene* Scenes::LoadNow(const std::string& path) {
    if (RefusedInHook("Scenes::LoadNow", path)) {
        (void)Load(path);
        return nullptr;
    }
    EnsureFirst();
    auto& state = SharedScenesState();
    state.scenes.push_back(std::make_unique<Scene>(path, state.nextHandle++));
    // The scene is allocated on its own, so this pointer stays valid if the vector grows during
    // the read.
    Scene* scene = state.scenes.back().get();
    bool ok = ReadInto(*scene, path);
    if (!ok) {
        // A failed read may have created some entities already. They are destroyed while their
        // scene still exists, and Loaded is not raised.
        World::DestroyScene(*scene);
        std::erase_if(state.scenes, [&](auto& s) { return s.get() == scene; });
        return nullptr;
    }
    state.loaded.Raise(*scene);
    return scene;
}

void Scenes::ProcessOperations() {
    auto& state = SharedScenesState();
    if (state.queue.empty()) return;
    // Taken out whole, so a request made by a hook or listener during the loop lands in the
    // emptied state queue and waits for the next call instead of disturbing this iteration.
    auto queue = std::move(state.queue);
    state.queue.clear();
    for (auto& item : queue) {
        if (item.kind == EOperation::Load) {
            item.op->succeeded = LoadNow(item.path) != nullptr;
        } else if (item.kind == EOperation::LoadFirst) {
            item.op->succeeded = LoadFirst(item.path);
        } else {
            Scene* scene = Find(item.path);
            if (!scene) {
                Log::Error("Scenes", fmt::format("cannot unload scene '{}': it is not loaded", item.path));
            } else if (scene == &First()) {
                Log::Error("Scenes", fmt::format("cannot unload the first scene '{}'", item.path));
            } else {
                // The order matters: listeners see the scene intact, teardown sees IsLoaded() as
                // false, and active moves to the first scene before the erase frees the one it may
                // point at.
                state.unloading.Raise(*scene);
                scene->loaded = false;
                World::DestroyScene(*scene);
                if (state.active == scene) state.active = &First();
                std::erase_if(state.scenes, [&](auto& s) { return s.get() == scene; });
                item.op->succeeded = true;
            }
        }
        // Set on failure as well, so waiting code is released either way, and before Completed is
        // raised, so listeners read the final result.
        item.op->done = true;
        item.op->Completed.Raise();
    }
}

void Scenes::SetReader(Reader reader) { SharedScenesState().reader = std::move(reader); }
Event<Scene&>& Scenes::Loaded() { return SharedScenesState().loaded; }
Event<Scene&>& Scenes::Unloading() { return SharedScenesState().unloading; }

void Scenes::Reset(std::string firstSceneName) {
    auto& state = SharedScenesState();
    // Newest first, so the first scene goes last. The test compares before decrementing: three
    // scenes visit 2, 1, 0, and an empty list ends at once without using a wrapped index.
    for (size_t i = state.scenes.size(); i-- > 0;) World::DestroyScene(*state.scenes[i]);
    state.scenes.clear();
    state.queue.clear();
    // Listeners belong to the run that added them.
    state.loaded.Clear();
    state.unloading.Clear();
    World::Reset();
    state.scenes.push_back(std::make_unique<Scene>(std::move(firstSceneName), state.nextHandle++));
    state.active = state.scenes.front().get();
}

}  // namespace Engine
