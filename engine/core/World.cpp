/*
 * Drives component lifecycles from one file-level state: creation, activation, first frames,
 * per-hook walks and deferred destruction. A component arrives through OnComponentAdded, is
 * created at once or when the outermost batch closes, and is then switched on or off by
 * UpdateRunning as its enabled flag, its entity's activity or its destroying flag changes.
 * Activation queues OnFirstFrame, and ForEachRunning skips a component until RunPendingFirstFrames
 * has reached it. Destroying an entity marks and deactivates its whole subtree and runs
 * OnDestroyed before anything is unlinked or freed. Hooks run through Guard, so one that throws is
 * logged and the step around it carries on.
 */
#include "engine/core/World.h"

#include <algorithm>
#include <array>
#include <bit>
#include <exception>
#include <fmt/format.h>
#include <utility>
#include <vector>

#include "engine/core/Entity.h"
#include "engine/core/GameClock.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"

namespace Engine {
namespace {
// ProcessDestroys checks `token` before it touches `object`, so an entry whose object has already
// gone is dropped without following the pointer.
struct PendingDestroy {
    Object* object;
    std::weak_ptr<const bool> token;
    double atGameTime;
};

// The length of this array is also the number of walk lists, while SlotOf picks a list by bit
// position (value 4 gives slot 2). The hooks therefore have to occupy bits 0 to 2; one on bit 3
// would index past the end.
constexpr std::array<EFrameHook, 3> FrameHooks{EFrameHook::Frame, EFrameHook::AfterFrame, EFrameHook::PhysicsStep};

/// Where a hook's walk list and a component's slot in it are kept: by the hook's bit position.
constexpr size_t SlotOf(EFrameHook hook) { return size_t(std::countr_zero(uint8_t(hook))); }

struct HookCall {
    void (Component::*call)();
    const char* name;
};
constexpr HookCall CallOf(EFrameHook hook) {
    switch (hook) {
        case EFrameHook::Frame: return {&Component::OnFrame, "OnFrame"};
        case EFrameHook::AfterFrame: return {&Component::OnAfterFrame, "OnAfterFrame"};
        case EFrameHook::PhysicsStep: break;
    }
    return {&Component::OnPhysicsStep, "OnPhysicsStep"};
}

struct WorldState {
    /// Per frame hook, the created components whose type overrides it, in creation order; null slots are compacted
    /// after a walk.
    std::array<std::vector<Component*>, FrameHooks.size()> walks;
    size_t createdCount = 0;
    // Depth of nested ForEachRunning calls; Compact leaves the lists alone while it is above zero.
    int walking = 0;
    bool needsCompaction = false;
    int batchDepth = 0;
    const char* runningHook = nullptr;  // innermost hook being run
    std::vector<Ref<Component>> batched;       // added while a batch was open, in order
    std::vector<Ref<Component>> firstFrames;   // created, waiting for OnFirstFrame
    std::vector<PendingDestroy> destroys;
};
WorldState worldState;

}  // namespace

// Closes the null gaps and keeps creation order: [A, null, B] becomes [A, B] and B's slot goes
// from 2 to 1. Doing this under a running walk would shift components past its index, so it waits
// for the outermost walk to end.
void World::Compact() {
    if (worldState.walking > 0 || !worldState.needsCompaction) return;
    for (size_t slot = 0; slot < worldState.walks.size(); ++slot) {
        std::vector<Component*>& walk = worldState.walks[slot];
        size_t out = 0;
        for (Component* c : walk)
            if (c) {
                // ForgetComponent finds the entry through this slot; a stale one would leave a
                // pointer to a dead component in the list.
                c->walkSlots[slot] = out;  // friend access through World
                walk[out++] = c;
            }
        walk.resize(out);
    }
    worldState.needsCompaction = false;
}

// Handing back the outer name lets nested hooks unwind: when an OnCreated started from OnFrame
// ends, "OnFrame" is the running hook again.
const char* World::EnterHook(const char* hookName) { return std::exchange(worldState.runningHook, hookName); }

void World::LeaveHook(const char* outer) { worldState.runningHook = outer; }

const char* World::RunningHook() { return worldState.runningHook; }

void World::ReportThrow(Component& component, const char* hookName, const char* what) {
    Log::Error("World", fmt::format("{} of '{}' on '{}' threw: {}", hookName, component.TypeName(),
                                    component.entity ? component.entity->Name() : "?", what));
}

// `created` is set before OnCreated runs, so a hook that leads back here returns at the first
// line. The component is already in the walk lists by then, but a walk passes over it until it is
// active and has had its first frame.
void World::Create(Component& c) {
    if (c.IsCreated() || c.IsDestroying()) return;
    c.created = true;
    ++worldState.createdCount;
    for (EFrameHook hook : FrameHooks) {
        if ((c.frameHooks & uint8_t(hook)) == 0) continue;
        std::vector<Component*>& walk = worldState.walks[SlotOf(hook)];
        c.walkSlots[SlotOf(hook)] = walk.size();
        walk.push_back(&c);
    }
    World::Guard(c, "OnCreated", [&] { c.OnCreated(); });
    if (!c.IsDestroying()) UpdateRunning(c);
}

// Acts only when the combined state flips, so each OnActivated is paired with at most one
// OnDeactivated. The new state is stored before the hook runs, so a change made inside the hook is
// compared with the current value.
void World::UpdateRunning(Component& c) {
    if (!c.created) return;
    bool now = c.enabled && c.entity->IsActiveInTree() && !c.IsDestroying();
    if (now == c.activeAndEnabled) return;
    c.activeAndEnabled = now;
    if (now) {
        World::Guard(c, "OnActivated", [&] { c.OnActivated(); });
        // A component switched off and on again before its first frame still has its entry in the
        // queue; the pending flag stops a second one.
        if (!c.firstFrameDone && !c.firstFramePending) {
            c.firstFramePending = true;
            worldState.firstFrames.emplace_back(&c);
        }
    } else {
        World::Guard(c, "OnDeactivated", [&] { c.OnDeactivated(); });
        Deactivated().Raise(c);
    }
}

/// Recomputes active-in-hierarchy down the subtree and runs the hooks that follow from it.
void World::Propagate(Entity& e, bool parentActive) {
    bool now = parentActive && e.IsActive();
    // Stored before the loop because UpdateRunning reads it back through the entity.
    e.activeInTree = now;
    // Creation only happens outside a batch; inside one, EndBatch creates what is active by then.
    for (size_t i = 0; i < e.components.size(); ++i) {
        Component& c = *e.components[i];
        if (now && !c.created) {
            if (worldState.batchDepth == 0) Create(c);
        } else {
            UpdateRunning(c);
        }
    }
    // Like the loop above, this goes by index and rereads the size, since a hook that adds to the
    // list may reallocate it.
    for (size_t i = 0; i < e.GetTransform().children.size(); ++i)
        Propagate(e.GetTransform().children[i]->GetEntity(), now);
}

void World::CollectSubtree(Entity& e, std::vector<Entity*>& out) {
    out.push_back(&e);
    for (Transform* child : e.GetTransform().children) CollectSubtree(child->GetEntity(), out);
}

void World::Detach(Entity& e) {
    Transform& t = e.GetTransform();
    if (t.parent) {
        std::erase(t.parent->children, &t);
        t.parent = nullptr;
    } else if (e.scene) {
        std::erase(e.scene->roots, &e);
    }
}

World::CreationBatch::CreationBatch() { BeginBatch(); }

World::CreationBatch::~CreationBatch() { EndBatch(); }

void World::BeginBatch() { ++worldState.batchDepth; }

void World::EndBatch() {
    // Closing an inner batch only lowers the depth. The zero test covers a batch still open when
    // Reset cleared the depth, which would otherwise wrap around.
    if (worldState.batchDepth == 0 || --worldState.batchDepth > 0) return;
    // The list is taken out first because OnCreated may open a batch of its own and append to the
    // member while this loop runs.
    auto batched = std::move(worldState.batched);
    worldState.batched.clear();
    for (auto& ref : batched)
        if (Component* c = ref.Get(); c && c->entity->IsActiveInTree()) Create(*c);
}

void World::OnComponentAdded(Component& component) {
    if (worldState.batchDepth > 0) {
        worldState.batched.emplace_back(&component);
        return;
    }
    // On an inactive entity nothing happens yet; Propagate creates the component once the entity
    // becomes active.
    if (component.entity->IsActiveInTree()) Create(component);
}

void World::OnActiveChanged(Entity& entity) {
    Transform* parent = entity.GetTransform().Parent();
    Propagate(entity, !parent || parent->GetEntity().IsActiveInTree());
}

void World::OnEnabledChanged(Component& component) { UpdateRunning(component); }

void World::ForEachRunning(EFrameHook hook) {
    ++worldState.walking;
    const HookCall call = CallOf(hook);
    const std::vector<Component*>& walk = worldState.walks[SlotOf(hook)];
    // Components created during the walk are appended past `count` and first run next frame.
    size_t count = walk.size();
    for (size_t i = 0; i < count; ++i) {
        Component* c = walk[i];
        // Checked right before each call, so a component that an earlier hook in this walk
        // deactivated or removed is skipped at once.
        if (!c || !c->activeAndEnabled || !c->firstFrameDone) continue;
        Guard(*c, call.name, [&] { (c->*call.call)(); });
    }
    --worldState.walking;
    Compact();
}

void World::RunPendingFirstFrames() {
    // OnFirstFrame may create more components; those wait for the next frame.
    auto pending = std::move(worldState.firstFrames);
    worldState.firstFrames.clear();
    for (auto& ref : pending) {
        Component* c = ref.Get();
        if (!c) continue;
        c->firstFramePending = false;
        if (c->firstFrameDone) continue;
        if (!c->activeAndEnabled) continue;  // queued again when it is next activated
        // Set before the hook, so a component that turns itself off and on inside OnFirstFrame is
        // not queued again.
        c->firstFrameDone = true;
        Guard(*c, "OnFirstFrame", [&] { c->OnFirstFrame(); });
    }
}

size_t World::RunningCount() { return worldState.createdCount; }

void World::DestroyLater(Object& object, double atGameTime) {
    worldState.destroys.push_back({&object, object.LifeToken(), atGameTime});
}

void World::ProcessDestroys(double gameTime) {
    // Entities due now are torn down first and detached together, so destroying thousands at once costs one
    // pass over each parent's list instead of one per entity. Destroys asked for by teardown hooks that are due
    // now are handled in the same call.
    std::vector<Entity*> doomed;
    while (true) {
        // The stable partition keeps due entries in the order they were requested. The small
        // tolerance absorbs rounding: at game time 2.0 an entry for 2.0000000005 is due, one for
        // 2.1 waits.
        auto firstLater = std::stable_partition(worldState.destroys.begin(), worldState.destroys.end(),
                                                [&](const PendingDestroy& d) { return d.atGameTime <= gameTime + 1e-9; });
        if (firstLater == worldState.destroys.begin()) break;
        // Copied out and erased first, since teardown hooks may append to `destroys` while these
        // entries are handled.
        std::vector<PendingDestroy> due(worldState.destroys.begin(), firstLater);
        worldState.destroys.erase(worldState.destroys.begin(), firstLater);
        for (auto& entry : due) {
            if (entry.token.expired()) continue;
            if (auto* entity = dynamic_cast<Entity*>(entry.object)) {
                // Torn-down entities stay allocated until the loop ends, so their tokens are still
                // valid; this test catches a repeated request or a child of an entity already
                // handled.
                if (entity->destroying) continue;
                TearDown(*entity);
                doomed.push_back(entity);
            } else {
                DestroyImmediately(*entry.object);
            }
        }
    }
    for (Entity* e : DetachAll(doomed)) delete e;
    Compact();
}

// Works in three passes so that hooks see a consistent subtree: everything is marked, then
// everything is deactivated, then OnDestroyed runs. Components that were not created get neither
// hook. Nothing is freed here; the caller detaches and deletes.
void World::TearDown(Entity& entity) {
    std::vector<Entity*> subtree;
    CollectSubtree(entity, subtree);
    for (Entity* e : subtree) e->destroying = true;
    for (Entity* e : subtree)
        for (auto& c : e->components) {
            c->destroying = true;
            UpdateRunning(*c);
        }
    for (Entity* e : subtree)
        for (size_t i = 0; i < e->components.size(); ++i) {
            Component& c = *e->components[i];
            if (c.created) Guard(c, "OnDestroyed", [&] { c.OnDestroyed(); });
        }
}

std::vector<Entity*> World::DetachAll(const std::vector<Entity*>& doomed) {
    for (Entity* e : doomed) e->doomed = true;
    // Only the tops of doomed subtrees leave their lists; an entity under a doomed ancestor goes with it.
    std::vector<Entity*> tops;
    // With A, its child B and an unrelated C doomed, the tops are A and C; B stays in A's list.
    for (Entity* e : doomed) {
        bool underDoomed = false;
        for (Transform* t = e->GetTransform().parent; t && !underDoomed; t = t->parent) underDoomed = t->GetEntity().doomed;
        if (!underDoomed) tops.push_back(e);
    }
    auto isDoomed = [](Entity* e) { return e->doomed; };
    for (Entity* e : tops) {
        Transform& t = e->GetTransform();
        if (t.parent) {
            if (!t.parent->children.empty())
                std::erase_if(t.parent->children, [&](Transform* c) { return isDoomed(&c->GetEntity()); });
        } else if (e->scene) {
            std::erase_if(e->scene->roots, isDoomed);
        }
    }
    for (Entity* e : tops) e->GetTransform().parent = nullptr;
    return tops;
}

void World::DestroyNow(Object& object) {
    if (worldState.runningHook) {
        // Whoever is walking the tree (the running list, a subtree, a contact list) would step on freed objects.
        Log::Error("World", fmt::format("DestroyNow of '{}' inside {}: refused while the tree is being walked; use "
                                        "Destroy. It is destroyed at the end of this frame instead.",
                                        object.Name(), worldState.runningHook));
        // Stamped with the current game time, the entry is due as soon as ProcessDestroys runs
        // with that time or a later one.
        DestroyLater(object, GameClock::Now());
        return;
    }
    DestroyImmediately(object);
}

void World::DestroyImmediately(Object& object) {
    if (auto* component = dynamic_cast<Component*>(&object)) {
        if (dynamic_cast<Transform*>(component)) {  // a transform goes only with its entity
            DestroyImmediately(component->GetEntity());
            return;
        }
        if (component->destroying) return;
        component->destroying = true;
        UpdateRunning(*component);
        if (component->created) Guard(*component, "OnDestroyed", [&] { component->OnDestroyed(); });
        auto& list = component->entity->components;
        // Looked up only after the hooks have run, because they may have changed the list.
        auto it = std::find_if(list.begin(), list.end(), [&](auto& p) { return p.get() == component; });
        if (it != list.end()) list.erase(it);
        return;
    }
    auto* entity = dynamic_cast<Entity*>(&object);
    if (!entity || entity->destroying) return;
    TearDown(*entity);
    Detach(*entity);
    delete entity;
}

void World::DestroyScene(Scene& scene) {
    // Last root first, as the hierarchy would be torn down by hand.
    while (!scene.roots.empty()) DestroyImmediately(*scene.roots.back());
}

void World::ForgetComponent(Component& component) {
    if (!component.created) return;
    component.created = false;
    --worldState.createdCount;
    for (size_t slot = 0; slot < worldState.walks.size(); ++slot) {
        size_t& index = component.walkSlots[slot];
        std::vector<Component*>& walk = worldState.walks[slot];
        // The range test comes first because a cleared slot holds SIZE_MAX. The entry is nulled,
        // not erased, to keep indexes steady for a running walk: dropping B from [A, B, C] leaves
        // C at 2.
        if (index < walk.size() && walk[index] == &component) {
            walk[index] = nullptr;
            worldState.needsCompaction = true;
        }
        index = SIZE_MAX;
    }
}

Event<Component&>& World::Deactivated() {
    static Event<Component&> event;
    return event;
}

// Drops queued work without running it. The walk lists and the created count stay, as
// ForgetComponent takes live components out of them one by one.
void World::Reset() {
    worldState.destroys.clear();
    worldState.batched.clear();
    worldState.firstFrames.clear();
    worldState.batchDepth = 0;
}

}  // namespace Engine
