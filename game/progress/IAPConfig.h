#pragma once
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/platform/StoreProduct.h"
#include "game/core/DataBanks/DataBankItem.h"
#include "game/progress/EIAPPriceType.h"
#include "game/progress/EIAPRewardType.h"
#include "game/progress/Reward.h"

namespace Engine {
class Fields;
}

namespace Tarvolin::IAP {

/// One item of the store: how it is paid (real money under ProductID, or Price in Hard) and what it grants. An
/// item of IAPBank.
///
/// Besides the authored fields it carries the price the app store reports at run time. The bank is read-only, so
/// that state is `mutable`: it is no authored value, lives as long as the loaded bank and is never saved.
class IAPConfig : public DataBanks::DataBankItem {
public:
    [[nodiscard]] EIAPPriceType PriceType() const { return priceType; }
    /// The app-store product id; also what matches the store's products to items.
    [[nodiscard]] const std::string& ProductID() const { return productID; }
    [[nodiscard]] Engine::EStoreProductType ProductType() const { return productType; }
    /// In Hard, for Hard items.
    [[nodiscard]] int Price() const { return price; }
    /// A percentage shown to authors; nothing reads it.
    [[nodiscard]] int Discount() const { return discount; }
    [[nodiscard]] EIAPRewardType RewardType() const { return rewardType; }
    [[nodiscard]] const std::vector<Rewards::Reward>& Rewards() const { return rewards; }

    /// Whether the app store has reported this item's price in this run.
    [[nodiscard]] bool IsRealPriceReceived() const { return isRealPriceReceived; }
    /// In the player's currency; 0 until received.
    [[nodiscard]] double RealPrice() const { return realPrice; }
    /// The text a price button shows; empty until received.
    [[nodiscard]] const std::string& RealPriceString() const { return realPriceString; }
    /// Raised by SetDataFromStore. Subscribers keep their Subscription, and drop it before the bank is cleared.
    [[nodiscard]] Engine::Event<>& OnRealPriceReceived() const { return onRealPriceReceived; }
    /// Keeps both, marks the price received and raises OnRealPriceReceived.
    void SetDataFromStore(double localizedPrice, std::string localizedPriceString) const;

    /// "priceType", "productID", "productIDiOS", "productType", "price", "discount" (0 to 100), "rewardType",
    /// "rewards", after the identifier and name.
    void Reflect(Engine::Fields& fields);

private:
    EIAPPriceType priceType = EIAPPriceType::Real;
    std::string productID;
    /// Authored for another platform's store; nothing reads it.
    std::string productIDiOS;
    Engine::EStoreProductType productType = Engine::EStoreProductType::Consumable;
    int price = 0;
    int discount = 0;
    EIAPRewardType rewardType = EIAPRewardType::Offer;
    std::vector<Rewards::Reward> rewards;

    mutable bool isRealPriceReceived = false;
    mutable double realPrice = 0;
    mutable std::string realPriceString;
    mutable Engine::Event<> onRealPriceReceived;
};

}  // namespace Tarvolin::IAP
