#pragma once
// The device's app store: products with localised prices, payments the player confirms, and purchases kept open
// until the game has granted them. Every answer is asynchronous: a call returns at once and its callback comes
// from the frame loop (EFrameStage::Routines) on the main thread, in the order the answers were made.
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/platform/AppStoreListener.h"
#include "engine/platform/StoreProduct.h"

namespace Engine {

class AppStore {
public:
    /// Empty on success, else what failed.
    using ServicesCallback = std::function<void(const std::string& error)>;
    /// True when the store has handed back every restorable purchase.
    using RestoreCallback = std::function<void(bool succeeded)>;

    virtual ~AppStore() = default;

    /// The active store: the sandbox store (SimulatedAppStore with the authored catalogue and no confirmation
    /// window, so it sells nothing) unless Use installed another. Lives until the next Use or Reset; do not keep
    /// the reference across those.
    [[nodiscard]] static AppStore& Current();
    /// The active store, or null when none is installed or made yet; never makes one (for code that only wants to
    /// stop using a store, as at shutdown).
    [[nodiscard]] static AppStore* Installed();
    /// Installs `store` as the active one. Must not be null. Callbacks the previous store had not delivered are
    /// dropped with it.
    static void Use(std::unique_ptr<AppStore> store);
    /// Drops the active store (engine shutdown, tests).
    static void Reset();
    /// Delivers the callbacks the active store has queued, oldest first; the frame loop calls it. Callbacks queued
    /// while delivering wait for the next call.
    static void DeliverQueued();

    /// Starts the platform services the store needs under `environment` ("production").
    virtual void InitializeServices(std::string_view environment, ServicesCallback done) = 0;
    /// Declares `products` and starts the store; the answer goes to `listener` (OnStoreInitialized or
    /// OnStoreInitializeFailed), followed by every purchase still open from an earlier run (ProcessPurchase).
    /// `listener` must outlive its registration (see RemoveListener).
    virtual void Initialize(AppStoreListener& listener, std::vector<StoreProductDefinition> products) = 0;
    /// Stops every callback to `listener`, queued ones included. Safe to call when it is not registered.
    virtual void RemoveListener(AppStoreListener& listener) = 0;
    /// The declared products the store sells, with their prices; empty before OnStoreInitialized.
    [[nodiscard]] virtual std::vector<StoreProduct> Products() const = 0;
    /// Asks the player to pay for `productId`; the answer is ProcessPurchase or OnPurchaseFailed.
    virtual void StartPurchase(std::string_view productId) = 0;
    /// Closes an open purchase the game has granted (one its ProcessPurchase answered Pending). An unknown or
    /// already closed transaction is ignored.
    virtual void ConfirmPendingPurchase(const StorePurchase& purchase) = 0;
    /// Delivers every non-consumable the player owns again through ProcessPurchase, then calls `done`.
    virtual void RestorePurchases(RestoreCallback done) = 0;

protected:
    /// Queues `callback` for the next DeliverQueued.
    void Queue(std::function<void()> callback);

private:
    std::vector<std::function<void()>> queued;
};

}  // namespace Engine
