/*
 * Checks what a purchase button shows while its price is unknown, once it is known, and when it
 * has no item. OfferJson builds the button's entity tree, OfferView finds the parts to look at,
 * and StoreTest supplies the bank and the sandbox store. Calling StartRun first gives the button a
 * store that already knows its prices; the tests that need the store absent or late load the
 * progress themselves instead.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/core/Entity.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/progress/IAPConfig.h"
#include "game/ui/iap/IAPButtonUI.h"
#include "tests/game/iap/StoreTest.h"

namespace Tarvolin::UI::IAP {
namespace {

using IAPButtonUITest = Tarvolin::Testing::StoreTest;

/// A price button for item `id` (0: none), with its price text, loading object and amount text.
std::string OfferJson(int id) {
    // The loading object starts inactive, so a test that finds it shown knows the button switched
    // it on. The paths in the component are relative to the Offer entity.
    return R"({"name": "Offer", "components": [
        {"type": "UiRect"},
        {"type": "IAPButtonUI", "id": {"id": )" +
           std::to_string(id) + R"(}, "button": "Buy", "priceText": "Buy/Price", "loadingPriceObject": "Buy/Loading",
         "amountText": "Amount"}],
      "children": [
        {"name": "Amount", "components": [{"type": "UiRect"}, {"type": "Text"}]},
        {"name": "Buy", "components": [{"type": "UiRect"}, {"type": "Image"}, {"type": "Button"}], "children": [
          {"name": "Price", "components": [{"type": "UiRect"}, {"type": "Text"}]},
          {"name": "Loading", "active": false, "components": [{"type": "UiRect"}]}]}]})";
}

// Looks the parts up once and keeps references into the tree, so it must not outlive the entities.
// The root has to come from OfferJson, as the lookups expect its child names.
struct OfferView {
    explicit OfferView(Engine::Entity& root)
        : button(*root.Find<IAPButtonUI>()),
          price(*root.GetTransform().FindChild("Buy/Price")->GetEntity().Find<Engine::Text>()),
          loading(root.GetTransform().FindChild("Buy/Loading")->GetEntity()),
          amount(*root.GetTransform().FindChild("Amount")->GetEntity().Find<Engine::Text>()) {}
    // Asks about the whole chain of parents, so a price under a hidden parent counts as hidden.
    [[nodiscard]] bool PriceShown() const { return price.GetEntity().IsActiveInTree(); }
    [[nodiscard]] bool LoadingShown() const { return loading.IsActiveInTree(); }

    IAPButtonUI& button;
    Engine::Text& price;
    Engine::Entity& loading;
    Engine::Text& amount;
};

// Repeats the steps of StartRun by hand but leaves the manager out at first, which holds the
// button in its waiting state. The amount, 100, comes from the bank and needs no store.
TEST_F(IAPButtonUITest, ARealItemShowsTheLoadingObjectUntilItsPriceArrives) {
    Progress::PlayerProgress::Load();
    InstallStore(true);
    OfferView offer(FromJson(OfferJson(1)));
    Frames(1);
    EXPECT_TRUE(offer.LoadingShown());
    EXPECT_FALSE(offer.PriceShown());
    EXPECT_EQ(offer.amount.GetText(), "100");

    // Plain IAP would mean the enclosing Tarvolin::UI::IAP here, hence the full name. The three
    // frames let the store start, as in StartRun.
    manager = &Engine::Entity::Create("IAPManager").Add<::Tarvolin::IAP::IAPManager>();
    Frames(3);
    EXPECT_FALSE(offer.LoadingShown());
    EXPECT_TRUE(offer.PriceShown());
    EXPECT_EQ(offer.price.GetText(), "1,234.00 JPY");
}

TEST_F(IAPButtonUITest, AnItemWhosePriceIsKnownShowsItAtOnce) {
    StartRun();
    OfferView offer(FromJson(OfferJson(3)));
    Frames(1);
    EXPECT_FALSE(offer.LoadingShown());
    EXPECT_EQ(offer.price.GetText(), "$0.99");
}

// Neither a store nor a manager is installed: the 50 is the price in the bank.
TEST_F(IAPButtonUITest, AHardItemShowsItsPriceInHardWithoutWaitingForTheStore) {
    Progress::PlayerProgress::Load();
    OfferView offer(FromJson(OfferJson(2)));
    Frames(1);
    EXPECT_FALSE(offer.LoadingShown());
    EXPECT_TRUE(offer.PriceShown());
    EXPECT_EQ(offer.price.GetText(), "50");
}

TEST_F(IAPButtonUITest, WithIdZeroItShowsNothingUntilSetIAP) {
    StartRun();
    OfferView offer(FromJson(OfferJson(0)));
    Frames(2);
    EXPECT_FALSE(offer.LoadingShown());
    EXPECT_EQ(offer.price.GetText(), "");
    EXPECT_EQ(offer.amount.GetText(), "");
    EXPECT_EQ(offer.button.IAPConfig(), nullptr);

    // The texts are checked with no frame in between, so SetIAP must refresh the button itself;
    // the price is already known from StartRun.
    offer.button.SetIAP(::Tarvolin::IAP::IAPID(1));
    EXPECT_EQ(offer.price.GetText(), "1,234.00 JPY");
    EXPECT_NE(offer.button.IAPConfig(), nullptr);
}

TEST_F(IAPButtonUITest, AClickBuysTheItemAndRaisesOnPurchaseOnceGranted) {
    StartRun(true);
    OfferView offer(FromJson(OfferJson(1)));
    int purchases = 0;
    auto subscription = offer.button.OnPurchase.Add([&] { ++purchases; });
    Frames(1);
    // Raises the button's event directly, so no pointer input is involved.
    offer.button.GetEntity().GetTransform().FindChild("Buy")->GetEntity().Find<Engine::Button>()->Clicked.Raise();
    EXPECT_EQ(purchases, 0) << "the store answers in a later frame";
    Frames(2);
    EXPECT_EQ(purchases, 1);
    EXPECT_EQ(Amount(Currencies::ECurrencyType::Hard), Tarvolin::Testing::storeTestGems);
}

}  // namespace
}  // namespace Tarvolin::UI::IAP
