/*
 * Makes the store's components known to the engine by pairing each class with a name string, the
 * same string its TypeName returns for the two classes here.
 */
#include "game/ui/iap/IAPComponentTypes.h"

#include "engine/assets/ComponentTypes.h"
#include "game/progress/IAPManager.h"
#include "game/ui/iap/IAPButtonUI.h"
#include "game/ui/iap/StorePurchasePopup.h"

namespace Tarvolin::UI::IAP {

void IAPComponentTypes::Register() {
    Engine::ComponentTypes::Register<::Tarvolin::IAP::IAPManager>("IAPManager");
    Engine::ComponentTypes::Register<IAPButtonUI>("IAPButtonUI");
    Engine::ComponentTypes::Register<StorePurchasePopup>("StorePurchasePopup");
}

}  // namespace Tarvolin::UI::IAP
