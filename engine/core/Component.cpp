/*
 * Passes changes of a component's enabled flag, and its destruction, on to World.
 */
#include "engine/core/Component.h"

#include "engine/core/Entity.h"
#include "engine/core/World.h"

namespace Engine {

Component::Component() = default;

Component::~Component() { World::ForgetComponent(*this); }

Transform& Component::GetTransform() const { return entity->GetTransform(); }

void Component::SetEnabled(bool value) {
    if (enabled == value) return;
    enabled = value;
    // A detached component only stores the flag; it has no entity to be active on.
    if (entity) World::OnEnabledChanged(*this);
}

bool Component::IsRunning() const { return activeAndEnabled; }

}  // namespace Engine
