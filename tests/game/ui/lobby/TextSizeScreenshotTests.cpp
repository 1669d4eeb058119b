#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Entity.h"
#include "engine/platform/Localization.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiRect.h"
#include "game/core/ComfortSettings.h"
#include "game/ui/battle/GameplayScreen.h"
#include "game/ui/lobby/LobbyScreen.h"
#include "game/ui/lobby/SettingsScreen.h"
#include "tests/game/ui/OffscreenUiTest.h"
#include "tests/support/CaseName.h"

namespace {
using Tarvolin::ComfortSettings;
using Tarvolin::ETextSize;

struct TextSizeCase {
    const char* name;
    const char* language;
};

/// The windows drawn offscreen at 540 × 960 at the largest text size: no text that fits its rect at the authored
/// size may run over it at the larger one.
class LargestTextSize : public Tarvolin::Testing::OffscreenUiTest,
                        public ::testing::WithParamInterface<TextSizeCase> {
protected:
    /// The paths of the window's visible texts that run over their rects.
    static std::vector<std::string> Overflowing(Engine::Entity& window) {
        std::vector<std::string> over;
        for (Engine::Text* text : window.FindAllBelow<Engine::Text>()) {
            if (!text->GetEntity().IsActiveInTree() || text->ShownText().empty()) continue;
            const Engine::UiRect& rect = text->GetRect();
            Engine::Vector2 block = text->BlockSize();
            if (block.x > rect.LaidOutRect().width + 1 || block.y > rect.LaidOutRect().height + 1)
                over.push_back(text->GetEntity().Name() + ": \"" + text->ShownText() + "\"");
        }
        return over;
    }
    /// Shows the window, and checks that what fits at the authored size still fits at 150 %.
    template <typename TWindow>
    void ShowAndCheck(const char* shot) {
        ComfortSettings::SetTextSize(ETextSize::Normal);
        TWindow* window = ui->ShowScreen<TWindow>();
        ASSERT_NE(window, nullptr);
        RealSeconds(1);
        std::vector<std::string> authored = Overflowing(window->GetEntity());
        ComfortSettings::SetTextSize(ETextSize::Largest);
        Frames(2);
        for (const std::string& text : Overflowing(window->GetEntity()))
            EXPECT_NE(std::ranges::find(authored, text), authored.end()) << shot << ": " << text << " runs over at 150 %";
        Shoot(shot);
        window->HideImmediately();
    }
};

TEST_P(LargestTextSize, TheLobbyTheSettingsAndTheMatchLayOutWithoutTextRunningOver) {
    ComfortSettings::SetLanguage(GetParam().language);
    ShowAndCheck<Tarvolin::UI::LobbyScreen>("lobby.png");
    ShowAndCheck<Tarvolin::UI::SettingsScreen>("settings.png");
    ShowAndCheck<Tarvolin::UI::GameplayScreen>("match.png");
}

INSTANTIATE_TEST_SUITE_P(Cases, LargestTextSize,
                         ::testing::Values(TextSizeCase{"English", "en"}, TextSizeCase{"Russian", "ru"}),
                         Tarvolin::Testing::ByName{});

}  // namespace
