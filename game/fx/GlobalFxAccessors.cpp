// The accessors of Global whose types belong to the effects.
#include "game/core/Global.h"
#include "game/fx/AudioManager.h"
#include "game/fx/VFXManager.h"

namespace Tarvolin {

VFXManager* Global::VFXManager() { return ::Tarvolin::VFXManager::Instance(); }

AudioManager* Global::AudioManager() { return ::Tarvolin::AudioManager::Instance(); }

}  // namespace Tarvolin
