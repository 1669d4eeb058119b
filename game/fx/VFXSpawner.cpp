/*
 * Copies a template either to a world position or under a caller's transform, then passes the copy
 * to one shared helper that schedules its removal.
 */
#include "game/fx/VFXSpawner.h"

#include "engine/assets/Templates.h"
#include "engine/core/Entity.h"

namespace Tarvolin::Utilities {
namespace {
void DestroyLater(Engine::Entity& copy, float destroyDelay) {
    if (destroyDelay > 0) Engine::Destroy(&copy, destroyDelay);
}
}  // namespace

void VFXSpawner::SpawnVFXAtPosition(const Engine::Template* vfx, Engine::Vector3 position, float destroyDelay) {
    if (!vfx) return;
    Engine::Entity& copy = Engine::Templates::Copy(*vfx);
    // The authored height is replaced here, not added as in VFXManager::CreateVFX: a root authored
    // at y 2 and spawned at y 0 ends at y 0.
    copy.GetTransform().SetPosition(position);
    copy.GetTransform().SetRotation(0);
    DestroyLater(copy, destroyDelay);
}

Engine::Entity* VFXSpawner::SpawnVFXInTransform(const Engine::Template* vfx, Engine::Transform& root,
                                                Engine::Vector3 offset, float destroyDelay) {
    if (!vfx) return nullptr;
    Engine::Entity& copy = Engine::Templates::Copy(*vfx, &root);
    Engine::Transform& transform = copy.GetTransform();
    // The sum is taken in the space of `root`: authored (0, 1, 0) plus offset (1, 0, 0) gives
    // local (1, 1, 0).
    transform.SetLocalPosition(transform.LocalPosition() + offset);
    DestroyLater(copy, destroyDelay);
    return &copy;
}

}  // namespace Tarvolin::Utilities
