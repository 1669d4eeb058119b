/*
 * Drives the debug menu inside the offscreen interface: opening it by repeated clicks, its level
 * and currency cheats, and the frame rate widget. The main fixture turns the development aids on,
 * while a second one leaves them at the base default to show that the tools are then off. The
 * cheat tests go through Reloaded, so they check what was saved and not just what is in memory.
 * PlayerProgress is a shared instance, so a test sets or reads its starting values before it acts.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/core/Entity.h"
#include "engine/ui/Text.h"
#include "game/debug/DebugMenu.h"
#include "game/debug/DebugMenuController.h"
#include "game/debug/FPSWidget.h"
#include "game/progress/ECurrencyTypeExtensions.h"
#include "game/progress/PlayerProgress.h"
#include "tests/game/ui/OffscreenUiTest.h"

using Tarvolin::Currencies::ECurrencyType;
using Tarvolin::Currencies::ECurrencyTypeExtensions;
using Tarvolin::DebugUtilities::DebugMenu;
using Tarvolin::DebugUtilities::DebugMenuController;
using Tarvolin::DebugUtilities::FPSWidget;
using Tarvolin::Progress::PlayerProgress;

namespace {

/// The first scene's interface with the development aids on, as --dev makes it.
class DebugMenuTest : public Tarvolin::Testing::OffscreenUiTest {
protected:
    [[nodiscard]] bool WithDevelopmentAids() const override { return true; }
    DebugMenuController& Controller() { return *ui->GetEntity().FindBelow<DebugMenuController>(true); }
    // Passing true lets the search find the menu while it is hidden, which MenuShown needs before
    // the menu has been opened.
    DebugMenu& Menu() { return *ui->GetEntity().FindBelow<DebugMenu>(true); }
    bool MenuShown() { return Menu().GetEntity().IsActiveInTree(); }
    // Five frames pass after each click, a gap short enough for the clicks to count as one series.
    void Clicks(int count) {
        for (int i = 0; i < count; ++i) {
            Controller().OnDebugMenuButtonClicked();
            Frames(5);
        }
    }
    /// The saved document as the next run reads it.
    static PlayerProgress& Reloaded() {
        (void)PlayerProgress::Instance().Flush();
        // Dropping the instance between the flush and the load makes the values come from the
        // saved document. Tests ask for Instance() again afterwards instead of keeping an earlier
        // reference.
        PlayerProgress::ClearInstance();
        PlayerProgress::Load();
        return PlayerProgress::Instance();
    }
};

TEST_F(DebugMenuTest, TenQuickClicksOpenTheMenuAndAPauseStartsTheCountAgain) {
    Frames(2);
    // One click short of the ten needed.
    Clicks(9);
    EXPECT_FALSE(MenuShown());
    RealSeconds(0.7f);
    Clicks(1);
    EXPECT_EQ(Controller().Clicks(), 1) << "a pause longer than half a second restarts the count";
    // The single click after the pause counts as the first, so nine more make ten.
    Clicks(9);
    EXPECT_TRUE(MenuShown());
    EXPECT_EQ(Controller().Clicks(), 0) << "the eleventh quick click is the first of a new series";
    RealSeconds(0.5f);
    Shoot("debug-menu.png");
    Menu().OnCloseButtonClicked();
    EXPECT_FALSE(MenuShown());
}

TEST_F(DebugMenuTest, TheLevelSwitchesChangeTheSavedDocument) {
    PlayerProgress::Instance().SetLevelNumber(2);
    PlayerProgress::Instance().SetCompletedLevelsCount(1);
    // From level 2 with 1 completed, this moves to level 3 and lifts the completed count to 3. The
    // two steps back reach level 1 and leave that count alone.
    Menu().NextLevel();
    EXPECT_EQ(Reloaded().LevelNumber(), 3);
    // Reloaded has just replaced the instance, so this reads the saved count too.
    EXPECT_EQ(PlayerProgress::Instance().CompletedLevelsCount(), 3) << "the next level counts as reached";
    Menu().PreviousLevel();
    Menu().PreviousLevel();
    EXPECT_EQ(Reloaded().LevelNumber(), 1);
    EXPECT_EQ(PlayerProgress::Instance().CompletedLevelsCount(), 3) << "going back keeps what was completed";
    PlayerProgress::Instance().SetLevelNumber(0);
    Menu().PreviousLevel();
    EXPECT_EQ(Reloaded().LevelNumber(), 0) << "never below the first level";
}

TEST_F(DebugMenuTest, TheCurrencyCheatsAddToTheSavedBalances) {
    // Taken before the cheats run, so the test holds for any starting balance.
    int soft = ECurrencyTypeExtensions::GetAmount(ECurrencyType::Soft);
    int hard = ECurrencyTypeExtensions::GetAmount(ECurrencyType::Hard);
    Menu().Plus1000();
    Menu().PlusGem();
    Reloaded();
    EXPECT_EQ(ECurrencyTypeExtensions::GetAmount(ECurrencyType::Soft), soft + DebugMenu::SoftCheatAmount);
    EXPECT_EQ(ECurrencyTypeExtensions::GetAmount(ECurrencyType::Hard), hard + DebugMenu::HardCheatAmount);
}

TEST_F(DebugMenuTest, TheSwitchShowsAndHidesTheFrameRateWidget) {
    auto* widget = ui->GetEntity().FindBelow<FPSWidget>(true);
    ASSERT_NE(widget, nullptr);
    EXPECT_FALSE(FPSWidget::IsActive());
    Menu().OnSwitchFPSWidgetButtonClicked();
    EXPECT_TRUE(FPSWidget::IsActive());
    // Gives the widget frames to average before its rate is read.
    Frames(40);
    EXPECT_GT(widget->CurrentAveraged(), 0);
    Menu().OnSwitchFPSWidgetButtonClicked();
    EXPECT_FALSE(FPSWidget::IsActive());
}

class NoDebugToolsTest : public Tarvolin::Testing::OffscreenUiTest {};

TEST_F(NoDebugToolsTest, WithoutTheDevelopmentAidsTheDebugToolsAreOff) {
    auto* controller = ui->GetEntity().FindBelow<DebugMenuController>(true);
    ASSERT_NE(controller, nullptr);
    EXPECT_FALSE(controller->GetEntity().IsActiveInTree());
    EXPECT_EQ(ui->GetEntity().FindBelow<FPSWidget>(), nullptr);
}

struct FrameRateTextCase {
    const char* name;
    int averaged;
    std::string shown;
};

// Builds on DebugMenuTest because the widget is looked up in an interface that has the development
// aids on.
class FrameRateTextTest : public DebugMenuTest, public testing::WithParamInterface<FrameRateTextCase> {};

TEST_P(FrameRateTextTest, ShowsTheAveragedRate) {
    auto* widget = ui->GetEntity().FindBelow<FPSWidget>(true);
    ASSERT_NE(widget, nullptr);
    EXPECT_EQ(widget->TextOf(GetParam().averaged), GetParam().shown);
}

// The cases sit on both sides of each limit. With a cache of 300 texts, 299 is the last rate shown
// as a number, and 300 itself already reads "> 300".
INSTANTIATE_TEST_SUITE_P(Cases, FrameRateTextTest,
                         testing::Values(FrameRateTextCase{"Negative", -1, "< 0"}, FrameRateTextCase{"Zero", 0, "0"},
                                         FrameRateTextCase{"Sixty", 60, "60"},
                                         FrameRateTextCase{"LastCached", FPSWidget::CacheNumbersAmount - 1, "299"},
                                         FrameRateTextCase{"AtTheCache", FPSWidget::CacheNumbersAmount, "> 300"},
                                         FrameRateTextCase{"FourHundred", 400, "> 300"}),
                         [](const testing::TestParamInfo<FrameRateTextCase>& info) { return std::string(info.param.name); });

}  // namespace
