/*
 * Plays the first match's guided opening through the scripted pointer input and checks when it
 * starts, what it lets the player touch and when it is marked complete. The shared fixture runs
 * frames until a condition holds, reads the offered choices from the screen and performs them as
 * taps or drags. A derived fixture restarts the engine with screenshots on and follows the hints
 * from the building choice to the first fight. Further tests leave the match before or after that
 * fight begins, and a last group feeds hand-written offers to the tutorial parameters, with no
 * match played.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "engine/Boot.h"
#include "engine/core/Entity.h"
#include "engine/input/scripted/ScriptedInput.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/ui/UiGroup.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiRect.h"
#include "game/autoplay/GesturePlayer.h"
#include "game/autoplay/ScreenReader.h"
#include "game/combat/Building.h"
#include "game/core/Configs/CardConfig.h"
#include "game/core/Configs/CardsBank.h"
#include "game/core/EventBus.h"
#include "game/core/Global.h"
#include "game/flow/GameController.h"
#include "game/match/FirstMatchTutorial.h"
#include "game/match/Level.h"
#include "game/match/LevelController.h"
#include "game/match/TutorialParameters.h"
#include "game/progress/PlayerProgress.h"
#include "game/ui/HintScreen.h"
#include "game/ui/battle/BuildingSelectionScreen.h"
#include "game/ui/battle/BuildingVariantUI.h"
#include "game/ui/battle/Card.h"
#include "game/ui/battle/CardsScreen.h"
#include "game/ui/lobby/LobbyScreen.h"
#include "tests/engine/platform/TemporaryFolder.h"
#include "tests/game/core/TestAssets.h"
#include "tests/game/ui/UiTest.h"

using GameAssets::Scripts::Common::TutorialParameters;
using Tarvolin::Autoplay::Choice;
using Tarvolin::Autoplay::ScreenReader;
using Tarvolin::Flow::LevelController;
using Tarvolin::Gameplay::Cards::Card;
using Tarvolin::Gameplay::Cards::CardsScreen;
using Tarvolin::Meta::Cards::ECardType;
using Tarvolin::UI::BuildingSelectionScreen;
using Tarvolin::UI::HintScreen;
using Tarvolin::UI::LobbyScreen;
using Tarvolin::UI::UIController;

namespace {

class FirstMatchTutorialTest : public Tarvolin::Testing::UiTest {
protected:
    /// Runs frames until `done` holds, at most `seconds` of real time; whether it came to hold.
    bool RunUntil(const std::function<bool()>& done, float seconds) {
        // The condition is tested before each frame and once more after the loop, so one that
        // comes true on the last frame still counts. It can be called again after it has held, so
        // a condition with side effects must bear a repeat call.
        for (int frame = 0; frame < int(seconds / Frame) && !done(); ++frame) Frames(1);
        return done();
    }
    static UIController& Ui() { return *UIController::Instance(); }
    static HintScreen* Hint() { return Ui().GetScreen<HintScreen>(); }
    // Reads the live progress object, and a missing one counts as not marked. Whether the mark has
    // reached the preference store is a separate question, which the whole-tutorial test answers
    // after a flush.
    static bool MarkSaved() {
        auto* progress = Tarvolin::Global::PlayerProgress();
        return progress && progress->IsMatchTutorialComplete();
    }
    /// Plays `choice` as a finger would, through the scripted input; a drag lands on its landing box's corner.
    void Perform(const Choice& choice) {
        Tarvolin::Autoplay::GesturePlayer gesture;
        if (choice.gesture == Tarvolin::Autoplay::EGesture::Drag) {
            // A drag choice must carry a landing, which is dereferenced here. The assertion
            // returns from this helper alone, so the calling test carries on after a failure.
            auto path = ScreenReader::PlacementDrag(choice.at, {choice.landing->x, choice.landing->y});
            ASSERT_TRUE(path);
            gesture.Drag(choice.at, path->via, path->to, 6);
        } else {
            gesture.Tap(choice.at);
        }
        // One frame runs after each step, so the game sees the gesture's positions one by one and
        // not just the last of them.
        while (gesture.IsBusy()) {
            gesture.Step();
            Frames(1);
        }
        // Two more frames pass after the gesture ends, because callers look at the hint and the
        // screens straight away.
        Frames(2);
    }
    /// The one thing the screen lets the player take while a hint shows.
    Choice OnlyChoice() {
        Tarvolin::Autoplay::Screen screen = ScreenReader::Read();
        EXPECT_EQ(screen.choices.size(), 1u) << "only the highlighted card answers";
        // An ASSERT cannot be used in a function that returns a value, so an empty screen is
        // recorded as a failure and a default choice is returned, which avoids calling front() on
        // an empty list.
        return screen.choices.empty() ? Choice{} : screen.choices.front();
    }
    /// Every other card of the hand has stopped answering the pointer.
    static bool OthersSwitchedOff(const CardsScreen& hand, const Card& highlighted) {
        // Empty slots are skipped and the highlighted card is not examined. That it still answers
        // is shown by OnlyChoice, which finds exactly one choice.
        for (const auto& card : hand.Cards())
            if (card && card.Get() != &highlighted && card->CanvasGroup()->Interactable()) return false;
        return true;
    }
};

/// The gameplay scene loads, and then either the tutorial match starts or the lobby opens.
struct TutorialStartCase {
    // Also becomes the suffix of the generated test name, so it must be unique and hold only
    // letters, digits and underscores.
    const char* name;
    bool tutorialsDisabled;
    bool tutorialMarked;
    bool matchExpected;
};
// GoogleTest finds this by argument-dependent lookup and prints the case name in a failure in
// place of the struct's raw bytes.
void PrintTo(const TutorialStartCase& c, std::ostream* out) { *out << c.name; }

class FirstStart : public FirstMatchTutorialTest, public ::testing::WithParamInterface<TutorialStartCase> {};

}  // namespace

TEST_P(FirstStart, GoesIntoTheTutorialMatchOnlyWhileItIsDueAndSwitchedOn) {
    const TutorialStartCase& c = GetParam();
    // The switch and the mark are both in place before the first scene loads, because the choice
    // between match and lobby follows from that load.
    Tarvolin::Testing::PatchedAssets parameters("Parameters/GeneralParameters.json",
                                               {{"disableTutorials", c.tutorialsDisabled}});
    if (c.tutorialMarked) MarkMatchTutorialComplete();
    LoadFirstScene();
    // A fixed wait is used and not RunUntil, since half of the checks are about a screen that must
    // be absent, and absence cannot be waited for.
    RealSeconds(2);
    // All four checks turn on the same flag: with a match expected there is no lobby, a level is
    // in progress, the building choice is open and the tutorial component sits on the level
    // controller's entity. Without one, each is the other way round.
    EXPECT_EQ(Ui().GetScreen<LobbyScreen>() == nullptr, c.matchExpected);
    EXPECT_EQ(LevelController::IsLevelInProgress(), c.matchExpected);
    EXPECT_EQ(Ui().GetScreen<BuildingSelectionScreen>() != nullptr, c.matchExpected);
    EXPECT_EQ(LevelController::Instance()->GetEntity().Find<Tarvolin::Gameplay::FirstMatchTutorial>() != nullptr,
              c.matchExpected);
}

// Either condition alone is enough to bring up the lobby: the second case changes just the switch
// and the third just the mark.
INSTANTIATE_TEST_SUITE_P(
    Cases, FirstStart,
    ::testing::Values(TutorialStartCase{"ANewPlayerWithTutorialsOnPlaysTheTutorialMatch", false, false, true},
                      TutorialStartCase{"TutorialsSwitchedOffShowTheLobby", true, false, false},
                      TutorialStartCase{"APlayerPastTheTutorialSeesTheLobby", false, true, false}),
    [](const auto& info) { return std::string(info.param.name); });

namespace {

/// The whole tutorial drawn offscreen at 540 × 960, so each hint can be looked at.
class WholeTutorialTest : public FirstMatchTutorialTest {
protected:
    // The base set-up runs first, then the engine is shut down and booted again with this
    // fixture's own options. The fixed seed keeps random draws the same from run to run. Component
    // types are registered after the new boot and before a test loads a scene.
    void SetUp() override {
        FirstMatchTutorialTest::SetUp();
        Engine::Shutdown();
        Engine::BootOptions options;
        options.assetsRoot = TARVOLIN_SOURCE_ASSETS;
        options.language = "en";
        options.seed = 3;
        options.screenshot = true;
        // A fatal failure during set-up makes GoogleTest skip the test body, so no test runs on an
        // engine that did not boot.
        ASSERT_TRUE(Engine::Boot(options));
        Tarvolin::GameComponentTypes::Register();
    }
    // The picture goes to the temporary folder and must merely exist and hold some bytes; its
    // contents are not compared.
    void Shoot(const char* name) {
        std::filesystem::path shot = folder.Path() / name;
        EXPECT_TRUE(Engine::Renderer::SaveScreenshotPng(shot));
        EXPECT_GT(std::filesystem::file_size(shot), 0u);
    }

    /// The hand of the open card screen once its hint is up.
    CardsScreen* NextHand() {
        // Both conditions are needed, since callers go on to dereference the hint as well as the
        // hand. The result can still be null after a timeout, so callers assert it.
        EXPECT_TRUE(RunUntil([] { return Ui().GetScreen<CardsScreen>() && Hint(); }, 20)) << "a hint over the hand";
        return Ui().GetScreen<CardsScreen>();
    }
    static Card* FirstOfType(const CardsScreen& hand, ECardType type) {
        for (const auto& card : hand.Cards())
            if (card && card->Config()->CardType() == type) return card.Get();
        return nullptr;
    }
    // Keeps the order of the hand, so comparing two such lists checks order and duplicates as well
    // as membership.
    static std::vector<int> Ids(const CardsScreen& hand) {
        std::vector<int> ids;
        for (const auto& card : hand.Cards()) ids.push_back(card->Config()->ID());
        return ids;
    }
    static std::vector<int> Ids(const std::vector<Tarvolin::Meta::Cards::CardID>& authored) {
        std::vector<int> ids;
        for (const auto& id : authored) ids.push_back(id.ID());
        return ids;
    }
    /// A placement step: the scripted hand, the slide hint, the timer and the other cards off; a drag let go
    /// outside the area brings the hint back, one let go inside it places the units.
    void CheckPlacement(int index, const char* hintKey, const char* picture) {
        // This helper runs twice in one test, and the trace tells which of the two steps a failure
        // belongs to.
        SCOPED_TRACE(hintKey);
        CardsScreen* hand = NextHand();
        ASSERT_NE(hand, nullptr);
        // The index is zero-based into the authored offers, and the hand must show the same cards
        // in the same order.
        EXPECT_EQ(Ids(*hand), Ids(TutorialParameters::Instance()->CardsOptions()[index].PlayerCards()));
        Card* card = FirstOfType(*hand, ECardType::UnitSpawn);
        ASSERT_NE(card, nullptr);
        EXPECT_TRUE(card->IgnoreManualSelection);
        EXPECT_TRUE(OthersSwitchedOff(*hand, *card));
        // The expected text is looked up from the same key in the current language, so rewording a
        // translation does not break the check.
        EXPECT_EQ(Hint()->GetTransform().FindChild("TextRoot/Text")->GetEntity().Find<Engine::Text>()->GetText(),
                  Tarvolin::LocalizationID(hintKey).ToString());
        // The slide end is optional, and an arrow hint may have none, so it is asserted before the
        // lines below dereference it.
        ASSERT_TRUE(Hint()->SlideEndViewport());
        const Tarvolin::Gameplay::Buildings::Building* building =
            Tarvolin::Gameplay::Level::Instance()->GetBuilding(Tarvolin::Gameplay::EUnitTeam::Player);
        // The building's position in the world is projected through the main camera, because the
        // hint keeps its slide end in viewport coordinates. A small tolerance allows for rounding.
        Engine::Vector3 expected = Engine::Camera::Main()->WorldToViewportPoint(building->GetAveragePosition());
        EXPECT_NEAR(Hint()->SlideEndViewport()->x, expected.x, 1e-3f) << "the hand slides to the building";
        EXPECT_NEAR(Hint()->SlideEndViewport()->y, expected.y, 1e-3f);
        Frames(1);
        // The remaining time is read, 1.2 seconds pass, and the value must be unchanged: a running
        // timer would have dropped by about that much.
        float timeLeft = hand->TimeLeft();
        Seconds(1.2f);
        EXPECT_FLOAT_EQ(hand->TimeLeft(), timeLeft) << "the timer is off";
        Shoot(picture);

        // Let go far above the area: nothing is placed and the hint comes back.
        Engine::Vector2 cardAt = Engine::UiRect::Of(card->GetEntity())->ScreenBounds().Center();
        // The pointer is still held down when this returns, which lets the next line check the
        // hint in the middle of the drag. On the 540 by 960 screen the end point is centred across
        // the width and 30 short of the limit in y.
        PressAndMove(cardAt, {270, 930}, 8);
        EXPECT_EQ(Hint(), nullptr) << "the hint goes while the units are dragged";
        Engine::ScriptedInput::Release();
        Frames(3);
        ASSERT_NE(Hint(), nullptr) << "a drag let go outside the area brings the hint back";
        EXPECT_TRUE(Hint()->SlideEndViewport());
        // Compares addresses, so a new card screen opened in place of this one would fail too.
        ASSERT_EQ(Ui().GetScreen<CardsScreen>(), hand) << "the choice is still open";

        // The screen is read again here, after the failed drag, so the gesture starts from where
        // the card is now.
        Perform(OnlyChoice());
        // The old pointer is compared and not dereferenced, as the screen may be gone by then.
        // Both no screen and a newer one count as placed.
        EXPECT_TRUE(RunUntil([hand] { return Ui().GetScreen<CardsScreen>() != hand; }, 2)) << "placed";
        EXPECT_EQ(Hint(), nullptr);
    }

    Engine::Testing::TemporaryFolder folder;
};

}  // namespace

TEST_F(WholeTutorialTest, ANewPlayerIsWalkedThroughTheFirstRoundAndTheMarkIsSavedWhenTheFightStarts) {
    int fightsStarted = 0;
    bool markedAtFightStart = true;
    // Subscribed before the first scene loads, so that no start is missed. It is declared after
    // the two locals it captures by reference and is therefore destroyed before them.
    Engine::Subscription fight = Tarvolin::EventBus::GameStarted.Add([&] {
        ++fightsStarted;
        markedAtFightStart = MarkSaved();
    });
    LoadFirstScene();

    // The building choice: the arrow on the first card; only that card answers and the timer is off.
    ASSERT_TRUE(RunUntil([] { return Ui().GetScreen<BuildingSelectionScreen>() && Hint(); }, 10));
    EXPECT_EQ(Ui().GetScreen<LobbyScreen>(), nullptr);
    BuildingSelectionScreen* buildings = Ui().GetScreen<BuildingSelectionScreen>();
    ASSERT_FALSE(buildings->Cards().empty());
    // The arrow must point at that very card's entity, which is checked by address, and the next
    // line ties the card to the first authored building option.
    EXPECT_EQ(Hint()->Target(), &buildings->Cards().front()->GetEntity());
    EXPECT_EQ(buildings->Cards().front()->Config()->ID(), TutorialParameters::Instance()->PlayerBuildingOptions()[0].ID());
    Frames(1);
    float timeLeft = buildings->TimeLeft();
    Seconds(1);
    EXPECT_FLOAT_EQ(buildings->TimeLeft(), timeLeft) << "the timer is off";
    Shoot("building_choice.png");
    Perform(OnlyChoice());
    EXPECT_EQ(Hint(), nullptr) << "the hint goes with the choice";

    // The steps depend on each other: each placement closes its hand and lets the next offer open,
    // so the indices must follow the match's order. The third choice is the upgrade below.
    CheckPlacement(0, "tutorial_placement_hint", "first_drag.png");
    CheckPlacement(1, "tutorial_placement_hint_1", "second_drag.png");

    // The upgrade: the arrow on the first unit-upgrade card, the only one that answers.
    CardsScreen* hand = NextHand();
    ASSERT_NE(hand, nullptr);
    Card* upgrade = FirstOfType(*hand, ECardType::UnitUpgrade);
    ASSERT_NE(upgrade, nullptr);
    EXPECT_EQ(Hint()->Target(), &upgrade->GetEntity());
    EXPECT_TRUE(OthersSwitchedOff(*hand, *upgrade));
    RealSeconds(0.5f);
    Shoot("upgrade.png");
    Perform(OnlyChoice());
    EXPECT_EQ(Hint(), nullptr);
    // All the guided choices are made by now, yet the mark must wait for the fight to start.
    EXPECT_FALSE(MarkSaved()) << "not before the fight";

    ASSERT_TRUE(RunUntil([&] { return fightsStarted > 0; }, 30));
    EXPECT_TRUE(markedAtFightStart || MarkSaved());
    EXPECT_TRUE(MarkSaved());
    // The live object is flushed before the stored text is searched. A missing document reads as
    // an empty string and fails the search, and the pattern expects no space after the colon.
    ASSERT_TRUE(Tarvolin::Global::PlayerProgress()->Flush());
    EXPECT_NE(Engine::PreferenceStore::Current()
                  .GetString(Tarvolin::Progress::PlayerProgress::PrefsKey)
                  .value_or("")
                  .find(R"("isMatchTutorialComplete":true)"),
              std::string::npos)
        << "the mark is on disk";
    // One more frame runs before the tutorial component is expected to be gone from the
    // controller's entity.
    Frames(1);
    EXPECT_EQ(LevelController::Instance()->GetEntity().Find<Tarvolin::Gameplay::FirstMatchTutorial>(), nullptr);
    // Steps can look right while a part reports a problem, so none of these sources may have
    // logged an error on the way.
    for (const char* source : {"FirstMatchTutorial", "TutorialParameters", "RoundController", "HintScreen"})
        EXPECT_FALSE(HasLog(Engine::ELogLevel::Error, {source})) << source;
}

// The match is left once its first fight has begun: the mark stays, and the next load shows the lobby.
TEST_F(FirstMatchTutorialTest, AMatchLeftAfterTheFirstFightBeganKeepsTheMarkAndGoesToTheLobby) {
    bool fightStarted = false;
    Engine::Subscription fight = Tarvolin::EventBus::GameStarted.Add([&] { fightStarted = true; });
    LoadFirstScene();
    // Nobody touches the hands; the scripted choices wait, so the player's cards are taken by the test.
    ASSERT_TRUE(RunUntil(
        [&] {
            // The condition itself plays the match: whenever a hint is up and exactly one choice
            // is open, it takes it. Perform runs frames of its own that RunUntil does not count,
            // so the 60 seconds bound the waiting and not the gestures.
            Tarvolin::Autoplay::Screen screen = ScreenReader::Read();
            if (screen.choices.size() == 1 && Hint()) Perform(screen.choices.front());
            return fightStarted;
        },
        60));
    EXPECT_TRUE(MarkSaved());
    Tarvolin::Global::GameController()->LeaveLevel();
    // The lobby opens some frames after the level is left, so it is waited for. The mark is
    // checked on both sides of the leave to show that leaving does not undo it.
    ASSERT_TRUE(RunUntil([] { return Ui().GetScreen<LobbyScreen>() != nullptr; }, 3));
    EXPECT_FALSE(LevelController::IsLevelInProgress());
    EXPECT_TRUE(MarkSaved());
}

TEST_F(FirstMatchTutorialTest, AMatchLeftBeforeTheFirstFightStartsTheTutorialAgain) {
    LoadFirstScene();
    ASSERT_TRUE(RunUntil([] { return Ui().GetScreen<BuildingSelectionScreen>() && Hint(); }, 10));
    Tarvolin::Global::GameController()->LeaveLevel();
    // RunUntil tests its condition before the first frame, so without this wait the building
    // screen that is being left could satisfy the last check at once. The pause also gives a lobby
    // time to appear if one were going to.
    RealSeconds(1.5f);
    EXPECT_FALSE(MarkSaved());
    EXPECT_EQ(Ui().GetScreen<LobbyScreen>(), nullptr);
    EXPECT_TRUE(RunUntil([] { return Ui().GetScreen<BuildingSelectionScreen>() && Hint(); }, 10));
}

namespace {

/// A scripted offer list as authored, and which choices keep their scripted offer.
struct TutorialOfferCase {
    const char* name;
    std::vector<ECardType> first, second, third;
    // How many of the three lists are written into the document, counted from the first.
    int offers;
    // One entry for each of the three card choices, in order.
    std::vector<bool> scripted;
    // Text that the message for a rejected choice must contain; not looked at when all three are
    // used.
    const char* problem;
};
void PrintTo(const TutorialOfferCase& c, std::ostream* out) { *out << c.name; }

class ScriptedOffers : public Tarvolin::Testing::GameCoreTest, public ::testing::WithParamInterface<TutorialOfferCase> {
protected:
    /// The first card of `type` in the bank, so no authored identifier is written here.
    static int CardOfType(ECardType type) {
        // Bank order decides which card is taken, and 0 stands for a type the bank does not hold.
        for (const auto& card : Tarvolin::Global::CardsBank().Items())
            if (card.CardType() == type) return card.ID();
        return 0;
    }
    // Builds one offer as JSON. If the first spawn card had the id 4, a list of one UnitSpawn
    // would give {"playerCards":[{"id":4}],"enemyCard":{"id":4}}. The enemy's card is a spawn card
    // in each offer, so the cases differ in the player's cards alone.
    static std::string Offer(const std::vector<ECardType>& types) {
        std::string cards;
        for (ECardType type : types) cards += (cards.empty() ? "" : ",") + ("{\"id\":" + std::to_string(CardOfType(type)) + "}");
        return R"({"playerCards":[)" + cards + R"(],"enemyCard":{"id":)" + std::to_string(CardOfType(ECardType::UnitSpawn)) + "}}";
    }
};

}  // namespace

TEST_P(ScriptedOffers, AnOfferWithoutTheCardItsHintNeedsIsNotUsed) {
    const TutorialOfferCase& c = GetParam();
    std::vector<std::string> offers{Offer(c.first), Offer(c.second), Offer(c.third)};
    std::string list;
    // With two offers the list is the first, a comma and the second, and choice index 2 then lies
    // past its end.
    for (int i = 0; i < c.offers; ++i) list += (i ? "," : "") + offers[size_t(i)];
    TutorialParameters parameters;
    Tarvolin::Testing::ReadInto(parameters, R"({"cardsSelectOptions":[)" + list + "]}");
    for (int index = 0; index < 3; ++index) {
        std::string problem;
        // The returned pointer and the message must agree: a usable offer leaves the message
        // empty, and a refused one gives null and a reason.
        EXPECT_EQ(parameters.ScriptedOffer(index, &problem) != nullptr, c.scripted[size_t(index)]) << index;
        EXPECT_EQ(problem.empty(), c.scripted[size_t(index)]) << index;
        if (!c.scripted[size_t(index)]) {
            EXPECT_NE(problem.find(c.problem), std::string::npos) << problem;
        }
    }
}

// The second offer of the first case shows that the spawn card need not come first. The refused
// cases show that one bad offer does not spoil the others, and that a construction upgrade does
// not stand in for a unit upgrade. Messages count from 1, so index 2 is "Selection 3".
INSTANTIATE_TEST_SUITE_P(
    Cases, ScriptedOffers,
    ::testing::Values(
        TutorialOfferCase{"SpawnCardsThenAnUpgradeAreAllUsed", {ECardType::UnitSpawn}, {ECardType::UnitDoubler, ECardType::UnitSpawn},
                  {ECardType::UnitUpgrade}, 3, {true, true, true}, ""},
        TutorialOfferCase{"AFirstOfferWithoutASpawnCard", {ECardType::UnitUpgrade}, {ECardType::UnitSpawn}, {ECardType::UnitUpgrade},
                  3, {false, true, true}, "Selection 1 offers no UnitSpawn"},
        TutorialOfferCase{"AThirdOfferWithoutAnUpgrade", {ECardType::UnitSpawn}, {ECardType::UnitSpawn},
                  {ECardType::UnitSpawn, ECardType::ConstructionUpgrade}, 3, {true, true, false},
                  "Selection 3 offers no UnitUpgrade"},
        TutorialOfferCase{"FewerOffersThanChoices", {ECardType::UnitSpawn}, {ECardType::UnitSpawn}, {ECardType::UnitUpgrade}, 2,
                  {true, true, false}, "no scripted offer for card choice 3"}),
    [](const auto& info) { return std::string(info.param.name); });
