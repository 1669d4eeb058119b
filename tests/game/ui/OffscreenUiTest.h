#pragma once
#include <filesystem>

#include <gtest/gtest.h>

#include "engine/Boot.h"
#include "engine/render/Renderer.h"
#include "game/GameComponentTypes.h"
#include "game/core/Development.h"
#include "game/core/Global.h"
#include "game/progress/PlayerProgress.h"
#include "tests/engine/platform/TemporaryFolder.h"
#include "tests/game/ui/UiTest.h"

namespace Tarvolin::Testing {

/// The game's interface drawn offscreen at 540 × 960, the smallest view its windows are authored for, with a saved
/// document loaded from the test's own folder; Shoot writes the frame there.
class OffscreenUiTest : public UiTest {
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
        GameComponentTypes::Register();
        Development::SetEnabled(WithDevelopmentAids());
        ui = &CreateUi();
        Progress::PlayerProgress::Load();
        // As start-up does once the document is loaded: the lobby's league badge reads the player's league, and
        // the cards tab the deck.
        Global::CheckForDefaultDeck();
        Global::InitializeLeagues();
    }
    void TearDown() override {
        Progress::PlayerProgress::ClearInstance();
        UiTest::TearDown();
    }

    /// Whether the interface is made with the development aids on (--dev), which its debug tools need.
    [[nodiscard]] virtual bool WithDevelopmentAids() const { return false; }

    /// Writes the last drawn frame to `name` in the test's folder and checks the file is there.
    void Shoot(const char* name) {
        std::filesystem::path shot = folder.Path() / name;
        EXPECT_TRUE(Engine::Renderer::SaveScreenshotPng(shot));
        EXPECT_GT(std::filesystem::file_size(shot), 0u);
    }

    Engine::Testing::TemporaryFolder folder;
    UI::UIController* ui = nullptr;
};

}  // namespace Tarvolin::Testing
