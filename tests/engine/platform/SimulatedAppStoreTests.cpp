/*
 * Drives a SimulatedAppStore through the AppStore interface and checks what a recording listener
 * receives. Restart builds a new store over the same PreferenceStore, so payments left open by one
 * store turn up again in the next. Callbacks arrive while frames run, not inside the call that
 * caused them, so the tests step Frames between an action and its checks. The listener belongs to
 * the fixture and must be taken off a store before it is reset or destroyed.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/platform/AppStore.h"
#include "engine/platform/PreferenceStore.h"
#include "engine/platform/SimulatedAppStore.h"
#include "tests/support/EngineTest.h"

namespace Engine {
namespace {

/// Writes down every callback, and answers purchases as told.
class RecordingStoreListener final : public AppStoreListener {
public:
    void OnStoreInitialized(AppStore&) override { ++initialized; }
    void OnStoreInitializeFailed(EStoreInitFailure reason, std::string_view) override { initFailure = reason; }
    void OnPurchaseFailed(const StoreProduct& product, EStorePurchaseFailure reason, std::string_view) override {
        failures.push_back({product.definition.id, reason});
    }
    // Returns whatever the test put in `answer`: Complete closes the payment at once, while
    // Pending keeps it open until ConfirmPendingPurchase.
    EPurchaseProcessing ProcessPurchase(const StorePurchase& purchase) override {
        delivered.push_back(purchase);
        return answer;
    }

    struct Failure {
        std::string productId;
        EStorePurchaseFailure reason;
    };
    int initialized = 0;
    // Stays empty until a failure is reported, so comparing it with a reason also fails when no
    // callback came.
    std::optional<EStoreInitFailure> initFailure;
    std::vector<Failure> failures;
    std::vector<StorePurchase> delivered;
    // Pending by default, so a payment stays open and is delivered again after a restart unless
    // the test closes it.
    EPurchaseProcessing answer = EPurchaseProcessing::Pending;
};

constexpr std::string_view gemsProduct = "test.gems";
constexpr std::string_view badgeProduct = "test.badge";

SimulatedStoreCatalogue TestCatalogue() {
    SimulatedStoreCatalogue catalogue;
    catalogue.products = {{std::string(gemsProduct), "JPY", 1234, "¥1,234", "Gems"},
                          {std::string(badgeProduct), "USD", 2.49, "$2.49", "Badge"}};
    return catalogue;
}

std::vector<StoreProductDefinition> TestProducts() {
    return {{std::string(gemsProduct), EStoreProductType::Consumable},
            {std::string(badgeProduct), EStoreProductType::NonConsumable}};
}

class SimulatedAppStoreTest : public Tarvolin::Testing::EngineTest {
protected:
    /// A new store over the same preference store, as a restarted program makes; the player's answer to every
    /// payment is `pay` (none: the window stays open).
    AppStore& Restart(std::optional<bool> pay = true) {
        // The old store must let go of the listener before the next line resets it, or it could
        // still report into the fresh record.
        if (AppStore* old = AppStore::Installed()) old->RemoveListener(listener);
        // Clears the counts, failures and deliveries and puts `answer` back to Pending. A test
        // must therefore copy what it still needs before a restart and set `answer` after it.
        // `prompts` is not reset and counts across restarts.
        listener = RecordingStoreListener();
        // With a `pay` value the prompt is answered inside its own call. Without one the answer is
        // kept in `pendingAnswer`, so the test can give it later.
        AppStore::Use(std::make_unique<SimulatedAppStore>(
            TestCatalogue(), [this, pay](const StoreProduct&, SimulatedAppStore::Answer answer) {
                ++prompts;
                if (pay) answer(*pay);
                else pendingAnswer = std::move(answer);
            }));
        AppStore& store = AppStore::Current();
        store.Initialize(listener, TestProducts());
        // One frame brings the result of the start, together with any payments that an earlier
        // store left open.
        Frames(1);
        return store;
    }
    // The listener dies with the fixture, so the installed store has to drop its reference first.
    // Installed() may be null when a test never made a store.
    void TearDown() override {
        if (AppStore* store = AppStore::Installed()) store->RemoveListener(listener);
        EngineTest::TearDown();
    }

    RecordingStoreListener listener;
    int prompts = 0;
    SimulatedAppStore::Answer pendingAnswer;
};

TEST_F(SimulatedAppStoreTest, StartsWithTheDeclaredProductsItSellsAndTheirPrices) {
    AppStore& store = Restart();
    ASSERT_EQ(listener.initialized, 1);
    std::vector<StoreProduct> products = store.Products();
    ASSERT_EQ(products.size(), 2u);
    EXPECT_EQ(products[0].definition.id, gemsProduct);
    EXPECT_EQ(products[0].isoCurrencyCode, "JPY");
    EXPECT_DOUBLE_EQ(products[0].localizedPrice, 1234);
    EXPECT_EQ(products[1].definition.type, EStoreProductType::NonConsumable);
}

TEST_F(SimulatedAppStoreTest, AnswersOnlyFromALaterFrameNeverInsideTheCall) {
    AppStore::Use(std::make_unique<SimulatedAppStore>(TestCatalogue(), nullptr));
    AppStore::Current().Initialize(listener, TestProducts());
    // Checked before any frame has run: a store that called back from inside Initialize would
    // already show 1 here.
    EXPECT_EQ(listener.initialized, 0);
    Frames(1);
    EXPECT_EQ(listener.initialized, 1);
}

TEST_F(SimulatedAppStoreTest, FailsToStartWhenItSellsNoneOfTheDeclaredProducts) {
    AppStore::Use(std::make_unique<SimulatedAppStore>(TestCatalogue(), nullptr));
    // The catalogue sells gems and the badge but not this id, so nothing declared is left to sell
    // and the start counts as failed, not as a success with an empty list.
    AppStore::Current().Initialize(listener, {{"test.unknown", EStoreProductType::Consumable}});
    Frames(1);
    EXPECT_EQ(listener.initialized, 0);
    EXPECT_EQ(listener.initFailure, EStoreInitFailure::NoProductsAvailable);
}

TEST_F(SimulatedAppStoreTest, APaidPurchaseIsDeliveredOnceWithATransactionOfItsOwn) {
    AppStore& store = Restart(true);
    store.StartPurchase(gemsProduct);
    // The same consumable is bought twice without confirming the first. The prompt answers at
    // once, so this is not refused the way a purchase is while a window waits for its answer.
    store.StartPurchase(gemsProduct);
    Frames(2);
    EXPECT_EQ(prompts, 2);
    ASSERT_EQ(listener.delivered.size(), 2u);
    EXPECT_EQ(listener.delivered[0].product.definition.id, gemsProduct);
    EXPECT_NE(listener.delivered[0].transactionId, listener.delivered[1].transactionId);
}

struct PurchaseFailureCase {
    const char* name;
    std::optional<bool> pay;  // the player's answer; none: the store has no window to ask in
    std::string_view product;
    EStorePurchaseFailure reason;
};

class SimulatedAppStoreFailureTest : public SimulatedAppStoreTest,
                                     public testing::WithParamInterface<PurchaseFailureCase> {};

TEST_P(SimulatedAppStoreFailureTest, ReportsTheFailureAndTakesNoPayment) {
    const PurchaseFailureCase& row = GetParam();
    // An empty `pay` means something else here than in Restart: there it leaves the window open,
    // here the store gets no prompt function at all. The row therefore can't simply be passed on.
    if (row.pay) {
        Restart(row.pay);
    } else {
        AppStore::Use(std::make_unique<SimulatedAppStore>(TestCatalogue(), nullptr));
        AppStore::Current().Initialize(listener, TestProducts());
        Frames(1);
    }
    AppStore::Current().StartPurchase(row.product);
    Frames(2);
    EXPECT_TRUE(listener.delivered.empty());
    ASSERT_EQ(listener.failures.size(), 1u);
    EXPECT_EQ(listener.failures[0].productId, row.product);
    EXPECT_EQ(listener.failures[0].reason, row.reason);
    // Any payment still recorded as open would be delivered by this new store, so an empty list
    // shows that the failure left none. It has to come after the checks on `failures`, which the
    // restart clears.
    Restart();
    EXPECT_TRUE(listener.delivered.empty()) << "nothing was left open to deliver again";
}

// ProductNotOnSale has a player willing to pay, so the refusal can come from the unknown id alone.
INSTANTIATE_TEST_SUITE_P(
    Cases, SimulatedAppStoreFailureTest,
    testing::Values(PurchaseFailureCase{"PlayerCancels", false, gemsProduct, EStorePurchaseFailure::UserCancelled},
                    PurchaseFailureCase{"NoWindowToAskIn", std::nullopt, gemsProduct,
                                        EStorePurchaseFailure::PurchasingUnavailable},
                    PurchaseFailureCase{"ProductNotOnSale", true, "test.unknown",
                                        EStorePurchaseFailure::ProductUnavailable}),
    [](const testing::TestParamInfo<PurchaseFailureCase>& info) { return info.param.name; });

TEST_F(SimulatedAppStoreTest, ASecondPurchaseWhileTheFirstAwaitsItsAnswerFails) {
    AppStore& store = Restart(std::nullopt);
    store.StartPurchase(gemsProduct);
    // A different product is refused too: the limit is one open window for the store, not one for
    // each product.
    store.StartPurchase(badgeProduct);
    Frames(1);
    ASSERT_EQ(listener.failures.size(), 1u);
    EXPECT_EQ(listener.failures[0].reason, EStorePurchaseFailure::ExistingPurchasePending);
    pendingAnswer(true);
    pendingAnswer(false);  // a second answer is ignored
    Frames(1);
    ASSERT_EQ(listener.delivered.size(), 1u);
    // Still the one failure from above. Had the late `false` counted, a cancellation would have
    // been added.
    EXPECT_EQ(listener.failures.size(), 1u);
}

TEST_F(SimulatedAppStoreTest, AnUnconfirmedPurchaseIsDeliveredAgainAtEveryStartUntilConfirmed) {
    AppStore& first = Restart(true);
    first.StartPurchase(gemsProduct);
    Frames(1);
    ASSERT_EQ(listener.delivered.size(), 1u);
    // Copied out because Restart replaces the listener and its deliveries.
    std::string transaction = listener.delivered[0].transactionId;

    AppStore& second = Restart();
    ASSERT_EQ(listener.delivered.size(), 1u);
    EXPECT_EQ(listener.delivered[0].transactionId, transaction);
    EXPECT_EQ(listener.delivered[0].product.localizedTitle, "Gems");
    // The first restart showed that delivering again does not close a payment. This confirmation
    // must reach the preference store, since the next store knows nothing else of it.
    second.ConfirmPendingPurchase(listener.delivered[0]);

    Restart();
    EXPECT_TRUE(listener.delivered.empty());
}

TEST_F(SimulatedAppStoreTest, APurchaseAnsweredCompleteIsClosedAtOnce) {
    AppStore& store = Restart(true);
    // Set after Restart, which would have put it back to Pending. No ConfirmPendingPurchase
    // follows, so the answer alone has to close the payment.
    listener.answer = EPurchaseProcessing::Complete;
    store.StartPurchase(gemsProduct);
    Frames(1);
    ASSERT_EQ(listener.delivered.size(), 1u);
    Restart();
    EXPECT_TRUE(listener.delivered.empty());
}

TEST_F(SimulatedAppStoreTest, RestoreHandsBackConfirmedNonConsumablesOnly) {
    AppStore& store = Restart(true);
    store.StartPurchase(gemsProduct);
    Frames(1);
    store.StartPurchase(badgeProduct);
    Frames(1);
    ASSERT_EQ(listener.delivered.size(), 2u);
    // Walks a copy, so a delivery recorded during the loop could not invalidate its iterators.
    for (const StorePurchase& purchase : std::vector<StorePurchase>(listener.delivered))
        store.ConfirmPendingPurchase(purchase);
    std::string badgeTransaction = listener.delivered[1].transactionId;

    AppStore& restarted = Restart();
    // Optional, to tell a callback that never came from one that reported false. The lambda writes
    // to this local, so the frame that runs it must pass before the test ends.
    std::optional<bool> restored;
    restarted.RestorePurchases([&](bool succeeded) { restored = succeeded; });
    Frames(1);
    EXPECT_EQ(restored, true);
    // The restart emptied the list and both payments were confirmed, so this one delivery comes
    // from the restore. The gems are consumable and stay out, and the badge keeps its first
    // transaction id.
    ASSERT_EQ(listener.delivered.size(), 1u);
    EXPECT_EQ(listener.delivered[0].product.definition.id, badgeProduct);
    EXPECT_EQ(listener.delivered[0].transactionId, badgeTransaction);
}

TEST_F(SimulatedAppStoreTest, StoredPaymentsItCannotReadFailTheStartAndAreLeftAsTheyAre) {
    // JSON cut off inside an array, so it cannot be parsed. It is stored before Restart because
    // the store reads its ledger when it starts.
    constexpr std::string_view damaged = "{\"open\": [";
    ASSERT_TRUE(PreferenceStore::Current().SetString(SimulatedAppStore::LedgerKey, damaged));
    Restart();
    EXPECT_EQ(listener.initialized, 0);
    EXPECT_EQ(listener.initFailure, EStoreInitFailure::PurchasingUnavailable);
    // After a failed start a purchase must neither ask the player nor write a new ledger over the
    // damaged text.
    AppStore::Current().StartPurchase(gemsProduct);
    Frames(1);
    EXPECT_EQ(prompts, 0);
    EXPECT_EQ(PreferenceStore::Current().GetString(SimulatedAppStore::LedgerKey), std::string(damaged));
}

TEST_F(SimulatedAppStoreTest, NoCallbackReachesAListenerThatStoppedListening) {
    AppStore& store = Restart(true);
    store.StartPurchase(gemsProduct);
    // Removed between the purchase and the next frame, while the delivery is still waiting to be
    // made.
    store.RemoveListener(listener);
    Frames(1);
    EXPECT_TRUE(listener.delivered.empty());
}

}  // namespace
}  // namespace Engine
