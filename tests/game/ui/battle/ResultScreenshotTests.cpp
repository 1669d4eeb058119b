/*
 * Draws the result window offscreen once as a victory and once as a defeat and writes each frame
 * to a picture. ShowAndShoot opens the window, waits out the animations and shoots; the test then
 * measures the claim button and reads the log. The pictures are not compared with anything here:
 * the test passes on the button's size and on a log free of warnings and errors.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include "engine/Boot.h"
#include "engine/render/Renderer.h"
#include "engine/render/sdl/SdlRenderBackend.h"
#include "engine/ui/UiRect.h"
#include "game/GameComponentTypes.h"
#include "game/core/Configs/CardsBank.h"
#include "game/core/Global.h"
#include "game/progress/PlayerProgress.h"
#include "game/ui/battle/LevelCompletedScreen.h"
#include "tests/engine/platform/TemporaryFolder.h"
#include "tests/game/ui/OffscreenUiTest.h"

using Tarvolin::Currencies::ECurrencyType;
using Tarvolin::Progress::PlayerProgress;
using Tarvolin::Rewards::ERewardType;
using Tarvolin::Rewards::Reward;
using Tarvolin::UI::LevelCompletedScreen;

namespace {

/// The result window drawn offscreen.
class ResultScreenshotTest : public Tarvolin::Testing::OffscreenUiTest {
protected:
    /// Shows the result, lets its animations end, and writes the frame to `name` in the test's folder.
    LevelCompletedScreen& ShowAndShoot(bool success, std::vector<Reward> rewards, const char* name) {
        auto parameters = std::make_shared<LevelCompletedScreen::Parameters>();
        parameters->Success = success;
        // Magnitudes only; `Success` decides the sign the window shows.
        parameters->Points = success ? 20 : 10;
        parameters->Rewards = std::move(rewards);
        LevelCompletedScreen* screen = ui->ShowScreen<LevelCompletedScreen>(parameters);
        EXPECT_NE(screen, nullptr);
        RealSeconds(1.5f);
        Shoot(name);
        return *screen;
    }
    /// The smallest side of the element at `path`, in reference pixels.
    static float SmallestSide(const LevelCompletedScreen& screen, const char* path) {
        Engine::Transform* found = screen.GetTransform().FindChild(path);
        EXPECT_NE(found, nullptr) << path;
        Engine::Vector2 size = Engine::UiRect::Of(found->GetEntity())->Size();
        // Taking the smaller side makes one comparison cover width and height: 400 by 100 gives
        // 100, which fails a limit of 132.
        return std::min(size.x, size.y);
    }
};

}  // namespace

TEST_F(ResultScreenshotTest, VictoryAndDefeatDrawWithoutAComplaintAndTouchTargetsAreLargeEnough) {
    // Taking the bank's first card keeps a fixed id out of the test; the bank must not be empty.
    int card = Tarvolin::Global::CardsBank().Items().front().ID();
    LevelCompletedScreen& victory =
        ShowAndShoot(true,
                     {{ERewardType::Currency, ECurrencyType::Soft, 35},
                      {ERewardType::Card, Tarvolin::Meta::Cards::CardID(card), 3},
                      {ERewardType::Chest, Tarvolin::Meta::Chests::ChestID(1), 1}},
                     "victory.png");
    // Measured before the next call shows the defeat result.
    EXPECT_GE(SmallestSide(victory, "Panel/RewardsPanel/ClaimButton"), 132);
    ShowAndShoot(false, {{ERewardType::Currency, ECurrencyType::Soft, 7}}, "defeat.png");
    // The log covers both windows, so a warning from either one fails the test.
    for (const Engine::LogRecord& record : Logged())
        EXPECT_LT(record.level, Engine::ELogLevel::Warning) << record.source << ": " << record.message;
}
