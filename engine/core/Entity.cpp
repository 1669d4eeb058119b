/*
 * Builds entities, links them into the scene tree and tears them down, reporting new components
 * and active changes to World. Create hangs an entity under a parent transform or in the current
 * scene's roots, and Add attaches further components to it. Destroy and DestroyNow leave the
 * actual deletion to World. Transforms hold their children as raw pointers that stand for
 * ownership, so deleting one entity recursively deletes its subtree.
 */
#include "engine/core/Entity.h"

#include <algorithm>
#include <cassert>

#include "engine/core/GameClock.h"
#include "engine/core/Scene.h"
#include "engine/core/Scenes.h"
#include "engine/core/World.h"

namespace Engine {

Entity::Entity(std::string name) : Object(std::move(name)) {
    auto t = std::make_unique<Transform>();
    // The raw pointer is taken before the move below empties t; the components vector holds the
    // owning one.
    transform = t.get();
    t->entity = this;
    t->SetName(Name());
    components.push_back(std::move(t));
}

Entity::~Entity() {
    // Children are owned through the hierarchy; delete them first so none outlives its parent.
    while (!transform->children.empty()) {
        Entity* child = &transform->children.back()->GetEntity();
        // Unlinking the child before the delete shortens the list on every pass and leaves the
        // child no pointer to a parent that is halfway through destruction.
        transform->children.pop_back();
        child->transform->parent = nullptr;
        delete child;
    }
    // Components go in reverse order of addition; the transform last.
    while (!components.empty()) components.pop_back();
}

Entity& Entity::Create(std::string name, Transform* parent) {
    auto* entity = new Entity(std::move(name));
    if (parent) {
        entity->scene = parent->GetEntity().GetScene();
        entity->transform->parent = parent;
        parent->children.push_back(entity->transform);
    } else {
        entity->scene = &Scenes::Current();
        entity->scene->roots.push_back(entity);
    }
    entity->activeInTree = !parent || parent->GetEntity().IsActiveInTree();
    World::OnComponentAdded(*entity->transform);
    return *entity;
}

void Entity::Activate(bool value) {
    if (active == value) return;
    active = value;
    World::OnActiveChanged(*this);
}

void Entity::SetLayer(int value) { layer = value; }

Component& Entity::Add(std::unique_ptr<Component> component) {
    assert(component && "Add: null component");
    Component& added = *component;
    added.entity = this;
    if (added.Name().empty()) added.SetName(Name());
    // Required components are attached before this one is stored, so the destructor, which removes
    // from the back, destroys them after it.
    added.AddRequiredComponents(*this);
    components.push_back(std::move(component));
    World::OnComponentAdded(added);
    return added;
}

void Entity::WalkComponents(bool includeInactive, const std::function<bool(Component&)>& visit) const {
    WalkComponentsImpl(includeInactive, visit);
}

bool Entity::WalkComponentsImpl(bool includeInactive, const std::function<bool(Component&)>& visit) const {
    // An inactive entity hides its whole subtree, yet returning true lets the walk go on with its
    // siblings; false means the visitor asked to stop.
    if (!includeInactive && !activeInTree) return true;
    for (auto& c : components)
        if (!c->IsDestroying() && !visit(*c)) return false;
    for (Transform* child : transform->children)
        if (!child->GetEntity().WalkComponentsImpl(includeInactive, visit)) return false;
    return true;
}

void Entity::DestroyAllChildren() {
    for (size_t i = transform->children.size(); i-- > 0;) Destroy(&transform->children[i]->GetEntity());
}

void Destroy(Object* object, float delaySeconds) {
    if (!object) return;
    // A negative delay counts as none, so the due time is never before the current game time.
    World::DestroyLater(*object, GameClock::Now() + std::max(0.f, delaySeconds));
}

void DestroyNow(Object* object) {
    if (object) World::DestroyNow(*object);
}

}  // namespace Engine
