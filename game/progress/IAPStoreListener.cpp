/*
 * Starts the app store and passes its callbacks on as events. Init brings up the platform services
 * first and registers this listener with its products from their callback. The store then reports
 * back through the overrides, and after a successful start Store() can be used.
 */
#include "game/progress/IAPStoreListener.h"

#include <fmt/format.h>

#include <utility>

#include "engine/core/Log.h"
#include "engine/platform/AppStore.h"

namespace Tarvolin::IAP {
namespace {
constexpr std::string_view storeListenerLog = "IAPStoreListener";
}

IAPStoreListener::~IAPStoreListener() {
    // Only while that store is still the installed one: a replaced store is gone with its callbacks.
    if (startedOn && startedOn == Engine::AppStore::Installed()) startedOn->RemoveListener(*this);
}

void IAPStoreListener::Init(std::vector<Engine::StoreProductDefinition> products) {
    Engine::AppStore& appStore = Engine::AppStore::Current();
    startedOn = &appStore;
    // The object's own shared_ptr dies with it, so lock() then gives null and the callback returns
    // without touching the dead listener.
    std::weak_ptr<IAPStoreListener*> alive = self;
    appStore.InitializeServices("production", [alive, products = std::move(products)](const std::string& error) {
        auto listener = alive.lock();
        if (!listener) return;
        if (!error.empty()) Engine::Log::Warning(storeListenerLog, error);
        IAPStoreListener& me = **listener;
        // If the store was replaced while the services started, startedOn may dangle, so it is
        // compared before it is used.
        if (me.startedOn != Engine::AppStore::Installed()) return;
        me.startedOn->Initialize(me, products);
    });
}

void IAPStoreListener::OnStoreInitialized(Engine::AppStore& initialized) {
    // Pointer and flag are set before the event, because IAPManager reads Store() inside its
    // handler.
    store = &initialized;
    isInitialized = true;
    OnInited.Raise();
}

void IAPStoreListener::OnStoreInitializeFailed(Engine::EStoreInitFailure reason, std::string_view message) {
    if (message.empty())
        Engine::Log::Error(storeListenerLog,
                           fmt::format("[IAPStoreListener] Initialization failed. {}", Engine::ToString(reason)));
    else
        Engine::Log::Error(storeListenerLog, fmt::format("[IAPStoreListener] Initialization failed. {}. {}",
                                                         Engine::ToString(reason), message));
    OnInitFailed.Raise();
}

void IAPStoreListener::OnPurchaseFailed(const Engine::StoreProduct& product, Engine::EStorePurchaseFailure reason,
                                        std::string_view message) {
    std::string why = message.empty() ? std::string(Engine::ToString(reason))
                                      : fmt::format("{} ({})", Engine::ToString(reason), message);
    Engine::Log::Warning(storeListenerLog, fmt::format("[IAPStoreListener] Purchase failed with product id: {}. {}",
                                                       product.definition.id, why));
    OnProductPurchaseFailed.Raise(product.definition.id, reason);
}

Engine::EPurchaseProcessing IAPStoreListener::ProcessPurchase(const Engine::StorePurchase& purchase) {
    Engine::Log::Info(storeListenerLog, "[IAPStoreListener] Product purchased: " + purchase.product.definition.id);
    // The subscriber runs inside this call, so the purchase may already be confirmed by the time
    // Pending is returned.
    OnProductPurchased.Raise(purchase);
    return Engine::EPurchaseProcessing::Pending;
}

}  // namespace Tarvolin::IAP
