/*
 * Draws the store panel before and after the IAPManager exists, then the payment window, and fails
 * on a logged warning or anything worse. A simulated store with the authored catalogue replaces
 * the current one, and it is given StorePurchasePopup::Ask, so starting a purchase brings up that
 * window.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/assets/Assets.h"
#include "engine/assets/Template.h"
#include "engine/assets/Templates.h"
#include "engine/platform/AppStore.h"
#include "engine/platform/SimulatedAppStore.h"
#include "engine/platform/SimulatedStoreCatalogue.h"
#include "engine/ui/UiRect.h"
#include "game/progress/IAPManager.h"
#include "game/ui/iap/StorePurchasePopup.h"
#include "tests/game/ui/OffscreenUiTest.h"

namespace Tarvolin::UI::IAP {
namespace {

using StoreScreenshotTest = Tarvolin::Testing::OffscreenUiTest;

TEST_F(StoreScreenshotTest, TheStorePanelAndThePaymentWindowDrawWithoutAComplaint) {
    // Installed first, so that both the panel and the manager created later find the simulated
    // store.
    Engine::AppStore::Use(std::make_unique<Engine::SimulatedAppStore>(
        Engine::SimulatedStoreCatalogue::LoadAuthored(), &StorePurchasePopup::Ask));
    auto panel = Engine::Assets::Load<Engine::Template>("Templates/UI/Lobby/Panels/StorePanel");
    ASSERT_TRUE(panel);
    Engine::Templates::Copy(*panel, &ui->HUDLayer()->GetTransform());
    Frames(2);
    Shoot("store-loading.png");
    // Created only after the loading picture is taken, since the panel should be seen there
    // without its products.
    Engine::Entity::Create("IAPManager").Add<::Tarvolin::IAP::IAPManager>();
    RealSeconds(0.5f);
    Shoot("store.png");

    ASSERT_FALSE(Engine::AppStore::Current().Products().empty());
    Engine::AppStore::Current().StartPurchase(Engine::AppStore::Current().Products().back().definition.id);
    RealSeconds(0.6f);
    ASSERT_NE(ui->GetScreen<StorePurchasePopup>(), nullptr);
    Shoot("store-confirm.png");
    for (const Engine::LogRecord& record : Logged())
        if (record.level >= Engine::ELogLevel::Warning) ADD_FAILURE() << record.source << ": " << record.message;
}

}  // namespace
}  // namespace Tarvolin::UI::IAP
