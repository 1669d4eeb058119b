#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/platform/AppStoreListener.h"
#include "engine/platform/StoreProduct.h"

namespace Engine {
class AppStore;
}

namespace Tarvolin::IAP {

/// Receives the app store's callbacks for IAPManager and turns them into events. It starts the store (Init) on the
/// store current at that moment and stops listening to it when destroyed, so a callback never reaches a dead
/// listener.
class IAPStoreListener final : public Engine::AppStoreListener {
public:
    Engine::Event<> OnInited;
    Engine::Event<> OnInitFailed;
    /// The product id and why it failed.
    Engine::Event<const std::string&, Engine::EStorePurchaseFailure> OnProductPurchaseFailed;
    /// A payment to grant; the store keeps it open until it is confirmed.
    Engine::Event<const Engine::StorePurchase&> OnProductPurchased;

    IAPStoreListener() = default;
    ~IAPStoreListener() override;
    IAPStoreListener(const IAPStoreListener&) = delete;
    IAPStoreListener& operator=(const IAPStoreListener&) = delete;

    [[nodiscard]] bool IsInitialized() const { return isInitialized; }
    /// The started store; null until OnInited. Valid while the store stays installed.
    [[nodiscard]] Engine::AppStore* Store() const { return store; }

    /// Starts the platform services in the "production" environment, waits for them (a failure is a warning and
    /// the start goes on), then declares `products` and starts purchasing with this listener. Returns at once.
    void Init(std::vector<Engine::StoreProductDefinition> products);

    void OnStoreInitialized(Engine::AppStore& initialized) override;
    void OnStoreInitializeFailed(Engine::EStoreInitFailure reason, std::string_view message) override;
    void OnPurchaseFailed(const Engine::StoreProduct& product, Engine::EStorePurchaseFailure reason,
                          std::string_view message) override;
    /// Raises OnProductPurchased and answers Pending: the manager confirms once the grant is stored.
    Engine::EPurchaseProcessing ProcessPurchase(const Engine::StorePurchase& purchase) override;

private:
    /// The store Init started, for RemoveListener; it may differ from `store` only before OnInited.
    Engine::AppStore* startedOn = nullptr;
    Engine::AppStore* store = nullptr;
    bool isInitialized = false;
    /// Held weakly by the services callback, which may come after this listener is gone.
    std::shared_ptr<IAPStoreListener*> self = std::make_shared<IAPStoreListener*>(this);
};

}  // namespace Tarvolin::IAP
