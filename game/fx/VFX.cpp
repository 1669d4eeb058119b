#include "game/fx/VFX.h"

#include <algorithm>
#include <cctype>

#include "engine/assets/Fields.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "game/fx/VFXManager.h"

namespace Tarvolin {
namespace {
/// The manager an effect plays through; a valid effect in a scene without one is an authoring error, reported
/// instead of dropped, because the effect would otherwise vanish without a trace.
VFXManager* Manager(const std::string& vfxName) {
    VFXManager* manager = VFXManager::Instance();
    if (!manager) Engine::Log::Warning("VFX", "no VFXManager in the scene to play vfx " + vfxName);
    return manager;
}
}  // namespace

bool VFX::IsValid() const {
    return std::ranges::any_of(vfxName, [](unsigned char c) { return !std::isspace(c); });
}

Engine::Entity* VFX::Play(Engine::Vector3 position) const { return Play(position, 0); }

Engine::Entity* VFX::Play(Engine::Vector3 position, float rotation) const {
    if (!IsValid()) return nullptr;
    VFXManager* manager = Manager(vfxName);
    return manager ? manager->Play(vfxName, position, rotation) : nullptr;
}

Engine::Entity* VFX::Create(const Engine::Transform& parent) const {
    if (!IsValid()) return nullptr;
    VFXManager* manager = Manager(vfxName);
    return manager ? manager->Create(vfxName, parent) : nullptr;
}

void VFX::Reflect(Engine::Fields& fields) { fields.Field("vfxName", vfxName); }

}  // namespace Tarvolin
