/*
 * Turns an effect name into a live copy of its template. GetTemplate builds the asset path and
 * loads it, the two CreateVFX overloads copy the result under this component's transform, and Play
 * and Create add a lifetime or a placement on top. A failed load is logged in GetTemplate and
 * travels up as null, so the callers only test the pointer.
 */
#include "game/fx/VFXManager.h"

#include <string>

#include "engine/assets/Assets.h"
#include "engine/assets/Template.h"
#include "engine/assets/Templates.h"
#include "engine/core/Entity.h"
#include "engine/core/Log.h"

namespace Tarvolin {
namespace {
// A weak handle: reads null once the manager is destroyed.
Engine::Ref<VFXManager> instance;
}  // namespace

VFXManager* VFXManager::Instance() { return instance.Get(); }

// The handle is overwritten unconditionally: once the newer of two managers is destroyed, Instance
// reads null even if the older one still lives.
void VFXManager::OnCreated() { instance = this; }

std::shared_ptr<const Engine::Template> VFXManager::GetTemplate(std::string_view name) {
    std::string nameText(name);
    std::shared_ptr<const Engine::Template> found = Engine::Assets::Load<Engine::Template>("VFX/" + nameText);
    if (!found) Engine::Log::Error("VFXManager", "vfx " + nameText + " not found");
    return found;
}

Engine::Entity* VFXManager::CreateVFX(std::string_view name, Engine::Vector3 position, float rotation) {
    std::shared_ptr<const Engine::Template> vfx = GetTemplate(name);
    if (!vfx) return nullptr;
    Engine::Entity& copy = Engine::Templates::Copy(*vfx, &GetTransform());
    // For position (2, 0, 5) and a root authored at y 1.5 the copy lands at (2, 1.5, 5); the
    // root's authored x and z are not used.
    copy.GetTransform().SetPosition(position + Engine::Vector3{0, vfx->Root().position.y, 0});
    copy.GetTransform().SetRotation(rotation);
    return &copy;
}

Engine::Entity* VFXManager::CreateVFX(std::string_view name) {
    std::shared_ptr<const Engine::Template> vfx = GetTemplate(name);
    return vfx ? &Engine::Templates::Copy(*vfx, &GetTransform()) : nullptr;
}

Engine::Entity* VFXManager::Play(std::string_view name, Engine::Vector3 position, float rotation) {
    Engine::Entity* copy = CreateVFX(name, position, rotation);
    // This only schedules the destruction, so the copy is returned alive.
    if (copy) Engine::Destroy(copy, PlayLifetime);
    return copy;
}

Engine::Entity* VFXManager::Create(std::string_view name, const Engine::Transform& parent) {
    Engine::Entity* copy = CreateVFX(name);
    if (!copy) return nullptr;
    copy->GetTransform().SetLocalPosition({});
    // Only the position comes from `parent`: the copy stays under the manager, and no authored
    // height is added as in the positioned CreateVFX.
    copy->GetTransform().SetPosition(parent.Position());
    return copy;
}

}  // namespace Tarvolin
