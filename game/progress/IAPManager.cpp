/*
 * Sells the bank's items, for Hard at once or for real money through the app store. Initialize
 * declares the Real items and subscribes to a listener, whose events drive the rest. A successful
 * start copies the reported prices onto the items. A payment is matched to its item by product id,
 * granted into the progress document, flushed to disk and only then confirmed. A Hard purchase
 * goes through neither the listener nor the transaction ids.
 */
#include "game/progress/IAPManager.h"

#include <fmt/format.h>

#include <exception>
#include <utility>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/NumberFormat.h"
#include "engine/platform/AppStore.h"
#include "game/core/Configs/IAPBank.h"
#include "game/core/Global.h"
#include "game/progress/IAPConfig.h"
#include "game/progress/IAPStoreListener.h"
#include "game/progress/PlayerProgress.h"
#include "game/progress/RewardExtensions.h"

namespace Tarvolin::IAP {
namespace {
constexpr std::string_view iapManagerLog = "IAPManager";

std::string NotInBankMessage(std::string_view productId) {
    return fmt::format("[IAPManager] IAP config with ID {} not found in data bank", productId);
}
}  // namespace

// Constructor and destructor are defined here because the unique_ptr needs the complete
// IAPStoreListener, which the header only declares.
IAPManager::IAPManager() = default;
IAPManager::~IAPManager() = default;

// The pointer is tested first, since there is no listener before Initialize or after OnDestroyed.
bool IAPManager::IsInitialized() const { return storeListener && storeListener->IsInitialized(); }

void IAPManager::OnCreated() {
    StaticSceneService::OnCreated();
    Initialize();
}

void IAPManager::OnDestroyed() {
    StaticSceneService::OnDestroyed();
    // Destroying the listener also unregisters it from the store, so no later payment arrives
    // here.
    storeListener.reset();
}

void IAPManager::Initialize() {
    std::vector<Engine::StoreProductDefinition> products;
    // Hard items are left out because the app store never charges for them. Without a bank the
    // store is still started, with an empty product list.
    if (const IAPBank* bank = IAPBank::Instance())
        for (const IAPConfig& item : bank->Items())
            if (item.PriceType() == EIAPPriceType::Real) products.push_back({item.ProductID(), item.ProductType()});
    // On a second call the assignment destroys the earlier listener, which takes itself off its
    // store.
    storeListener = std::make_unique<IAPStoreListener>();
    // All four subscriptions are made before Init, so an event raised while the store starts
    // already finds its handler.
    initedSubscription = storeListener->OnInited.Add([this] { HandleInitialized(); });
    initFailedSubscription = storeListener->OnInitFailed.Add([this] { HandleInitializeFailed(); });
    purchaseFailedSubscription = storeListener->OnProductPurchaseFailed.Add(
        [this](const std::string& productId, Engine::EStorePurchaseFailure) { HandlePurchaseFailed(productId); });
    purchasedSubscription = storeListener->OnProductPurchased.Add(
        [this](const Engine::StorePurchase& purchase) { HandleProductPurchased(purchase); });
    storeListener->Init(std::move(products));
}

void IAPManager::Purchase(const IAPID& iapID, std::function<void()> onComplete) {
    const IAPConfig* item = iapID.Item();
    if (!item) return;
    if (item->PriceType() == EIAPPriceType::Hard) {
        Progress::PlayerProgress* progress = Global::PlayerProgress();
        // The document is tested before TrySpend, so nothing is spent when there is nowhere to put
        // the rewards.
        if (progress && progress->CurrenciesData().TrySpend(Currencies::ECurrencyType::Hard, item->Price())) {
            ReceivePurchasedRewards(*item);
            if (onComplete) onComplete();
        }
        // Returns whether or not the spend worked, so a Hard item never reaches the app store
        // below.
        return;
    }
    // The listener sets its store pointer together with its initialized flag, so Store() is not
    // null past this test.
    if (IsInitialized() && item->PriceType() == EIAPPriceType::Real) {
        // Kept before the purchase starts, so it is in place even if the store answers from within
        // StartPurchase.
        onPurchaseCompleteCallback = std::move(onComplete);
        storeListener->Store()->StartPurchase(item->ProductID());
    }
}

std::span<const Rewards::Reward> IAPManager::GrantedRewards(const IAPConfig& item) {
    // For other kinds the span is empty, yet GrantPurchase still records the transaction id, so
    // their payments can be confirmed too. A non-empty span views the item's own vector and must
    // not outlive the item.
    if (item.RewardType() != EIAPRewardType::Reward) return {};
    return item.Rewards();
}

void IAPManager::ReceivePurchasedRewards(const IAPConfig& item) const {
    Rewards::RewardExtensions::Receive(GrantedRewards(item));
}

void IAPManager::RestorePurchases() {
    if (!IsInitialized()) {
        Engine::Log::Warning(iapManagerLog, "[IAPManager] Purchases cannot be restored before the store has started");
        return;
    }
    storeListener->Store()->RestorePurchases([](bool) {});
}

std::string IAPManager::PriceText(const Engine::StoreProduct& product) {
    if (product.isoCurrencyCode == "USD" || product.isoCurrencyCode == "EUR") return product.localizedPriceString;
    return Engine::NumberFormat::Format(product.localizedPrice, "N") + " " + product.isoCurrencyCode;
}

const IAPConfig* IAPManager::FindByProductID(std::string_view productId) {
    const IAPBank* bank = IAPBank::Instance();
    if (!bank) return nullptr;
    // The first match wins: of two items sharing a product id, only the earlier one is priced and
    // granted. The returned pointer leads into the bank.
    for (const IAPConfig& item : bank->Items())
        if (item.ProductID() == productId) return &item;
    return nullptr;
}

void IAPManager::HandleInitialized() {
    Engine::Log::Info(iapManagerLog, "[IAPManager] Store listener has been initialized");
    // Walks the store's products, not the bank's, so an item the store does not list keeps its
    // price marked as not received.
    for (const Engine::StoreProduct& product : storeListener->Store()->Products()) {
        // The try sits inside the loop so that an exception for one product does not keep the
        // remaining ones from getting their prices.
        try {
            const IAPConfig* item = FindByProductID(product.definition.id);
            if (!item) {
                Engine::Log::Error(iapManagerLog, NotInBankMessage(product.definition.id));
                continue;
            }
            item->SetDataFromStore(product.localizedPrice, PriceText(product));
        } catch (const std::exception& exception) {
            Engine::Log::Error(iapManagerLog,
                               fmt::format("[IAPManager] Exception {} was thrown when initializing IAP config with ID {}",
                                           exception.what(), product.definition.id));
        }
    }
}

void IAPManager::HandleInitializeFailed() {
    Engine::Log::Error(iapManagerLog, "[IAPManager] Store listenter initialization failed");
}

void IAPManager::HandlePurchaseFailed(const std::string& productId) {
    Engine::Log::Info(iapManagerLog, "[IAPManager] Product purchase failed: " + productId);
}

void IAPManager::HandleProductPurchased(const Engine::StorePurchase& purchase) {
    Engine::Log::Info(iapManagerLog, "[IAPManager] Product purchased: " + purchase.product.localizedTitle);
    const IAPConfig* item = FindByProductID(purchase.product.definition.id);
    if (!item) {
        Engine::Log::Error(iapManagerLog, NotInBankMessage(purchase.product.definition.id));
        return;
    }
    Progress::PlayerProgress* progress = Global::PlayerProgress();
    if (!progress) {
        Engine::Log::Error(iapManagerLog, fmt::format("[IAPManager] No saved progress to grant {} into; the purchase "
                                                      "stays open",
                                                      purchase.transactionId));
        return;
    }
    // The order of the two tests matters: an id already in the document skips GrantPurchase, so a
    // payment delivered twice gives its rewards once and goes straight on to the confirmation.
    if (!progress->IsPurchaseGranted(purchase.transactionId) &&
        !progress->GrantPurchase(purchase.transactionId, GrantedRewards(*item))) {
        // Confirming now could lose the purchase for good if the grant never reaches the disk; kept open, the
        // store delivers it again at the next start, and the stored ids say whether it was granted.
        Engine::Log::Error(iapManagerLog, fmt::format("[IAPManager] Purchase {} could not be stored; it stays open",
                                                      purchase.transactionId));
        return;
    }
    storeListener->Store()->ConfirmPendingPurchase(purchase);
    // Taken out before it is called, so a callback that starts another purchase can keep a new
    // callback without losing it. The explicit null is needed because a moved-from std::function
    // has an unspecified state.
    std::function<void()> complete = std::move(onPurchaseCompleteCallback);
    onPurchaseCompleteCallback = nullptr;
    if (complete) complete();
    OnProductPurchased.Raise(IAPID(item->ID()));
}

}  // namespace Tarvolin::IAP
