/*
 * Checks currency balances: adding, spending and clearing, what is saved, and which events go out.
 * The fixture listens to both currency events and records each one together with the balances
 * stored at that moment, so a single comparison covers the event, its data and whether the save
 * came first. Tests set a starting balance, act through the manager or the extension functions,
 * and compare the records with the stored JSON. A currency gets its entry in the list on first
 * use, so the order in which a test touches currencies shows in the expected JSON.
 */
#include <limits>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "game/core/EventBus.h"
#include "game/progress/ECurrencyDataExtensions.h"
#include "game/progress/ECurrencyTypeExtensions.h"
#include "tests/game/progress/ProgressTest.h"

namespace Tarvolin::Currencies {
namespace {
using Json = nlohmann::ordered_json;
using Engine::ELogLevel;

constexpr int intMax = std::numeric_limits<int>::max();
constexpr int intMin = std::numeric_limits<int>::min();

// What CurrencyManager announced, with the balance stored at the moment of each announcement.
struct Announcement {
    std::string event;
    CurrencyData data;  // for CurrencyIndicatorRefresh only the currency is set
    Json stored;
    bool operator==(const Announcement&) const = default;
};

class CurrencyManagerTest : public Testing::ProgressTest {
protected:
    // Progress has to be loaded before any event arrives, because the handlers read the stored
    // document and parse its balances.
    void SetUp() override {
        ProgressTest::SetUp();
        PlayerProgress::Load();
        subscriptions.push_back(EventBus::CurrencyAmountChanged.Add([this](const CurrencyData& data) {
            announced.push_back({"CurrencyAmountChanged", data, StoredBalances()});
        }));
        subscriptions.push_back(EventBus::CurrencyIndicatorRefresh.Add([this](ECurrencyType currency) {
            announced.push_back({"CurrencyIndicatorRefresh", {currency, 0}, StoredBalances()});
        }));
    }

    static CurrencyManager& Balances() { return PlayerProgress::Instance().CurrenciesData(); }
    static Json StoredBalances() { return Json::parse(Stored())["currenciesData"]["currencyDatas"]; }
    // Clears first because Add works on top of the current balance. The announcements caused by
    // this setup are dropped, so a test sees only those of its own action.
    void SetBalance(ECurrencyType currency, int amount) {
        Balances().Clear(currency);
        Balances().Add(currency, amount, false);
        announced.clear();
    }

