#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Entity.h"
#include "engine/ui/UiGroup.h"
#include "engine/ui/UiRect.h"
#include "game/core/Configs/CardsBank.h"
#include "game/core/Global.h"
#include "game/match/LevelController.h"
#include "game/ui/battle/BuildingSelectionScreen.h"
#include "game/ui/battle/CardsScreen.h"
#include "game/ui/battle/GameplayScreen.h"
#include "game/ui/battle/RoundEndScreen.h"
#include "game/ui/battle/UnitPlacementScreen.h"
#include "tests/game/ui/battle/BattleScreenTest.h"
#include "tests/support/CaseName.h"

using Tarvolin::Meta::Cards::CardConfig;
using Tarvolin::Meta::Cards::ECardType;
using Tarvolin::UI::UIController;

namespace {

/// One battle window and how the match opens it; null when it did not open.
struct WindowCase {
    const char* name;
    std::function<Tarvolin::UI::UIScreenBase*(UIController&)> open;
};

/// The first card of the bank of each type, as a hand would hold them.
std::vector<const CardConfig*> OneCardOfEachType() {
    std::vector<const CardConfig*> hand;
    for (ECardType type :
         {ECardType::UnitSpawn, ECardType::UnitDoubler, ECardType::UnitUpgrade, ECardType::ConstructionUpgrade})
        for (const auto& card : Tarvolin::Global::CardsBank().Items())
            if (card.CardType() == type) {
                hand.push_back(&card);
                break;
            }
    return hand;
}

template <typename Window>
Tarvolin::UI::UIScreenBase* OpenScreen(UIController& ui) {
    return ui.ShowScreen<Window>();
}

Tarvolin::UI::UIScreenBase* OpenHand(UIController& ui) {
    auto* hand = ui.ShowScreen<Tarvolin::Gameplay::Cards::CardsScreen>();
    if (hand) hand->FillCards(OneCardOfEachType());
    return hand;
}

Tarvolin::UI::UIScreenBase* OpenPlacement(UIController& ui) {
    auto parameters = std::make_shared<Tarvolin::UI::UnitPlacementScreen::Parameters>();
    parameters->Config = OneCardOfEachType().front();
    return ui.ShowPopup<Tarvolin::UI::UnitPlacementScreen>(parameters);
}

const WindowCase Windows[] = {
    {"gameplay overlay", OpenScreen<Tarvolin::UI::GameplayScreen>},
    {"building choice", OpenScreen<Tarvolin::UI::BuildingSelectionScreen>},
    {"card hand", OpenHand},
    {"unit placement popup", OpenPlacement},
    {"round end", OpenScreen<Tarvolin::UI::RoundEndScreen>},
};
/// The windows that open while the gameplay overlay stays up.
const WindowCase OverlaidWindows[] = {{"card hand", OpenHand}, {"unit placement popup", OpenPlacement}};

/// The battle windows over the first arena, as the gameplay scene holds them.
class BattleWindowTest : public Tarvolin::Testing::BattleScreenTest, public ::testing::WithParamInterface<WindowCase> {
protected:
    void SetUp() override {
        BattleScreenTest::SetUp();
        ASSERT_TRUE(Engine::Entity::Create("LevelController").Add<Tarvolin::Flow::LevelController>().LoadLevel());
        ClearLog();
    }
};

}  // namespace

// Each window is built from its authored template, so a reference that names no entity in it, or a field the
// window cannot fill, shows up here as a logged error.
TEST_P(BattleWindowTest, OpensFromItsAuthoredTemplateWithoutAnError) {
    ASSERT_NE(GetParam().open(*ui), nullptr);
    RealSeconds(1);
    EXPECT_EQ(Errors(), "");
}

INSTANTIATE_TEST_SUITE_P(Windows, BattleWindowTest, ::testing::ValuesIn(Windows), Tarvolin::Testing::ByName{});

namespace {

/// The on-screen rects of the window's shown top-level parts (its panels, headers, bars and hands). A part faded
/// out by its own group (the fight's widgets before the fight) is not shown.
std::vector<std::pair<std::string, Engine::Rect>> PartsOf(const Tarvolin::UI::UIScreenBase& window) {
    std::vector<std::pair<std::string, Engine::Rect>> parts;
    for (Engine::Transform* child : window.GetTransform().Children()) {
        Engine::Entity& part = child->GetEntity();
        const Engine::UiGroup* group = part.Find<Engine::UiGroup>();
        if (const Engine::UiRect* rect = Engine::UiRect::Of(part);
            rect && part.IsActive() && (!group || group->Opacity() > 0))
            parts.emplace_back(part.Name(), rect->ScreenBounds());
    }
    return parts;
}

bool Overlap(const Engine::Rect& a, const Engine::Rect& b) {
    return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
}

}  // namespace

using OverlaidWindowTest = BattleWindowTest;

// None of the parts of a window over the gameplay overlay may cover a part of the overlay (the lives panels at the
// top). The canvas, in reference pixels, is the same at 540 x 960 and at 1080 x 1920.
TEST_P(OverlaidWindowTest, LeavesThePanelsOfTheGameplayOverlayClear) {
    auto* overlay = ui->ShowScreen<Tarvolin::UI::GameplayScreen>();
    ASSERT_NE(overlay, nullptr);
    Tarvolin::UI::UIScreenBase* window = GetParam().open(*ui);
    ASSERT_NE(window, nullptr);
    RealSeconds(1);
    for (const auto& [overlayPart, covered] : PartsOf(*overlay))
        for (const auto& [part, bounds] : PartsOf(*window))
            EXPECT_FALSE(Overlap(covered, bounds)) << part << " covers the overlay's " << overlayPart;
}

INSTANTIATE_TEST_SUITE_P(OverTheOverlay, OverlaidWindowTest, ::testing::ValuesIn(OverlaidWindows),
                         Tarvolin::Testing::ByName{});
