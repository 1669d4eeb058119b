#pragma once
// Engine-internal: the registry of live components, the lifecycle rules and deferred destruction.
// Game code uses Entity, Component, Destroy and Scenes instead.
#include <cstddef>
#include <exception>
#include <functional>
#include <vector>

#include "engine/core/Event.h"

namespace Engine {

class Component;
class Entity;
class Object;
class Scene;

class World {
public:
    /// While a batch is open, components added are not created; closing the outermost batch creates them
    /// all in the order they were added. Templates and scene loads wrap their construction in a batch so
    /// that every creation step runs before any OnFirstFrame, and all components exist before any runs.
    static void BeginBatch();
    static void EndBatch();

    /// Calls `hook` on every created, active-and-enabled component that had its first frame.
    static void ForEachRunning(void (Component::*hook)(), const char* hookName);
    static void RunPendingFirstFrames();
    /// Destroys what is due at the end of this frame (game time has advanced to `gameTime`).
    static void ProcessDestroys(double gameTime);
    [[nodiscard]] static size_t RunningCount();
    /// Runs a hook, logging an exception with the entity's name instead of letting it escape.
    template <typename Call>
    static void Guard(Component& component, const char* hookName, Call&& call) {
        try {
            call();
        } catch (const std::exception& e) {
            ReportThrow(component, hookName, e.what());
        } catch (...) {
            ReportThrow(component, hookName, "a non-standard exception");
        }
    }

    /// Lifecycle entry points for Entity, Component and Scenes.
    static void OnComponentAdded(Component& component);
    static void OnActiveChanged(Entity& entity);
    static void OnEnabledChanged(Component& component);
    static void DestroyLater(Object& object, double atGameTime);
    static void DestroyNow(Object& object);
    static void DestroyScene(Scene& scene);
    static void ForgetComponent(Component& component);
    /// Raised right after a component's OnDeactivated (disabled, entity deactivated or being destroyed), so
    /// services holding work for it (routines) drop that work at once.
    static Event<Component&>& Deactivated();
    static void Reset();

private:
    static void ReportThrow(Component& component, const char* hookName, const char* what);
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
