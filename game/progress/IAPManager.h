#pragma once
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>

#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/platform/StoreProduct.h"
#include "game/core/Configs/IAPID.h"
#include "game/core/StaticSceneService.h"
#include "game/progress/Reward.h"

namespace Tarvolin::IAP {

class IAPConfig;
class IAPStoreListener;

/// The in-game store, one per run in the first scene (Global::IAP). It declares the real-money items of IAPBank to
/// the app store when created, gives each item its localised price once the store has started, and sells items for
/// real money or for Hard.
///
/// A real-money payment is granted exactly once, however often the store delivers it: the rewards and the payment's
/// transaction id are stored durably as one change (PlayerProgress::GrantPurchase) before the payment is confirmed,
/// and a payment found granted is only confirmed. Needs the loaded PlayerProgress to sell anything.
class IAPManager final : public StaticSceneService<IAPManager> {
public:
    /// Raised after a real-money item was granted and its payment confirmed, with the item.
    Engine::Event<const IAPID&> OnProductPurchased;

    /// A listener exists and the store has started.
    [[nodiscard]] bool IsInitialized() const;

    /// The single-copy registration, then Initialize.
    void OnCreated() override;
    void OnDestroyed() override;
    /// Declares every Real item of IAPBank (productID, productType) and starts the store with a new listener.
    void Initialize();
    /// A Hard item the player can afford: spends its price, grants it and calls `onComplete` at once. A Real item
    /// once the store has started: asks the store for the payment and keeps `onComplete` (replacing one kept
    /// before) for when the payment is granted. Anything else (no such item, too little Hard, the store not ready)
    /// does nothing.
    void Purchase(const IAPID& iapID, std::function<void()> onComplete);
    /// Receives the item's rewards in order when its reward type is Reward; other types grant nothing.
    void ReceivePurchasedRewards(const IAPConfig& item) const;
    /// Asks the store to deliver the non-consumables the player owns again; granted ones are only confirmed.
    void RestorePurchases();

    /// The text a price button shows: the store's own string for USD and EUR, else the price with thousands
    /// grouped and two decimals, a space and the ISO code ("1,234.00 JPY").
    [[nodiscard]] static std::string PriceText(const Engine::StoreProduct& product);

    [[nodiscard]] const char* TypeName() const override { return "IAPManager"; }

    IAPManager();
    ~IAPManager() override;

private:
    void HandleInitialized();
    void HandleInitializeFailed();
    void HandlePurchaseFailed(const std::string& productId);
    void HandleProductPurchased(const Engine::StorePurchase& purchase);
    [[nodiscard]] static std::span<const Rewards::Reward> GrantedRewards(const IAPConfig& item);
    [[nodiscard]] static const IAPConfig* FindByProductID(std::string_view productId);

    std::function<void()> onPurchaseCompleteCallback;
    std::unique_ptr<IAPStoreListener> storeListener;
    Engine::Subscription initedSubscription;
    Engine::Subscription initFailedSubscription;
    Engine::Subscription purchaseFailedSubscription;
    Engine::Subscription purchasedSubscription;
};

}  // namespace Tarvolin::IAP
