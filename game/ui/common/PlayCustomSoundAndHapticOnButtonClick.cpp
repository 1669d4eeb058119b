/*
 * Loads the authored sound that Sound() hands to the inherited click handling.
 */
#include "game/ui/common/PlayCustomSoundAndHapticOnButtonClick.h"

#include "engine/assets/Fields.h"

namespace Tarvolin {

void PlayCustomSoundAndHapticOnButtonClick::Reflect(Engine::Fields& fields) { fields.Field("sound", sound); }

}  // namespace Tarvolin
