#pragma once
// The callbacks through which an app store answers the game. Every callback arrives on the main thread, from the
// frame loop, never inside the AppStore call that caused it.
#include <string_view>

#include "engine/platform/StoreProduct.h"

namespace Engine {

class AppStore;

/// Why the store could not start.
enum class EStoreInitFailure {
    PurchasingUnavailable = 0,
    /// None of the declared products is sold by the store.
    NoProductsAvailable = 1,
    AppNotKnown = 2,
};
/// Why a purchase did not happen.
enum class EStorePurchaseFailure {
    PurchasingUnavailable = 0,
    /// A purchase is already waiting for the player's answer.
    ExistingPurchasePending = 1,
    ProductUnavailable = 2,
    PaymentDeclined = 3,
    UserCancelled = 4,
    Unknown = 5,
};
[[nodiscard]] std::string_view ToString(EStoreInitFailure reason);
[[nodiscard]] std::string_view ToString(EStorePurchaseFailure reason);

/// What the game answers to a delivered purchase.
enum class EPurchaseProcessing {
    /// Granted and done: the store may close the transaction now.
    Complete,
    /// The store keeps the transaction open, and delivers it again at the next start, until ConfirmPendingPurchase.
    Pending,
};

/// Implemented by the game. The store keeps a reference to its listener from AppStore::Initialize until
/// AppStore::RemoveListener, which the listener calls before it dies.
class AppStoreListener {
public:
    virtual ~AppStoreListener() = default;
    /// The store is ready; `store` lists the products and takes purchases from now on.
    virtual void OnStoreInitialized(AppStore& store) = 0;
    /// `message` says more when the store has more to say; may be empty.
    virtual void OnStoreInitializeFailed(EStoreInitFailure reason, std::string_view message) = 0;
    /// A purchase the player started did not take place; nothing was paid.
    virtual void OnPurchaseFailed(const StoreProduct& product, EStorePurchaseFailure reason,
                                  std::string_view message) = 0;
    /// A payment to grant: new, delivered again after a restart, or restored.
    virtual EPurchaseProcessing ProcessPurchase(const StorePurchase& purchase) = 0;
};

}  // namespace Engine
