// The accessor of Global whose type belongs to the in-game store.
#include "game/core/Global.h"
#include "game/progress/IAPManager.h"

namespace Tarvolin {

IAP::IAPManager* Global::IAP() { return ::Tarvolin::IAP::IAPManager::Instance(); }

}  // namespace Tarvolin
