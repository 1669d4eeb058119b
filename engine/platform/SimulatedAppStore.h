#pragma once
// The sandbox app store of desktop runs. It sells what its catalogue lists, asks the player to confirm each payment
// in a window the game provides, and keeps every payment the game has not yet confirmed in the preference store
// (written atomically), so a purchase interrupted by a crash is delivered again at the next start, exactly as a
// phone's store does.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/platform/AppStore.h"
#include "engine/platform/SimulatedStoreCatalogue.h"

namespace Engine {

class Fields;

class SimulatedAppStore final : public AppStore {
public:
    /// The preference key of the payments: {"nextTransaction", "open": [...], "owned": [...]}.
    static constexpr std::string_view LedgerKey = "AppStore_SimulatedLedger";

    /// Called with `true` to pay, `false` to cancel; the first call counts, later ones are ignored. Safe to call
    /// after the store is gone (it then does nothing).
    using Answer = std::function<void(bool pay)>;
    /// Shows the player `product` and its price and calls `answer` when the player has chosen.
    using ConfirmationPrompt = std::function<void(const StoreProduct& product, Answer answer)>;

    /// Without a prompt the store takes no payment: every purchase fails as PurchasingUnavailable.
    SimulatedAppStore(SimulatedStoreCatalogue catalogue, ConfirmationPrompt prompt);
    ~SimulatedAppStore() override;

    void InitializeServices(std::string_view environment, ServicesCallback done) override;
    /// Reads the ledger from the preference store current at that moment; a ledger it cannot read fails the start
    /// (PurchasingUnavailable) and is left as it is.
    void Initialize(AppStoreListener& listener, std::vector<StoreProductDefinition> products) override;
    void RemoveListener(AppStoreListener& listener) override;
    [[nodiscard]] std::vector<StoreProduct> Products() const override { return products; }
    /// A payment is recorded as open before it is delivered; one that cannot be recorded is not taken
    /// (OnPurchaseFailed, Unknown).
    void StartPurchase(std::string_view productId) override;
    void ConfirmPendingPurchase(const StorePurchase& purchase) override;
    void RestorePurchases(RestoreCallback done) override;

private:
    struct LedgerEntry {
        std::string productId;
        std::string transactionId;
        void Reflect(Fields& fields);
    };
    struct Ledger {
        int64_t nextTransaction = 1;
        /// Paid, not yet confirmed: delivered at every start until confirmed.
        std::vector<LedgerEntry> open;
        /// Confirmed non-consumables and subscriptions: what RestorePurchases hands back.
        std::vector<LedgerEntry> owned;
        void Reflect(Fields& fields);
    };

    void Start();
    /// Reads the stored ledger into `ledger`; false (logged) when it is there but cannot be read.
    [[nodiscard]] bool ReadLedger(std::string& problem);
    [[nodiscard]] bool SaveLedger() const;
    void Answered(const StoreProduct& product, bool pay);
    /// The product as sold now, or one named only by its id when it is no longer on sale.
    [[nodiscard]] StorePurchase PurchaseOf(const LedgerEntry& entry) const;
    void Deliver(const StorePurchase& purchase);
    void Fail(const StoreProduct& product, EStorePurchaseFailure reason, std::string message);

    SimulatedStoreCatalogue catalogue;
    ConfirmationPrompt prompt;
    AppStoreListener* listener = nullptr;
    std::vector<StoreProductDefinition> declared;
    std::vector<StoreProduct> products;
    Ledger ledger;
    bool initialized = false;
    bool awaitingAnswer = false;
    /// Lets an Answer outlive the store safely: it holds this weakly.
    std::shared_ptr<SimulatedAppStore*> self;
};

}  // namespace Engine
