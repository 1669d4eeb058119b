#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Transform.h"

namespace Engine {

class Scene;

/// A named thing in a scene: owns its components (the first is always its Transform) and, through the
/// transform, its children. Create entities with Entity::Create; delete them with Destroy.
class Entity final : public Object {
public:
    /// Creates an empty entity at the root of the active scene, or under `parent` (in the parent's scene).
    static Entity& Create(std::string name, Transform* parent = nullptr);

    ~Entity() override;

    [[nodiscard]] Transform& GetTransform() const { return *transform; }
    [[nodiscard]] Scene* GetScene() const { return scene; }

    [[nodiscard]] bool IsActive() const { return active; }
    [[nodiscard]] bool IsActiveInTree() const { return activeInTree; }
    /// Activating runs creation steps of components never created, then OnActivated, down the subtree.
    void Activate(bool value);

    /// Index of a named physics layer (see Layers); 0 is "Default".
    [[nodiscard]] int Layer() const { return layer; }
    void SetLayer(int value);

    /// Adds a component of type T, after the components T requires; returns it (owned by the entity).
    template <typename T>
    T& Add() {
        return static_cast<T&>(Add(Component::Make<T>()));
    }
    /// Takes ownership; runs its creation step now when the entity is active (and no batch is open).
    Component& Add(std::unique_ptr<Component> component);

    template <typename T>
    [[nodiscard]] T* Find() const {
        for (auto& c : components)
            if (auto* typed = dynamic_cast<T*>(c.get()); typed && !c->IsDestroying()) return typed;
        return nullptr;
    }
    template <typename T>
    T& FindOrAdd() {
        if (T* found = Find<T>()) return *found;
        return Add<T>();
    }
    template <typename T>
    [[nodiscard]] std::vector<T*> FindAll() const {
        std::vector<T*> found;
        for (auto& c : components)
            if (auto* typed = dynamic_cast<T*>(c.get()); typed && !c->IsDestroying()) found.push_back(typed);
        return found;
    }
    /// First T on this entity or a descendant, in tree order (self first); inactive ones skipped unless asked.
    template <typename T>
    [[nodiscard]] T* FindBelow(bool includeInactive = false) const {
        T* found = nullptr;
        WalkComponents(includeInactive, [&](Component& c) {
            found = dynamic_cast<T*>(&c);
            return found == nullptr;
        });
        return found;
    }
    template <typename T>
    [[nodiscard]] std::vector<T*> FindAllBelow(bool includeInactive = false) const {
        std::vector<T*> found;
        WalkComponents(includeInactive, [&](Component& c) {
            if (auto* typed = dynamic_cast<T*>(&c)) found.push_back(typed);
            return true;
        });
        return found;
    }
    /// First T on this entity or an ancestor, nearest first.
    template <typename T>
    [[nodiscard]] T* FindAbove() const {
        for (const Transform* t = transform; t; t = t->Parent())
            if (T* found = t->GetEntity().Find<T>()) return found;
        return nullptr;
    }
    [[nodiscard]] const std::vector<std::unique_ptr<Component>>& Components() const { return components; }

    /// Destroys every child, last to first (deferred like Destroy).
    void DestroyAllChildren();

private:
    friend class World;
    friend class Transform;
    explicit Entity(std::string name);
    /// Visits components in tree order until the visitor returns false.
    void WalkComponents(bool includeInactive, const std::function<bool(Component&)>& visit) const;
    bool WalkComponentsImpl(bool includeInactive, const std::function<bool(Component&)>& visit) const;

    std::vector<std::unique_ptr<Component>> components;
    Transform* transform = nullptr;
    Scene* scene = nullptr;
    bool active = true;
    bool activeInTree = true;
    bool doomed = false;  // due for destruction in this frame's batch
    int layer = 0;
};

template <typename T>
T* Component::Find() const {
    return entity->Find<T>();
}

/// Destroys an entity (with its subtree) or a component at the end of the frame, or `delaySeconds`
/// of game time later. Its OnDeactivated and OnDestroyed run then; Refs to it read null afterwards.
void Destroy(Object* object, float delaySeconds = 0);
/// Destroys at once, outside the frame loop's deferral; for teardown and tests. Inside a hook (the tree is being
/// walked) it is refused with a logged error and becomes a Destroy at the end of the frame.
void DestroyNow(Object* object);

}  // namespace Engine
