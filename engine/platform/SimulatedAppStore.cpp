/*
 * Runs a pretend store whose payments live as JSON under one preference key. Initialize has to
 * come first: its queued Start reads the ledger, matches the declared products against the
 * catalogue and delivers payments still open from earlier runs. After that StartPurchase asks the
 * prompt, Answered records the payment as open, Deliver hands it to the listener, and
 * ConfirmPendingPurchase closes it. Results reach the listener and the callbacks through Queue,
 * not from inside the call that caused them.
 */
#include "engine/platform/SimulatedAppStore.h"

#include <fmt/format.h>

#include <algorithm>
#include <utility>

#include "engine/assets/Fields.h"
#include "engine/assets/JsonValue.h"
#include "engine/core/Log.h"
#include "engine/platform/PreferenceStore.h"

namespace Engine {
namespace {
constexpr std::string_view simulatedStoreLog = "AppStore";

// Decides whether a confirmed payment moves to `owned`, where RestorePurchases finds it, or drops
// out of the ledger.
bool KeptByStore(EStoreProductType type) { return type != EStoreProductType::Consumable; }
}  // namespace

void SimulatedAppStore::LedgerEntry::Reflect(Fields& fields) {
    fields.Field("productId", productId);
    fields.Field("transactionId", transactionId);
}

// These names are the keys of ledgers already saved, so renaming one loses touch with the stored
// values.
void SimulatedAppStore::Ledger::Reflect(Fields& fields) {
    fields.Field("nextTransaction", nextTransaction);
    fields.Field("open", open);
    fields.Field("owned", owned);
}

// The store holds the only lasting reference to `self`, so the weak copies held by answers expire
// when it is destroyed.
SimulatedAppStore::SimulatedAppStore(SimulatedStoreCatalogue catalogue, ConfirmationPrompt prompt)
    : catalogue(std::move(catalogue)), prompt(std::move(prompt)), self(std::make_shared<SimulatedAppStore*>(this)) {}

SimulatedAppStore::~SimulatedAppStore() = default;

// Leaves the ledger and `initialized` alone, so purchases still need Initialize.
void SimulatedAppStore::InitializeServices(std::string_view environment, ServicesCallback done) {
    Log::Info(simulatedStoreLog, fmt::format("Sandbox store services started in the \"{}\" environment", environment));
    Queue([done = std::move(done)] {
        if (done) done({});
    });
}

void SimulatedAppStore::Initialize(AppStoreListener& newListener, std::vector<StoreProductDefinition> definitions) {
    // Kept by address: the listener must outlive its registration, which ends with RemoveListener
    // or another Initialize.
    listener = &newListener;
    declared = std::move(definitions);
    Queue([this] { Start(); });
}

void SimulatedAppStore::RemoveListener(AppStoreListener& removed) {
    // A listener that has already been replaced must not detach its successor.
    if (listener == &removed) listener = nullptr;
}

void SimulatedAppStore::Start() {
    // The listener may have been removed between Initialize and this queued call.
    if (!listener) return;
    std::string problem;
    if (!ReadLedger(problem)) {
        listener->OnStoreInitializeFailed(EStoreInitFailure::PurchasingUnavailable, problem);
        return;
    }
    // Emptied first, so a repeated Initialize does not list products twice.
    products.clear();
    for (const StoreProductDefinition& definition : declared) {
        const SimulatedStoreCatalogue::Entry* entry = catalogue.Find(definition.id);
        if (!entry) {
            Log::Warning(simulatedStoreLog, fmt::format("The sandbox store does not sell \"{}\"", definition.id));
            continue;
        }
        products.push_back({definition, entry->isoCurrencyCode, entry->price, entry->priceString, entry->title});
    }
    if (products.empty()) {
        listener->OnStoreInitializeFailed(EStoreInitFailure::NoProductsAvailable, {});
        return;
    }
    // Set before the callback, so a listener can start a purchase from within OnStoreInitialized.
    initialized = true;
    listener->OnStoreInitialized(*this);
    // Copies: a listener that confirms while being delivered changes the ledger under the loop.
    std::vector<LedgerEntry> open = ledger.open;
    for (const LedgerEntry& entry : open) Deliver(PurchaseOf(entry));
}

bool SimulatedAppStore::ReadLedger(std::string& problem) {
    PreferenceStore::Reading reading = PreferenceStore::Current().Read(LedgerKey, 1024 * 1024);
    // Starting from an empty ledger makes an absent key mean a first run, with transactions
    // counted from 1.
    ledger = {};
    if (reading.status == PreferenceStore::Reading::EStatus::Absent) return true;
    if (reading.status != PreferenceStore::Reading::EStatus::Found) {
        problem = reading.problem;
        return false;
    }
    std::string error;
    std::optional<JsonValue> document = JsonValue::Parse(reading.value, error);
    if (!document || !Fields::Read(*document, ledger)) {
        problem = fmt::format("the stored payments under \"{}\" cannot be read ({}); they are left as they are",
                              LedgerKey, error.empty() ? "not an object" : error);
        Log::Error(simulatedStoreLog, problem);
        // Drops whatever a failed read may have filled in, so no partial ledger is used.
        ledger = {};
        return false;
    }
    return true;
}

bool SimulatedAppStore::SaveLedger() const {
    JsonValue document;
    Fields::Write(ledger, document);
    return PreferenceStore::Current().SetString(LedgerKey, document.Dump(-1));
}

// The checks run in order and the first that fails is reported through OnPurchaseFailed; nothing
// is recorded until the player agrees to pay.
void SimulatedAppStore::StartPurchase(std::string_view productId) {
    auto sold = std::find_if(products.begin(), products.end(),
                             [&](const StoreProduct& product) { return product.definition.id == productId; });
    // An id that is not on sale still gets a product carrying just that id, so the failure can
    // name it.
    StoreProduct product = sold != products.end() ? *sold : StoreProduct{{std::string(productId)}};
    if (!initialized) return Fail(product, EStorePurchaseFailure::PurchasingUnavailable, "the store has not started");
    if (sold == products.end()) return Fail(product, EStorePurchaseFailure::ProductUnavailable, "not on sale");
    if (awaitingAnswer)
        return Fail(product, EStorePurchaseFailure::ExistingPurchasePending, "another payment awaits the answer");
    if (!prompt)
        return Fail(product, EStorePurchaseFailure::PurchasingUnavailable, "no window can ask the player to pay");
    // Set before the prompt runs, because the prompt may answer at once and Answered clears the
    // flag. Until then further purchases are refused.
    awaitingAnswer = true;
    // Shared, because the answer is a copyable function: a call through one copy must silence the
    // others.
    auto answered = std::make_shared<bool>(false);
    std::weak_ptr<SimulatedAppStore*> store = self;
    prompt(product, [store, answered, product](bool pay) {
        auto alive = store.lock();
        if (!alive || *answered) return;
        *answered = true;
        (*alive)->Answered(product, pay);
    });
}

void SimulatedAppStore::Answered(const StoreProduct& product, bool pay) {
    awaitingAnswer = false;
    if (!pay) return Fail(product, EStorePurchaseFailure::UserCancelled, "the player cancelled");
    // With nextTransaction at 7 the payment becomes "sandbox-7" and the counter moves to 8. Both
    // go out in the same write, so a restart does not hand out the id again.
    LedgerEntry entry{product.definition.id, fmt::format("sandbox-{}", ledger.nextTransaction)};
    ++ledger.nextTransaction;
    ledger.open.push_back(entry);
    if (!SaveLedger()) {
        // Not recorded means not paid: a payment the store could forget must not be taken.
        ledger.open.pop_back();
        // Undoes both changes, so memory matches what is on disk and the number is used by the
        // next payment.
        --ledger.nextTransaction;
        return Fail(product, EStorePurchaseFailure::Unknown, "the payment could not be recorded");
    }
    Log::Info(simulatedStoreLog, fmt::format("Paid for \"{}\" ({})", entry.productId, entry.transactionId));
    StorePurchase purchase{product, entry.transactionId};
    // Queued only after the save: if the game stops before delivery, the open entry is found by
    // the next Start.
    Queue([this, purchase] { Deliver(purchase); });
}

// The transaction id comes unchanged from the ledger, which lets the game recognise a payment it
// has seen before.
StorePurchase SimulatedAppStore::PurchaseOf(const LedgerEntry& entry) const {
    for (const StoreProduct& product : products)
        if (product.definition.id == entry.productId) return {product, entry.transactionId};
    return {StoreProduct{{entry.productId}}, entry.transactionId};
}

// Without a listener, or with any result but Complete, the payment stays open until the game
// confirms it or a later start delivers it again.
void SimulatedAppStore::Deliver(const StorePurchase& purchase) {
    if (!listener) return;
    if (listener->ProcessPurchase(purchase) == EPurchaseProcessing::Complete) ConfirmPendingPurchase(purchase);
}

void SimulatedAppStore::ConfirmPendingPurchase(const StorePurchase& purchase) {
    auto open = std::find_if(ledger.open.begin(), ledger.open.end(),
                             [&](const LedgerEntry& entry) { return entry.transactionId == purchase.transactionId; });
    // Confirming twice, or confirming a restored purchase, finds no open entry and changes
    // nothing, so `owned` gains no duplicate.
    if (open == ledger.open.end()) return;
    // Copied before the erase, which invalidates the iterator.
    LedgerEntry closed = *open;
    ledger.open.erase(open);
    if (KeptByStore(purchase.product.definition.type)) ledger.owned.push_back(closed);
    // A failed write (logged by the store) leaves the payment open on disk: it is delivered again at the next start.
    if (SaveLedger()) Log::Info(simulatedStoreLog, fmt::format("Confirmed {}", closed.transactionId));
}

void SimulatedAppStore::RestorePurchases(RestoreCallback done) {
    Queue([this, done = std::move(done)] {
        if (!initialized) {
            if (done) done(false);
            return;
        }
        // Copied because a listener may confirm an open payment during the loop and so append to
        // `ledger.owned`. The results of ProcessPurchase are ignored, as these payments are
        // already confirmed.
        std::vector<LedgerEntry> owned = ledger.owned;
        for (const LedgerEntry& entry : owned)
            if (listener) listener->ProcessPurchase(PurchaseOf(entry));
        if (done) done(true);
    });
}

void SimulatedAppStore::Fail(const StoreProduct& product, EStorePurchaseFailure reason, std::string message) {
    // Captures its own copies of product and message, since the caller's are gone by the time the
    // queued call runs.
    Queue([this, product, reason, message = std::move(message)] {
        if (listener) listener->OnPurchaseFailed(product, reason, message);
    });
}

}  // namespace Engine
