#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Entity.h"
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

/// One battle window and how the match opens it; true when it opened.
struct WindowCase {
    const char* name;
    std::function<bool(UIController&)> open;
};

/// The first card of the bank of each type, as a hand would hold them.
std::vector<const CardConfig*> OneCardOfEachType() {
    std::vector<const CardConfig*> hand;
    for (ECardType type : {ECardType::UnitSpawn, ECardType::UnitDoubler, ECardType::UnitUpgrade,
                           ECardType::ConstructionUpgrade})
        for (const auto& card : Tarvolin::Global::CardsBank().Items())
            if (card.CardType() == type) {
                hand.push_back(&card);
                break;
            }
    return hand;
}

const WindowCase Windows[] = {
    {"gameplay overlay", [](UIController& ui) { return ui.ShowScreen<Tarvolin::UI::GameplayScreen>() != nullptr; }},
    {"building choice", [](UIController& ui) { return ui.ShowScreen<Tarvolin::UI::BuildingSelectionScreen>() != nullptr; }},
    {"card hand",
     [](UIController& ui) {
         auto* hand = ui.ShowScreen<Tarvolin::Gameplay::Cards::CardsScreen>();
         if (hand) hand->FillCards(OneCardOfEachType());
         return hand != nullptr;
     }},
    {"unit placement popup",
     [](UIController& ui) {
         auto parameters = std::make_shared<Tarvolin::UI::UnitPlacementScreen::Parameters>();
         parameters->Config = OneCardOfEachType().front();
         return ui.ShowPopup<Tarvolin::UI::UnitPlacementScreen>(parameters) != nullptr;
     }},
    {"round end", [](UIController& ui) { return ui.ShowScreen<Tarvolin::UI::RoundEndScreen>() != nullptr; }},
};

/// The battle windows over the first arena, as the gameplay scene holds them.
class BattleWindowTest : public Tarvolin::Testing::BattleScreenTest,
                         public ::testing::WithParamInterface<WindowCase> {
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
    ASSERT_TRUE(GetParam().open(*ui));
    RealSeconds(1);
    EXPECT_EQ(Errors(), "");
}

INSTANTIATE_TEST_SUITE_P(Windows, BattleWindowTest, ::testing::ValuesIn(Windows), Tarvolin::Testing::ByName{});
