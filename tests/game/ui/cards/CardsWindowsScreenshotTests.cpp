/*
 * Draws the cards tab, the upgrade window and the unlock window offscreen from one prepared set of
 * cards, saving a picture at each stage. The owned cards and the soft currency are set before the
 * tab opens, and the later steps carry on from the screen the earlier ones left. Apart from the
 * pictures, the test fails if a window does not open or if something was logged at warning level
 * or above.
 */
#include <gtest/gtest.h>

#include "engine/ui/Toggle.h"
#include "game/ui/cards/CardUnlockScreen.h"
#include "game/ui/cards/CardUpgradeScreen.h"
#include "tests/game/ui/OffscreenUiTest.h"
#include "tests/game/ui/cards/CardsTabTest.h"

using Tarvolin::Meta::Cards::CardUnlockScreen;
using Tarvolin::Meta::Cards::CardUpgradeScreen;

namespace {

class CardsWindowsScreenshotTest : public Tarvolin::Testing::OffscreenUiTest, protected Tarvolin::Testing::CardsTabHelpers {
public:
    using OffscreenUiTest::Frames;
};

}  // namespace

TEST_F(CardsWindowsScreenshotTest, TheCardsTabTheUpgradeAndTheUnlockWindowsDrawWithoutAComplaint) {
    Cards().CheckForDefaultDeck();
    std::vector<int> outside = CardsOutsideTheDeck();
    // Entries 0 to 2 are read below, so a list that is too short has to stop the test here.
    ASSERT_GE(outside.size(), 4u);
    int upgradable = Cards().Deck()[0];
    Own(upgradable, 1, 2);
    SetSoft(PriceFrom(1));
    Own(outside[0], 0, 0);
    Own(outside[1], 0, 1);
    Own(outside[2], 0, 0);
    auto* panel = OpenCardsTab(*this, *ui);
    ASSERT_NE(panel, nullptr);
    RealSeconds(1);
    Shoot("cards-tab.png");

    ASSERT_NE(GridCard(*panel, outside[1]), nullptr);
    GridCard(*panel, outside[1])->Toggle()->SetIsOn(true);
    RealSeconds(0.5f);
    Shoot("cards-tab-selected.png");
    GridCard(*panel, outside[1])->ClickEquipButton();
    RealSeconds(0.4f);
    Shoot("cards-tab-placing.png");
    panel->CancelSelection();

    const auto* config = Tarvolin::Global::CardsBank().GetItem(upgradable);
    ASSERT_NE(CardUpgradeScreen::Open(*config), nullptr);
    RealSeconds(1);
    Shoot("upgrade.png");
    ui->GetScreen<CardUpgradeScreen>()->HideImmediately();
    RealSeconds(0.3f);

    CardUnlockScreen* unlock = ui->ShowScreen<CardUnlockScreen>();
    ASSERT_NE(unlock, nullptr);
    unlock->SetUnlockedCards({Tarvolin::Global::CardsBank().GetItem(outside[0]), Tarvolin::Global::CardsBank().GetItem(outside[2])});
    RealSeconds(2);
    Shoot("unlock.png");
    // Checked last, so that messages logged during the steps above count as well.
    for (const Engine::LogRecord& record : Logged())
        EXPECT_LT(record.level, Engine::ELogLevel::Warning) << record.source << ": " << record.message;
}
