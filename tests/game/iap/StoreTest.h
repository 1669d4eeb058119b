#pragma once
// The in-game store over the sandbox app store, with a bank, a catalogue and a player's answer of the test's own.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

#include "engine/core/Entity.h"
#include "engine/platform/AppStore.h"
#include "engine/platform/PreferenceStore.h"
#include "engine/platform/SimulatedAppStore.h"
#include "game/core/Configs/ECurrencyType.h"
#include "game/progress/IAPManager.h"
#include "game/progress/PlayerProgress.h"
#include "tests/game/core/TestAssets.h"
#include "tests/game/ui/UiTest.h"

namespace Tarvolin::Testing {

/// Items: 1 Real "test.gems" granting 100 Hard; 2 Hard, price 50, granting 300 Soft; 3 Real "test.offer", an Offer
/// that lists 999 Hard; 4 Real non-consumable "test.badge" granting 10 Soft.
constexpr std::string_view storeTestBank = R"({"items": [
  {"id": 1, "name": "Gems", "priceType": 0, "productID": "test.gems", "productType": "Consumable", "rewardType": 1,
   "rewards": [{"type": 0, "currency": 1, "amount": 100}]},
  {"id": 2, "name": "Coins", "priceType": 1, "price": 50, "rewardType": 1,
   "rewards": [{"type": 0, "currency": 0, "amount": 300}]},
  {"id": 3, "name": "Offer", "priceType": 0, "productID": "test.offer", "productType": "Consumable", "rewardType": 0,
   "rewards": [{"type": 0, "currency": 1, "amount": 999}]},
  {"id": 4, "name": "Badge", "priceType": 0, "productID": "test.badge", "productType": "NonConsumable",
   "rewardType": 1, "rewards": [{"type": 0, "currency": 0, "amount": 10}]}
]})";
constexpr int storeTestGems = 100;

inline Engine::SimulatedStoreCatalogue StoreTestCatalogue() {
    Engine::SimulatedStoreCatalogue catalogue;
    catalogue.products = {{"test.gems", "JPY", 1234, "¥1,234", "Gems"},
                          {"test.offer", "USD", 0.99, "$0.99", "Offer"},
                          {"test.badge", "EUR", 2.49, "2,49 €", "Badge"}};
    return catalogue;
}

/// Assets are the test's own folder holding only the bank: nothing authored for the game is read.
class StoreTest : public UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        assets.emplace();
        assets->Write("DataBanks/IAPBank.json", storeTestBank);
    }
    void TearDown() override {
        Progress::PlayerProgress::ClearInstance();
        UiTest::TearDown();
    }
    /// The sandbox store as StartRun installs it, without the store service.
    void InstallStore(std::optional<bool> pay) {
        Engine::AppStore::Use(std::make_unique<Engine::SimulatedAppStore>(
            StoreTestCatalogue(), [this, pay](const Engine::StoreProduct&, Engine::SimulatedAppStore::Answer answer) {
                ++prompts;
                if (pay) answer(*pay);
            }));
    }

    /// Starts a run as the program does: the saved document, the app store (the player answers `pay`, or leaves
    /// the window open when none) and the store service, with a few frames for the store to start.
    IAP::IAPManager& StartRun(std::optional<bool> pay = true) {
        Progress::PlayerProgress::Load();
        InstallStore(pay);
        manager = &Engine::Entity::Create("IAPManager").Add<IAP::IAPManager>();
        Frames(3);
        return *manager;
    }
    /// Ends the run (the document stored, the service gone) and starts another on the same stores.
    IAP::IAPManager& Restart(std::optional<bool> pay = true) {
        Engine::DestroyNow(&manager->GetEntity());
        Progress::PlayerProgress::ClearInstance();
        return StartRun(pay);
    }
    static int Amount(Currencies::ECurrencyType currency) {
        return Progress::PlayerProgress::Instance().CurrenciesData().GetAmount(currency);
    }
    /// The stored payments of the sandbox store, as text.
    static std::string Ledger() {
        return Engine::PreferenceStore::Current().GetString(Engine::SimulatedAppStore::LedgerKey).value_or("");
    }

    Engine::Ref<IAP::IAPManager> manager;
    int prompts = 0;
    std::optional<TestAssets> assets;
};

}  // namespace Tarvolin::Testing
