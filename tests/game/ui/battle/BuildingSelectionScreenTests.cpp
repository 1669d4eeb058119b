/*
 * Drives the building choice window with scripted taps and with its countdown, and checks that
 * both together still yield a single pick before the window closes. The fixture's Open shows the
 * window, fills it from the bank and records in picked each card that fires OnSelect, so a double
 * selection shows up as a second entry. The tests then run frames until a tap or the timer takes
 * effect, and wait longer for the window to close. With no options there is nothing to pick, and
 * only the closing is checked.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/Random.h"
#include "engine/ui/UiGroup.h"
#include "game/core/Configs/BuildingConfig.h"
#include "game/core/Configs/BuildingsBank.h"
#include "game/core/GeneralParameters.h"
#include "game/core/Global.h"
#include "game/ui/battle/BuildingSelectionScreen.h"
#include "game/ui/battle/BuildingVariantUI.h"
#include "tests/game/ui/battle/BattleScreenTest.h"

using GameAssets::Scripts::UI::BuildingVariantUI;
using Tarvolin::UI::BuildingSelectionScreen;

namespace {

class BuildingSelectionScreenTest : public Tarvolin::Testing::BattleScreenTest {
protected:
    /// Opens the window with the first `count` buildings of the bank and lets its fade-in end.
    BuildingSelectionScreen& Open(size_t count) {
        screen = ui->ShowScreen<BuildingSelectionScreen>();
        EXPECT_NE(screen, nullptr);
        std::vector<const Tarvolin::Gameplay::Buildings::BuildingConfig*> options;
        for (const auto& building : Tarvolin::Global::BuildingsBank().Items())
            if (options.size() < count) options.push_back(&building);
        EXPECT_EQ(options.size(), count) << "the bank holds enough buildings";
        screen->SetOptions(options);
        // The listener stores the card pointer in firing order. The handles stay in the fixture,
        // and the test that opens the window repeatedly clears them between rounds.
        for (const auto& card : screen->Cards())
            subscriptions.push_back(card->OnSelect.Add([this, c = card.Get()] { picked.push_back(c); }));
        RealSeconds(0.3f);
        ClearLog();  // no level is loaded here, which the window reports when it is created
        return *screen;
    }
    [[nodiscard]] bool IsOpen() const { return ui->GetScreen<BuildingSelectionScreen>() != nullptr; }

    BuildingSelectionScreen* screen = nullptr;
    std::vector<Engine::Subscription> subscriptions;
    std::vector<BuildingVariantUI*> picked;
};

}  // namespace

TEST_F(BuildingSelectionScreenTest, ATapPicksOneCardAndLaterTapsPickNothing) {
    Open(3);
    ASSERT_EQ(screen->Cards().size(), 3u);
    BuildingVariantUI* first = screen->Cards()[0].Get();
    BuildingVariantUI* second = screen->Cards()[1].Get();
    // Read before the first tap, so the later tap goes to where the card stood while the window
    // still took input.
    Engine::Vector2 secondAt = CentreOf(second->GetEntity());

    Tap(CentreOf(first->GetEntity()));
    ASSERT_EQ(picked, std::vector<BuildingVariantUI*>{first});
    EXPECT_FALSE(second->CanvasGroup()->Interactable());
    Tap(secondAt);
    EXPECT_EQ(picked.size(), 1u) << "the window stopped answering the pointer";
    RealSeconds(1.5f);
    EXPECT_FALSE(IsOpen());
    EXPECT_EQ(Errors(), "");
}

TEST_F(BuildingSelectionScreenTest, TheTimerPicksExactlyOneCardWhateverTheNumberOfOptions) {
    for (size_t count : {1u, 2u, 3u}) {
        SCOPED_TRACE(count);
        picked.clear();
        subscriptions.clear();
        Open(count);
        while (screen->TimeLeft() > 0) Frames(1);
        // The loop ends once the time reads zero; the pick is expected by the end of the next
        // frame.
        Frames(1);
        EXPECT_EQ(picked.size(), 1u);
        RealSeconds(1.5f);
        EXPECT_EQ(picked.size(), 1u);
        EXPECT_FALSE(IsOpen()) << "the animation runs to its end and closes the window";
        EXPECT_EQ(Errors(), "");
    }
}

TEST_F(BuildingSelectionScreenTest, ATapOnTheFrameTheTimerRunsOutPicksOnce) {
    Open(2);
    while (screen->TimeLeft() > 0) Frames(1);
    // The tap's press and release take a frame each, right after the time has reached zero, so it
    // competes with the timer's own choice.
    Tap(CentreOf(screen->Cards()[1]->GetEntity()));
    RealSeconds(1.5f);
    EXPECT_EQ(picked.size(), 1u);
}

TEST_F(BuildingSelectionScreenTest, WithoutOptionsTheWindowClosesWhenTheTimeIsUp) {
    Open(0);
    EXPECT_TRUE(screen->Cards().empty());
    RealSeconds(Tarvolin::Global::GeneralParameters().CardSelectionTime() + 0.5f);
    EXPECT_FALSE(IsOpen());
}
