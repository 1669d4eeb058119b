/*
 * Maps a store item's authored fields for the data bank and takes in the price the app store
 * reports at run time. That price is left out of Reflect.
 */
#include "game/progress/IAPConfig.h"

#include <utility>

#include "engine/assets/Fields.h"

namespace Tarvolin::IAP {

void IAPConfig::SetDataFromStore(double localizedPrice, std::string localizedPriceString) const {
    realPrice = localizedPrice;
    realPriceString = std::move(localizedPriceString);
    // Set together with both price values before the event, so a subscriber reading the item sees
    // the new price.
    isRealPriceReceived = true;
    onRealPriceReceived.Raise();
}

void IAPConfig::Reflect(Engine::Fields& fields) {
    DataBankItem::Reflect(fields);
    fields.Field("priceType", priceType);
    fields.Field("productID", productID);
    fields.Field("productIDiOS", productIDiOS);
    fields.Field("productType", productType);
    fields.Field("price", price);
    fields.Field("discount", discount);
    fields.Field("rewardType", rewardType);
    fields.Field("rewards", rewards);
}

}  // namespace Tarvolin::IAP
