#pragma once
// Engine-internal: the registry of live components, the lifecycle rules and deferred destruction.
// Game code uses Entity, Component, Destroy and Scenes instead.
#include <cstddef>
#include <exception>
#include <functional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"

namespace Engine {

class Entity;
class Object;
class Scene;

class World {
public:
    /// A creation batch for as long as it lives: components added meanwhile are not created; when the outermost
    /// batch closes they all are, in the order they were added. Templates and scene loads build inside one so that
    /// every component exists before any creation step runs, and every creation step runs before any OnFirstFrame.
    /// A scope object, so a build that throws still closes its batch and later creation goes on.
    class CreationBatch {
    public:
        CreationBatch();
        ~CreationBatch();
        CreationBatch(const CreationBatch&) = delete;
        CreationBatch& operator=(const CreationBatch&) = delete;
    };

    /// Calls `hook` on every created, active-and-enabled component that had its first frame and whose type overrides
    /// it (see Component::Make), in creation order.
    static void ForEachRunning(EFrameHook hook);
    static void RunPendingFirstFrames();
    /// Destroys what is due at the end of this frame (game time has advanced to `gameTime`).
    static void ProcessDestroys(double gameTime);
    /// Components created and not yet gone.
    [[nodiscard]] static size_t RunningCount();
    /// Runs a hook, logging an exception with the entity's name instead of letting it escape. While it runs, the
    /// tree is being walked: DestroyNow and synchronous scene loads are refused and deferred (see RunningHook).
    template <typename Call>
    static void Guard(Component& component, const char* hookName, Call&& call) {
        const char* outer = EnterHook(hookName);
        try {
            call();
        } catch (const std::exception& e) {
            ReportThrow(component, hookName, e.what());
        } catch (...) {
            ReportThrow(component, hookName, "a non-standard exception");
        }
        LeaveHook(outer);
    }
    /// The name of the innermost hook being run ("OnFrame", "OnContact", a pointer handler), or null outside hooks.
    [[nodiscard]] static const char* RunningHook();

    /// Lifecycle entry points for Entity, Component and Scenes.
    static void OnComponentAdded(Component& component);
    static void OnActiveChanged(Entity& entity);
    static void OnEnabledChanged(Component& component);
    static void DestroyLater(Object& object, double atGameTime);
    /// Inside a hook this is refused with an error and becomes a destroy at the end of the frame.
    static void DestroyNow(Object& object);
    static void DestroyScene(Scene& scene);
    static void ForgetComponent(Component& component);
    /// Raised right after a component's OnDeactivated (disabled, entity deactivated or being destroyed), so
    /// services holding work for it (routines) drop that work at once.
    static Event<Component&>& Deactivated();
    static void Reset();

private:
    static void BeginBatch();
    static void EndBatch();
    /// Returns the hook that was running before, for LeaveHook.
    [[nodiscard]] static const char* EnterHook(const char* hookName);
    static void LeaveHook(const char* outer);
    static void ReportThrow(Component& component, const char* hookName, const char* what);
    /// DestroyNow without the hook check: the world's own end-of-frame and scene teardown.
    static void DestroyImmediately(Object& object);
    static void TearDown(Entity& entity);
    static std::vector<Entity*> DetachAll(const std::vector<Entity*>& doomed);
    static void Create(Component& c);
    static void UpdateRunning(Component& c);
    static void Propagate(Entity& e, bool parentActive);
    static void CollectSubtree(Entity& e, std::vector<Entity*>& out);
    static void Detach(Entity& e);
    static void Compact();
};

}  // namespace Engine
