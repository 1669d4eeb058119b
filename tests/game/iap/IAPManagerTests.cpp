/*
 * Follows purchases through the manager. Items priced in Hard settle inside the Purchase call,
 * from the player's balance; real ones go to the sandbox store and finish some frames later. The
 * ledger shows how far a real payment got: it stays in the "open" list until it is confirmed.
 * Restart keeps the stored progress and ledger and starts a new run on them, so a payment granted
 * twice would show up in the balance.
 */
#include <gtest/gtest.h>

#include <string>

#include "game/core/Configs/IAPBank.h"
#include "game/core/Global.h"
#include "game/progress/IAPConfig.h"
#include "tests/game/iap/StoreTest.h"

namespace Tarvolin::IAP {
namespace {

using Currencies::ECurrencyType;
using Tarvolin::Testing::storeTestGems;
using IAPManagerTest = Tarvolin::Testing::StoreTest;

// These ids and the price repeat storeTestBank and must change together with it.
const IAPID gemsItem{1};
constexpr int coinsItemPrice = 50;
const IAPID coinsItem{2};
const IAPID offerItem{3};
const IAPID badgeItem{4};

struct HardPurchaseCase {
    const char* name;
    int hard;
    bool sold;
};

class HardPurchaseTest : public IAPManagerTest, public testing::WithParamInterface<HardPurchaseCase> {};

// With 49 Hard the sale is refused and the balance stays 49; with 50 it drops to 0 and 300 Soft
// arrive. No frame runs before the checks, so the completion must be called within Purchase.
TEST_P(HardPurchaseTest, SellsForHardOnlyWhenTheBalanceCoversThePrice) {
    IAPManager& store = StartRun();
    Progress::PlayerProgress::Instance().CurrenciesData().Add(ECurrencyType::Hard, GetParam().hard, false);
    bool completed = false;
    store.Purchase(coinsItem, [&] { completed = true; });
    EXPECT_EQ(completed, GetParam().sold);
    EXPECT_EQ(Amount(ECurrencyType::Hard), GetParam().sold ? GetParam().hard - coinsItemPrice : GetParam().hard);
    EXPECT_EQ(Amount(ECurrencyType::Soft), GetParam().sold ? 300 : 0);
    EXPECT_EQ(prompts, 0) << "Hard items never go to the app store";
}

INSTANTIATE_TEST_SUITE_P(Cases, HardPurchaseTest,
                         testing::Values(HardPurchaseCase{"OneShort", coinsItemPrice - 1, false},
                                         HardPurchaseCase{"Exactly", coinsItemPrice, true}),
                         [](const testing::TestParamInfo<HardPurchaseCase>& info) { return info.param.name; });

TEST_F(IAPManagerTest, GivesEveryRealItemItsPriceTextOnceTheStoreHasStarted) {
    StartRun();
    ASSERT_TRUE(manager->IsInitialized());
    // The yen text differs from the catalogue's own "¥1,234", while the dollar and euro texts
    // appear exactly as the catalogue has them.
    EXPECT_EQ(gemsItem.Item()->RealPriceString(), "1,234.00 JPY");
    EXPECT_DOUBLE_EQ(gemsItem.Item()->RealPrice(), 1234);
    EXPECT_EQ(offerItem.Item()->RealPriceString(), "$0.99");
    EXPECT_EQ(badgeItem.Item()->RealPriceString(), "2,49 €");
    EXPECT_FALSE(coinsItem.Item()->IsRealPriceReceived());
}

// Purchases right after the manager is created, before any frame has let the store start. The
// later frames would be enough for it to start, so they also prove that the request was dropped
// rather than queued.
TEST_F(IAPManagerTest, ARealItemBeforeTheStoreHasStartedDoesNothing) {
    Progress::PlayerProgress::Load();
    InstallStore(true);
    IAPManager& store = Engine::Entity::Create("IAPManager").Add<IAPManager>();
    ASSERT_FALSE(store.IsInitialized());
    bool completed = false;
    store.Purchase(gemsItem, [&] { completed = true; });
    Frames(3);
    EXPECT_EQ(prompts, 0);
    EXPECT_FALSE(completed);
    EXPECT_EQ(Amount(ECurrencyType::Hard), 0);
}

TEST_F(IAPManagerTest, ARealPurchaseIsGrantedConfirmedAndAnnouncedOnce) {
    IAPManager& store = StartRun(true);
    int completions = 0;
    int announced = 0;
    auto subscription = store.OnProductPurchased.Add([&](const IAPID& id) {
        EXPECT_EQ(id, gemsItem);
        ++announced;
    });
    store.Purchase(gemsItem, [&] { ++completions; });
    Frames(2);
    EXPECT_EQ(Amount(ECurrencyType::Hard), storeTestGems);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(announced, 1);
    // An empty open list means the payment was confirmed, so the restart below has nothing left to
    // deliver.
    EXPECT_NE(Ledger().find("\"open\":[]"), std::string::npos) << Ledger();
    Restart();
    EXPECT_EQ(Amount(ECurrencyType::Hard), storeTestGems);
}

// The bank lists 999 Hard for this item, but its rewardType of 0 marks an offer and the manager
// pays none of it out. Buyers of offers rely on the completion and the announcement instead.
TEST_F(IAPManagerTest, AnOfferGrantsNothingButIsConfirmedAndAnnounced) {
    IAPManager& store = StartRun(true);
    int announced = 0;
    auto subscription = store.OnProductPurchased.Add([&](const IAPID&) { ++announced; });
    bool completed = false;
    store.Purchase(offerItem, [&] { completed = true; });
    Frames(2);
    EXPECT_EQ(Amount(ECurrencyType::Hard), 0);
    EXPECT_TRUE(completed);
    EXPECT_EQ(announced, 1);
    EXPECT_NE(Ledger().find("\"open\":[]"), std::string::npos) << Ledger();
}

TEST_F(IAPManagerTest, ACancelledPurchaseGrantsNothingAndKeepsTheCompletionUncalled) {
    IAPManager& store = StartRun(false);
    bool completed = false;
    store.Purchase(gemsItem, [&] { completed = true; });
    Frames(2);
    // The player was asked once and declined: the handler counts the prompt before it answers.
    EXPECT_EQ(prompts, 1);
    EXPECT_FALSE(completed);
    EXPECT_EQ(Amount(ECurrencyType::Hard), 0);
    EXPECT_TRUE(HasLog(Engine::ELogLevel::Info, {"[IAPManager] Product purchase failed: test.gems"}));
}

// No frame runs between Purchase and Restart, so the payment is recorded but not yet delivered.
// The first restart grants it, and the second shows that it was closed and is not granted again.
TEST_F(IAPManagerTest, APaymentLeftOpenByAnEndedRunIsGrantedOnceAtTheNextStart) {
    IAPManager& store = StartRun(true);
    store.Purchase(gemsItem, nullptr);
    // The run ends after the payment, before the store could deliver it.
    Restart();
    EXPECT_EQ(Amount(ECurrencyType::Hard), storeTestGems);
    Restart();
    EXPECT_EQ(Amount(ECurrencyType::Hard), storeTestGems);
}

// The crash point: the grant is stored, then the program dies before the store records the confirmation. Putting
// back the payments as they stood before the confirmation is exactly what the disk holds after such a crash.
TEST_F(IAPManagerTest, APaymentGrantedButNeverConfirmedIsOnlyConfirmedWhenDeliveredAgain) {
    IAPManager& store = StartRun(true);
    std::string beforeConfirmation;
    // Replaces the store that StartRun installed with one whose player's answer also copies the
    // ledger.
    Engine::AppStore::Use(std::make_unique<Engine::SimulatedAppStore>(
        Tarvolin::Testing::StoreTestCatalogue(),
        [&](const Engine::StoreProduct&, Engine::SimulatedAppStore::Answer answer) {
            // The answer has to come first: it records the payment as open, and delivery follows
            // only in a later frame. Read at this point, the ledger holds the payment still
            // unconfirmed.
            answer(true);
            beforeConfirmation = Ledger();
        }));
    // The manager started on the previous store, so it is initialized again on the new one and
    // given frames to start.
    store.Initialize();
    Frames(3);
    store.Purchase(gemsItem, nullptr);
    Frames(2);
    ASSERT_EQ(Amount(ECurrencyType::Hard), storeTestGems);
    ASSERT_NE(beforeConfirmation.find("test.gems"), std::string::npos);
    ASSERT_TRUE(Engine::PreferenceStore::Current().SetString(Engine::SimulatedAppStore::LedgerKey, beforeConfirmation));

    // The payment is delivered a second time. A balance of 100 rather than 200 shows that it was
    // recognised as granted, and the empty open list that it was still confirmed.
    Restart();
    EXPECT_EQ(Amount(ECurrencyType::Hard), storeTestGems);
    EXPECT_NE(Ledger().find("\"open\":[]"), std::string::npos) << "confirmed this time: " << Ledger();
}

TEST_F(IAPManagerTest, ARestoredNonConsumableIsNotGrantedAgain) {
    IAPManager& store = StartRun(true);
    store.Purchase(badgeItem, nullptr);
    Frames(2);
    ASSERT_EQ(Amount(ECurrencyType::Soft), 10);
    // Restoring brings owned non-consumables back, so without a guard the badge's 10 Soft would
    // become 20.
    store.RestorePurchases();
    Frames(2);
    EXPECT_EQ(Amount(ECurrencyType::Soft), 10);
}

TEST_F(IAPManagerTest, APaymentForAProductNoLongerInTheBankIsNeitherGrantedNorConfirmed) {
    constexpr std::string_view stranded =
        R"({"nextTransaction":2,"open":[{"productId":"test.removed","transactionId":"sandbox-1"}],"owned":[]})";
    // Written before StartRun, because open payments are delivered as the store starts.
    ASSERT_TRUE(Engine::PreferenceStore::Current().SetString(Engine::SimulatedAppStore::LedgerKey, stranded));
    StartRun();
    EXPECT_TRUE(HasLog(Engine::ELogLevel::Error,
                       {"[IAPManager] IAP config with ID test.removed not found in data bank"}));
    // Comparing the whole text proves that the payment is still open, so it can still be granted
    // if the product returns to the bank.
    EXPECT_EQ(Ledger(), stranded);
}

TEST_F(IAPManagerTest, IsReachedThroughGlobal) {
    IAPManager& store = StartRun();
    EXPECT_EQ(Global::IAP(), &store);
}

}  // namespace
}  // namespace Tarvolin::IAP