    std::vector<Announcement> announced;
    // Declared after announced and therefore destroyed before it, while the list the handlers
    // write to still exists.
    std::vector<Engine::Subscription> subscriptions;
};

// Hard is asked for first, so its entry (1) comes before that of Soft (0) even though its number
// is higher. The entries exist in memory from the query on, but reach storage only with the
// explicit save.
TEST_F(CurrencyManagerTest, ANewDocumentHoldsNoBalanceAndAFirstQueryAddsItsEntryAtTheNextSave) {
    EXPECT_EQ(Balances().GetAmount(ECurrencyType::Hard), 0);
    EXPECT_EQ(Balances().GetCurrencyData(ECurrencyType::Soft), CurrencyData(ECurrencyType::Soft, 0));
    EXPECT_EQ(StoredBalances(), Json::array()) << "a query does not save";

    PlayerProgress::Instance().Save();
    EXPECT_EQ(StoredBalances(), Json::parse(R"([{"Currency":1,"Amount":0},{"Currency":0,"Amount":0}])"))
        << "entries are in first-use order";
}

// The event carries the new balance, not the amount added: 30, then 30 - 50 = -20. The stored copy
// in each record already shows that balance, which would fail if the announcement went out before
// the save.
TEST_F(CurrencyManagerTest, AddSavesBeforeItAnnouncesAndRefreshesIndicatorsOnlyWhenAsked) {
    Balances().Add(ECurrencyType::Soft, 30, false);
    Json afterFirst = Json::parse(R"([{"Currency":0,"Amount":30}])");
    EXPECT_EQ(announced, (std::vector<Announcement>{{"CurrencyAmountChanged", {ECurrencyType::Soft, 30}, afterFirst}}));

    announced.clear();
    Balances().Add(ECurrencyType::Soft, -50, true);
    Json afterSecond = Json::parse(R"([{"Currency":0,"Amount":-20}])");
    EXPECT_EQ(announced,
              (std::vector<Announcement>{{"CurrencyAmountChanged", {ECurrencyType::Soft, -20}, afterSecond},
                                         {"CurrencyIndicatorRefresh", {ECurrencyType::Soft, 0}, afterSecond}}))
        << "Add does not check the sign";
}

// The sum must be held at the limit before it overflows, as signed overflow is undefined: intMax -
// 5 plus 10 gives intMax. The last case shows that a balance at the limit can still go down.
TEST_F(CurrencyManagerTest, AddStopsAtTheIntLimits) {
    struct Case {
        int balance, amount, expected;
    };
    for (auto [balance, amount, expected] : {Case{intMax - 5, 10, intMax}, Case{intMax, intMax, intMax},
                                             Case{intMin + 5, -10, intMin}, Case{intMax, -1, intMax - 1}}) {
        SCOPED_TRACE(std::to_string(balance) + " + " + std::to_string(amount));
        SetBalance(ECurrencyType::Hard, balance);
        Balances().Add(ECurrencyType::Hard, amount, true);
        EXPECT_EQ(Balances().GetAmount(ECurrencyType::Hard), expected);
        // Hard is the only currency touched here, so its entry is the first.
        EXPECT_EQ(StoredBalances()[0]["Amount"], expected);
    }
}

TEST_F(CurrencyManagerTest, TrySpendTakesTheAmountOnlyWhenTheBalanceCoversIt) {
    struct Case {
        int balance, amount;
        bool spent;
        int left;
    };
    // A balance equal to the price is enough and leaves 0, while 99 against 100 stays at 99.
    // Spending 0 from 0 counts as a success, so it saves and announces like any other.
    for (auto [balance, amount, spent, left] :
         {Case{100, 100, true, 0}, Case{99, 100, false, 99}, Case{0, 0, true, 0}, Case{150, 40, true, 110}}) {
        SCOPED_TRACE(std::to_string(balance) + " - " + std::to_string(amount));
        SetBalance(ECurrencyType::Soft, balance);
        // Marked after SetBalance, whose own saves would otherwise count as the spend's.
        MarkStored();

        EXPECT_EQ(Balances().TrySpend(ECurrencyType::Soft, amount), spent);

        EXPECT_EQ(Balances().GetAmount(ECurrencyType::Soft), left);
        EXPECT_EQ(SavedSinceMark(), spent);
        if (spent) {
            Json stored = Json::parse(Stored())["currenciesData"]["currencyDatas"];
            // TrySpend has no flag for the indicator refresh: a successful spend sends it every
            // time, after the amount event.
            EXPECT_EQ(announced,
                      (std::vector<Announcement>{{"CurrencyAmountChanged", {ECurrencyType::Soft, left}, stored},
                                                 {"CurrencyIndicatorRefresh", {ECurrencyType::Soft, 0}, stored}}));
        } else {
            EXPECT_TRUE(announced.empty());
        }
    }
}

// A plain check that the balance covers the amount would let -5 through, and subtracting it would
// raise the balance to 15. The refusal therefore has to come from the sign, and it leaves storage
// and listeners untouched.
TEST_F(CurrencyManagerTest, TrySpendRefusesANegativeAmount) {
    SetBalance(ECurrencyType::Hard, 10);
    MarkStored();

    EXPECT_FALSE(Balances().TrySpend(ECurrencyType::Hard, -5));

    EXPECT_EQ(Balances().GetAmount(ECurrencyType::Hard), 10);
    EXPECT_FALSE(SavedSinceMark());
    EXPECT_TRUE(announced.empty());
    EXPECT_TRUE(HasLog(ELogLevel::Error, {"negative", "-5"}));
}

TEST_F(CurrencyManagerTest, ClearZeroesTheBalanceAndSavesWithoutAnnouncing) {
    SetBalance(ECurrencyType::Card, 12);

    Balances().Clear(ECurrencyType::Card);

    EXPECT_EQ(Balances().GetAmount(ECurrencyType::Card), 0);
    // The entry stays in the list with amount 0 instead of being removed.
    EXPECT_EQ(StoredBalances(), Json::parse(R"([{"Currency":2,"Amount":0}])"));
    EXPECT_TRUE(announced.empty());
}

// Asking for Card in the middle of the announcement adds a new entry to the balance list. The data
// passed to listeners must not be upset by that growth: the recording listener, added second,
// still has to receive Soft with 7.
TEST_F(CurrencyManagerTest, AListenerThatTouchesANewCurrencyStillSeesTheChangedBalance) {
    std::vector<CurrencyData> seen;
    Engine::Subscription touching =
        EventBus::CurrencyAmountChanged.Add([](const CurrencyData&) { (void)Balances().GetAmount(ECurrencyType::Card); });
    Engine::Subscription recording =
        EventBus::CurrencyAmountChanged.Add([&](const CurrencyData& data) { seen.push_back(data); });

    Balances().Add(ECurrencyType::Soft, 7, false);

    EXPECT_EQ(seen, std::vector<CurrencyData>{CurrencyData(ECurrencyType::Soft, 7)});
}

TEST_F(CurrencyManagerTest, ExtensionsActOnTheLoadedDocument) {
    ECurrencyTypeExtensions::Add(ECurrencyType::Hard, 50, true);
    EXPECT_EQ(Balances().GetAmount(ECurrencyType::Hard), 50);
    EXPECT_TRUE(ECurrencyTypeExtensions::IsEnoughCurrency(ECurrencyType::Hard, 50));
    EXPECT_FALSE(ECurrencyTypeExtensions::IsEnoughCurrency(ECurrencyType::Hard, 51));
    EXPECT_TRUE(ECurrencyDataExtensions::IsEnoughCurrency({ECurrencyType::Hard, 20}));
    // This check is also the first use of Soft, which is why a zero entry for it follows Hard in
    // the JSON at the end.
    EXPECT_FALSE(ECurrencyDataExtensions::IsEnoughCurrency({ECurrencyType::Soft, 1}));
    EXPECT_EQ(ECurrencyTypeExtensions::GetAmount(ECurrencyType::Hard), 50) << "IsEnoughCurrency spends nothing";

    EXPECT_TRUE(ECurrencyTypeExtensions::TrySpend(ECurrencyType::Hard, 20));
    // After spending 20 of 50, 30 are left, so 31 is one too many and the balance stays at 30.
    EXPECT_FALSE(ECurrencyTypeExtensions::TrySpend(ECurrencyType::Hard, 31));
    EXPECT_EQ(ECurrencyTypeExtensions::GetAmount(ECurrencyType::Hard), 30);
    ECurrencyTypeExtensions::Clear(ECurrencyType::Hard);
    EXPECT_EQ(ECurrencyTypeExtensions::GetAmount(ECurrencyType::Hard), 0);
    EXPECT_EQ(StoredBalances(), Json::parse(R"([{"Currency":1,"Amount":0},{"Currency":0,"Amount":0}])"));
}

}  // namespace
}  // namespace Tarvolin::Currencies
