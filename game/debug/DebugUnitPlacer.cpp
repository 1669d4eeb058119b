/*
 * Copies a unit's template into the scene and prepares the copy for a fight. The configuration
 * item supplies the template and is then given to the new unit. Both are checked before anything
 * is copied, so that failure leaves nothing behind.
 */
#include "game/debug/DebugUnitPlacer.h"

#include <fmt/format.h>

#include "engine/assets/Template.h"
#include "engine/assets/Templates.h"
#include "engine/core/Entity.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "game/combat/Unit.h"

namespace Tarvolin::Debug {

Gameplay::Units::Unit* DebugUnitPlacer::Place(const Gameplay::Units::UnitID& kind, Gameplay::EUnitTeam team,
                                              Engine::Vector3 position, std::string_view scene) {
    const Gameplay::Units::UnitConfig* config = kind.Item();
    std::shared_ptr<Engine::Template> source = config ? config->Template().Get() : nullptr;
    if (!source) {
        Engine::Log::Error(scene,
                           fmt::format("unit {} has no configuration item or template; nothing is placed", kind.ID()));
        return nullptr;
    }
    Engine::Entity& copy = Engine::Templates::Copy(*source);
    copy.GetTransform().SetPosition(position);
    auto* fighter = copy.Find<Gameplay::Units::Unit>();
    if (!fighter) {
        Engine::Log::Error(scene, fmt::format("{} has no Unit on its root", source->Name()));
        // The copy is already in the scene at this point, so it is removed rather than left as a
        // stray object without a Unit.
        Engine::Destroy(&copy);
        return nullptr;
    }
    fighter->SetTeam(team);
    fighter->SetConfig(*config);
    return fighter;
}

}  // namespace Tarvolin::Debug
