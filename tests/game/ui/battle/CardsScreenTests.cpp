/*
 * Plays a hand of cards the way a player would, by tapping, dragging ghosts over the battlefield,
 * pressing the back key or letting the time run out, and checks what is taken and when the screen
 * closes. The fixture's Open fills the screen from made-up card records and counts OnSelect calls
 * in taken, which is how a missing or double choice is noticed. A drag test calls BeginDrag, then
 * DragGhostsTo, and then releases the pointer itself, because what happens on release depends on
 * where the ghosts are and whether the timer has already expired.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/input/EKey.h"
#include "engine/input/Input.h"
#include "engine/platform/Localization.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiGroup.h"
#include "game/core/Configs/UnitConfig.h"
#include "game/core/Configs/UnitsBank.h"
#include "game/core/GeneralParameters.h"
#include "game/core/Global.h"
#include "game/ui/battle/Card.h"
#include "game/ui/battle/CardsScreen.h"
#include "game/ui/battle/DraggedUnit.h"
#include "tests/game/ui/battle/BattleScreenTest.h"

using Tarvolin::Gameplay::Cards::Card;
using Tarvolin::Gameplay::Cards::CardsScreen;
using Tarvolin::Meta::Cards::CardConfig;

namespace {

constexpr int Footman = 1;  // a unit kind of UnitsBank with a capsule on its template

class CardsScreenTest : public Tarvolin::Testing::BattleScreenTest {
protected:
    /// Opens the card screen with these cards and lets its fade-in end.
    CardsScreen& Open(const std::vector<std::shared_ptr<CardConfig>>& offer) {
        // The screen is given plain pointers below, so the fixture keeps the records alive after
        // the caller's temporary list is gone. The next Open replaces them.
        held = offer;
        screen = ui->ShowScreen<CardsScreen>();
        EXPECT_NE(screen, nullptr);
        std::vector<const CardConfig*> configs;
        for (const auto& card : offer) configs.push_back(card.get());
        screen->FillCards(configs);
        // One counter serves the whole hand: it tells how many choices were made, not which card
        // made them.
        for (const auto& card : screen->Cards()) subscriptions.push_back(card->OnSelect.Add([this] { ++taken; }));
        RealSeconds(0.3f);
        return *screen;
    }
    // Without an argument this only asks whether the screen is up. Open({}) is the other overload,
    // which shows the screen with an empty offer.
    [[nodiscard]] bool Open() const { return ui->GetScreen<CardsScreen>() != nullptr; }
    [[nodiscard]] Card& CardAt(size_t index) const { return *screen->Cards().at(index); }

    /// Presses on the card and drags just past the threshold, so the ghosts exist.
    void BeginDrag(const Card& card) {
        // The pointer is left pressed at the end, so the caller decides when to release. The press
        // gets its own frame before the move, so that the screen sees a press first and a drag
        // after it.
        Engine::Vector2 from = CentreOf(card.GetEntity());
        Engine::ScriptedInput::Press(from.x, from.y);
        Frames(1);
        Engine::ScriptedInput::MoveTo(from.x, from.y + 30);
        Frames(1);
    }
    /// Moves the pointer so the middle of the card's ghosts lands on `world`.
    void DragGhostsTo(const Card& card, Engine::Vector2 world) {
        // A failed assertion leaves only this helper, not the test that called it; it also keeps
        // the division below from running on zero ghosts.
        ASSERT_TRUE(card.HasDraggedUnits());
        Engine::Vector3 middle{};
        for (const auto& ghost : card.DraggedUnits()) middle += ghost->GetTransform().Position();
        middle = middle * (1.f / float(card.DraggedUnits().size()));
        float sensitivity = Tarvolin::Global::GeneralParameters().DraggedSensitivity();
        // The ghosts cover the pointer's travel times the sensitivity, so the wanted screen
        // distance is divided by it. With a sensitivity of 2, ghosts that have 100 pixels to go
        // need a pointer step of 50.
        Engine::Vector2 step = (ScreenOf(world) - ScreenOf({middle.x, middle.y})) * (1 / sensitivity);
        // The step is added to the pointer's present position, not to the target, since the ghosts
        // need not sit under the pointer.
        Engine::Vector2 pointer = Engine::Input::PointerPosition() + step;
        Engine::ScriptedInput::MoveTo(pointer.x, pointer.y);
        Frames(1);
    }
    /// The frame after this one runs out the card timer.
    void RunTimerToItsEnd() {
        while (screen->TimeLeft() > 0) Frames(1);
    }

    // Set by Open and not reset when the screen closes, so the tests ask Open() whether it is
    // still up.
    CardsScreen* screen = nullptr;
    std::vector<std::shared_ptr<CardConfig>> held;
    std::vector<Engine::Subscription> subscriptions;
    int taken = 0;
};

}  // namespace

TEST_F(CardsScreenTest, EachCardShowsTheFaceOfItsType) {
    struct Case {
        const char* name;
        const char* type;
        bool countInText;
        const Engine::AssetRef<Engine::Sprite>* picture;  // null: the template's own picture stays
    };
    const auto* footman = Tarvolin::Global::UnitsBank().GetItem(Footman);
    ASSERT_NE(footman, nullptr);
    // The count of 3 is given to every card, yet only the spawn card may show it: its text is "+3
    // " and the localized name, while the others show the name alone.
    const Case cases[] = {
        {"spawn", "UnitSpawn", true, &footman->CardSpawnSprite()},
        {"doubler", "UnitDoubler", false, &footman->CardDoublerSprite()},
        {"unit upgrade, none taken yet", "UnitUpgrade", false, &footman->GetCardUpgradeSprite(0)},
        {"building upgrade", "ConstructionUpgrade", false, nullptr},
    };
    std::vector<std::shared_ptr<CardConfig>> offer;
    for (const Case& c : cases) offer.push_back(MakeCard(c.type, Footman, 3));
    Open(offer);

    ASSERT_EQ(screen->Cards().size(), std::size(cases));
    for (size_t i = 0; i < std::size(cases); ++i) {
        const Case& c = cases[i];
        SCOPED_TRACE(c.name);
        Card& card = CardAt(i);
        EXPECT_EQ(card.Config(), offer[i].get()) << "in offer order";
        std::string name = Engine::Localization::Get("battle.test_card");
        EXPECT_EQ(card.GetEntity().GetTransform().FindChild("Name")->GetEntity().Find<Engine::Text>()->GetText(),
                  c.countInText ? "+3 " + name : name);
        auto* picture = card.GetEntity().GetTransform().FindChild("Picture")->GetEntity().Find<Engine::Image>();
        if (c.picture)
            EXPECT_EQ(picture->GetSprite(), c.picture->Get());
        else
            EXPECT_NE(picture->GetSprite(), nullptr) << "the authored picture";
    }
}

TEST_F(CardsScreenTest, TappingTheOnlyCardOfAHandAnimatesAndClosesTheScreen) {
    for (const char* type : {"UnitDoubler", "ConstructionUpgrade", "UnitUpgrade"}) {
        SCOPED_TRACE(type);
        taken = 0;
        // Drops the previous round's listeners before a new screen is opened, so that taken counts
        // this round's card only.
        subscriptions.clear();
        Open({MakeCard(type, Footman, 1)});
        Tap(CentreOf(CardAt(0).GetEntity()));
        EXPECT_EQ(taken, 1);
        Tap(CentreOf(CardAt(0).GetEntity()));
        EXPECT_EQ(taken, 1) << "a second tap during the animation takes nothing";
        RealSeconds(1.2f);
        EXPECT_FALSE(Open());
        EXPECT_EQ(Errors(), "");
    }
}

TEST_F(CardsScreenTest, TheTimerTakesExactlyOneCardAndTheScreenCloses) {
    Open({MakeCard("UnitDoubler", Footman, 1), MakeCard("UnitUpgrade", Footman, 1), MakeCard("UnitSpawn", Footman, 3)});
    RunTimerToItsEnd();
    Frames(1);
    EXPECT_EQ(taken, 1);
    RealSeconds(1.5f);
    EXPECT_EQ(taken, 1);
    EXPECT_FALSE(Open());
}

TEST_F(CardsScreenTest, TheBackKeyClosesTheScreenWithoutTakingACard) {
    Open({MakeCard("UnitDoubler", Footman, 1)});
    Engine::ScriptedInput::PressKey(Engine::EKey::Escape);
    Frames(1);
    Engine::ScriptedInput::ReleaseKey(Engine::EKey::Escape);
    RealSeconds(0.5f);
    EXPECT_FALSE(Open());
    EXPECT_EQ(taken, 0);
    // Waits a full selection time after the closing, long enough for a leftover countdown to
    // expire and raise the counter.
    RealSeconds(Tarvolin::Global::GeneralParameters().CardSelectionTime());
    EXPECT_EQ(taken, 0) << "no timer is left to take one";
}

TEST_F(CardsScreenTest, AnEmptyOfferClosesTheScreenAtOnce) {
    Open({});
    EXPECT_FALSE(Open());
}

TEST_F(CardsScreenTest, ReleasingTheGhostsInsideThePlacementAreaTakesTheSpawnCard) {
    // The area is centred on its position, so it spans x from -5.8 to -1.8 and y from -4 to -2.
    MakeSpawnBox({-3.8f, -3}, {4, 2});
    Open({MakeCard("UnitSpawn", Footman, 3), MakeCard("UnitDoubler", Footman, 1)});
    BeginDrag(CardAt(0));
    ASSERT_EQ(CardAt(0).DraggedUnits().size(), 3u);
    EXPECT_FALSE(CardAt(1).CanvasGroup()->Interactable()) << "the hand steps aside";
    DragGhostsTo(CardAt(0), {-3.8f, -3});
    // Each ghost is checked, since centring the group on the area does not by itself put the outer
    // ones inside.
    for (const auto& ghost : CardAt(0).DraggedUnits()) {
        Engine::Vector3 p = ghost->GetTransform().Position();
        EXPECT_TRUE(ghost->IsAvailableToSpawn()) << p.x << ", " << p.y;
    }

    Engine::ScriptedInput::Release();
    Frames(1);
    EXPECT_EQ(taken, 1);
    EXPECT_FALSE(CardAt(0).HasDraggedUnits());
    RealSeconds(0.5f);
    EXPECT_FALSE(Open());
}

TEST_F(CardsScreenTest, ReleasingAGhostOutsideTheAreaBringsTheHandBackAndTakesNothing) {
    MakeSpawnBox({-3.8f, -3}, {4, 2});
    Open({MakeCard("UnitSpawn", Footman, 3), MakeCard("UnitDoubler", Footman, 1)});
    BeginDrag(CardAt(0));
    DragGhostsTo(CardAt(0), {3, 2});  // far from the area, never inside it

    Engine::ScriptedInput::Release();
    Frames(1);
    EXPECT_EQ(taken, 0);
    EXPECT_FALSE(CardAt(0).HasDraggedUnits());
    // Gives the hand time to fade back in, so that full opacity can be expected below.
    RealSeconds(0.3f);
    EXPECT_TRUE(Open());
    for (const auto& card : screen->Cards()) {
        EXPECT_TRUE(card->CanvasGroup()->Interactable());
        EXPECT_FLOAT_EQ(card->CanvasGroup()->Opacity(), 1);
    }
}

TEST_F(CardsScreenTest, ADraggedSpawnCardCountsAmongThePlayersTakenCardsOnlyWhenPlaced) {
    using Tarvolin::Flow::RoundController;
    using Tarvolin::Gameplay::EUnitTeam;
    MakeSpawnBox({-3.8f, -3}, {4, 2});
    Open({MakeCard("UnitSpawn", Footman, 3), MakeCard("UnitDoubler", Footman, 1)});
    // The list belongs to the round controller, not to this screen, so the test compares against
    // its starting size instead of assuming it is empty.
    size_t before = RoundController::TakenCards(EUnitTeam::Player).size();
    BeginDrag(CardAt(0));
    DragGhostsTo(CardAt(0), {3, 2});  // outside: nothing is placed, so nothing is taken
    Engine::ScriptedInput::Release();
    Frames(1);
    EXPECT_EQ(RoundController::TakenCards(EUnitTeam::Player).size(), before);

    // The hand has to be back before the same card can be dragged a second time.
    RealSeconds(0.3f);
    BeginDrag(CardAt(0));
    DragGhostsTo(CardAt(0), {-3.8f, -3});
    Engine::ScriptedInput::Release();
    Frames(1);
    // This local hides the fixture's counter of the same name for the rest of the test.
    const std::vector<int>& taken = RoundController::TakenCards(EUnitTeam::Player);
    ASSERT_EQ(taken.size(), before + 1);
    EXPECT_EQ(taken.back(), held[0]->ID());
}

TEST_F(CardsScreenTest, AReleaseOnTheFrameTheTimerRunsOutMakesOneChoice) {
    MakeSpawnBox({-3.8f, -3}, {4, 2});
    Open({MakeCard("UnitSpawn", Footman, 3), MakeCard("UnitDoubler", Footman, 1)});
    BeginDrag(CardAt(0));
    DragGhostsTo(CardAt(0), {-3.8f, -3});
    RunTimerToItsEnd();

    // No frame runs between the time reaching zero and this release, so the next frame has both
    // the expired timer and the drop to deal with, and they must add up to one choice.
    Engine::ScriptedInput::Release();
    Frames(1);
    RealSeconds(1.5f);
    EXPECT_EQ(taken, 1);
    EXPECT_FALSE(Open());
}

TEST_F(CardsScreenTest, TheTimerRunningOutDuringADragTakesACardAndTheGhostsVanish) {
    MakeSpawnBox({-3.8f, -3}, {4, 2});
    Open({MakeCard("UnitSpawn", Footman, 3)});
    BeginDrag(CardAt(0));
    DragGhostsTo(CardAt(0), {-3.8f, -3});
    RunTimerToItsEnd();
    // The pointer is still down over a valid spot here, so the choice counted next comes from the
    // timer and not from a drop.
    Frames(1);
    EXPECT_EQ(taken, 1);
    EXPECT_FALSE(CardAt(0).HasDraggedUnits());

    Engine::ScriptedInput::Release();
    Frames(1);
    EXPECT_EQ(taken, 1) << "the release comes too late";
}
