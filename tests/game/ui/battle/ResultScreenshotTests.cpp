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
#include "tests/game/ui/UiTest.h"

using Tarvolin::Currencies::ECurrencyType;
using Tarvolin::Progress::PlayerProgress;
using Tarvolin::Rewards::ERewardType;
using Tarvolin::Rewards::Reward;
using Tarvolin::UI::LevelCompletedScreen;

namespace {

/// The result window drawn offscreen at 540 × 960, the smallest view it is authored for.
class ResultScreenshotTest : public Tarvolin::Testing::UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        Engine::Shutdown();
        Engine::BootOptions options;
        options.assetsRoot = TARVOLIN_SOURCE_ASSETS;
        options.language = "en";
        options.seed = 1;
        options.screenshot = true;
        ASSERT_TRUE(Engine::Boot(options));
        Tarvolin::GameComponentTypes::Register();
        ui = &CreateUi();
        PlayerProgress::Load();
    }
    void TearDown() override {
        PlayerProgress::ClearInstance();
        UiTest::TearDown();
    }

    /// Shows the result, lets its animations end, and writes the frame to `name` in the test's folder.
    LevelCompletedScreen& ShowAndShoot(bool success, std::vector<Reward> rewards, const char* name) {
        auto parameters = std::make_shared<LevelCompletedScreen::Parameters>();
        parameters->Success = success;
        parameters->Points = success ? 20 : 10;
        parameters->Rewards = std::move(rewards);
        LevelCompletedScreen* screen = ui->ShowScreen<LevelCompletedScreen>(parameters);
        EXPECT_NE(screen, nullptr);
        RealSeconds(1.5f);
        std::filesystem::path shot = folder.Path() / name;
        EXPECT_TRUE(Engine::Renderer::SaveScreenshotPng(shot));
        EXPECT_GT(std::filesystem::file_size(shot), 0u);
        return *screen;
    }
    /// The smallest side of the element at `path`, in reference pixels.
    static float SmallestSide(const LevelCompletedScreen& screen, const char* path) {
        Engine::Transform* found = screen.GetTransform().FindChild(path);
        EXPECT_NE(found, nullptr) << path;
        Engine::Vector2 size = Engine::UiRect::Of(found->GetEntity())->Size();
        return std::min(size.x, size.y);
    }

    Engine::Testing::TemporaryFolder folder;
    Tarvolin::UI::UIController* ui = nullptr;
};

}  // namespace

TEST_F(ResultScreenshotTest, VictoryAndDefeatDrawWithoutAComplaintAndTouchTargetsAreLargeEnough) {
    int card = Tarvolin::Global::CardsBank().Items().front().ID();
    LevelCompletedScreen& victory =
        ShowAndShoot(true,
                     {{ERewardType::Currency, ECurrencyType::Soft, 35},
                      {ERewardType::Card, Tarvolin::Meta::Cards::CardID(card), 3},
                      {ERewardType::Chest, Tarvolin::Meta::Chests::ChestID(1), 1}},
                     "victory.png");
    EXPECT_GE(SmallestSide(victory, "Panel/RewardsPanel/ClaimButton"), 132);
    ShowAndShoot(false, {{ERewardType::Currency, ECurrencyType::Soft, 7}}, "defeat.png");
    for (const Engine::LogRecord& record : Logged())
        EXPECT_LT(record.level, Engine::ELogLevel::Warning) << record.source << ": " << record.message;
}
