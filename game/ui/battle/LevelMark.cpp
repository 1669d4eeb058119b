/*
 * Switches a mark's highlight entity on or off on request; without that entity the call does
 * nothing.
 */
#include "game/ui/battle/LevelMark.h"

#include "engine/assets/Fields.h"
#include "engine/core/Entity.h"

namespace Tarvolin::UI {

void LevelMark::Reflect(Engine::Fields& fields) { fields.Field("activeMark", activeMark); }

void LevelMark::ToggleMarkVisibility(bool enable) {
    if (activeMark) activeMark->Activate(enable);
}

}  // namespace Tarvolin::UI
