/*
 * Runs the autoplay against a real card hand: first what ScreenReader makes of it, then a whole
 * ScriptedPlayer playing a card. The fixture opens the cards screen over a spawn box, and a policy
 * that picks by gesture decides which card is played. Every card's OnSelect raises one counter,
 * which ends the play loop and shows how many cards were taken. The hand has to finish fading in
 * before it can be read, so the opening helper waits for that.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/physics/BoxCollider.h"
#include "engine/time/Time.h"
#include "game/autoplay/AutoplayParameters.h"
#include "game/autoplay/IPolicy.h"
#include "game/autoplay/ScreenReader.h"
#include "game/autoplay/ScriptedPlayer.h"
#include "game/combat/EUnitTeam.h"
#include "game/match/RoundController.h"
#include "game/ui/battle/Card.h"
#include "game/ui/battle/CardsScreen.h"
#include "tests/game/ui/battle/BattleScreenTest.h"

using namespace Tarvolin::Autoplay;
using Tarvolin::Gameplay::Cards::CardsScreen;
using Tarvolin::Meta::Cards::CardConfig;
using Tarvolin::Meta::Cards::ECardType;

namespace {
constexpr int Footman = 1;  // a unit kind of UnitsBank with a capsule on its template

/// Takes the first choice made with the gesture it was built for.
class FirstOfGesture final : public IPolicy {
public:
    explicit FirstOfGesture(EGesture gesture) : gesture(gesture) {}
    // Scans in the order of the offer and returns the index of the first match. With no match it
    // falls back to 0, so the player still acts on the first choice.
    size_t Choose(const std::vector<Choice>& choices, const PlayerMemory&, PlayerRandom&) const override {
        for (size_t i = 0; i < choices.size(); ++i)
            if (choices[i].gesture == gesture) return i;
        return 0;
    }

private:
    EGesture gesture;
};

/// The card hand over a bare battlefield with the player's placement area left of the centre.
class PlayingTheHand : public Tarvolin::Testing::BattleScreenTest {
protected:
    void SetUp() override {
        BattleScreenTest::SetUp();
        // Round progress is static and outlives a test, so units spawned by an earlier one would
        // otherwise be counted here.
        Tarvolin::Flow::RoundController::ClearProgress();
        area = &MakeSpawnBox({-3.8f, -3}, {4, 2}).GetEntity();
    }
    void Open(const std::vector<std::shared_ptr<CardConfig>>& offer) {
        // The screen is given plain pointers, so the configs are kept alive here for as long as
        // the test runs.
        held = offer;
        auto* screen = ui->ShowScreen<CardsScreen>();
        ASSERT_NE(screen, nullptr);
        std::vector<const CardConfig*> configs;
        for (const auto& card : offer) configs.push_back(card.get());
        screen->FillCards(configs);
        // Subscribed after FillCards, because the cards listened to are those the screen holds
        // once it is filled.
        for (const auto& card : screen->Cards()) subscriptions.push_back(card->OnSelect.Add([this] { ++taken; }));
        // Waits out the fade-in, during which the reader offers nothing.
        RealSeconds(0.3f);
    }
    /// Lets the player look and act, a frame at a time, until a card is taken or `seconds` have passed.
    void Play(ScriptedPlayer& player, float seconds) {
        // The frame count is a limit that lets a player who never takes a card fail the test
        // instead of hanging it. The counter is looked at after each frame, so the loop stops on
        // the first card.
        for (int frame = 0; frame < int(seconds / FrameTime) && taken == 0; ++frame) {
            player.Step(Engine::Time::TimeSinceStart());
            Frames(1);
        }
    }
    AutoplayParameters parameters;  // the code's defaults
    Engine::Entity* area = nullptr;
    std::vector<std::shared_ptr<CardConfig>> held;
    std::vector<Engine::Subscription> subscriptions;
    int taken = 0;
};
}  // namespace

TEST_F(PlayingTheHand, OffersADragForTheSpawnCardAndTapsForTheOthers) {
    Open({MakeCard("UnitSpawn", Footman, 3), MakeCard("UnitDoubler", Footman, 1)});
    // The choices are expected in the order of the hand: the spawn card first, then the doubler.
    Tarvolin::Autoplay::Screen screen = ScreenReader::Read();
    EXPECT_EQ(screen.window, EWindow::Cards);
    ASSERT_EQ(screen.choices.size(), 2u) << Errors();
    const Choice& spawn = screen.choices[0];
    EXPECT_EQ(spawn.gesture, EGesture::Drag);
    ASSERT_TRUE(spawn.card);
    EXPECT_EQ(spawn.card->type, ECardType::UnitSpawn);
    EXPECT_EQ(spawn.card->unitsCount, 3);
    ASSERT_TRUE(spawn.landing);
    std::optional<Engine::Rect> placement = ScreenReader::PlacementArea();
    ASSERT_TRUE(placement);
    // Both are upright rectangles, so holding two opposite corners means holding all of the
    // landing.
    EXPECT_TRUE(placement->Contains(spawn.landing->Min()) && placement->Contains(spawn.landing->Max()))
        << "the whole row lands inside the area";
    EXPECT_EQ(screen.choices[1].gesture, EGesture::Tap);
    EXPECT_EQ(screen.choices[1].card->type, ECardType::UnitDoubler);
}

TEST_F(PlayingTheHand, ADraggedSpawnCardPutsItsUnitsInsideThePlacementArea) {
    // The spawn card comes second on purpose: a policy that just took the first choice would play
    // the doubler and spawn no row of three.
    Open({MakeCard("UnitDoubler", Footman, 1), MakeCard("UnitSpawn", Footman, 3)});
    ScriptedPlayer player(std::make_unique<FirstOfGesture>(EGesture::Drag), parameters, 1);
    Play(player, 5);
    ASSERT_EQ(taken, 1) << Errors();
    const auto& units = Tarvolin::Flow::RoundController::GetSpawnedUnits(Tarvolin::Gameplay::EUnitTeam::Player);
    ASSERT_EQ(units.size(), 3u) << "the spawn card's units, not the doubler";
    Engine::BoundingBox bounds = area->Find<Engine::BoxCollider>()->Bounds();
    for (const auto& unit : units) {
        // The limits are inclusive, so a unit placed exactly on the edge still passes.
        EXPECT_GE(unit.Position.x, bounds.min.x);
        EXPECT_LE(unit.Position.x, bounds.max.x);
        EXPECT_GE(unit.Position.y, bounds.min.y);
        EXPECT_LE(unit.Position.y, bounds.max.y);
    }
}

TEST_F(PlayingTheHand, NothingIsOfferedWhileTheHandIsFadingIn) {
    // Fills the screen by hand because Open would wait until the fade is over, and this test needs
    // the frame right after showing.
    held = {MakeCard("UnitDoubler", Footman, 1)};
    auto* screen = ui->ShowScreen<CardsScreen>();
    ASSERT_NE(screen, nullptr);
    screen->FillCards({held[0].get()});
    Frames(1);
    EXPECT_TRUE(ScreenReader::Read().choices.empty());
}
