/*
 * Runs the game's scene flow from start-up through later loads and checks which scenes come and
 * go, which windows remain and what happens to the time scale. The fixture listens to the engine's
 * scene events and notes paths and the time scale in its own fields, which the tests read after
 * letting real time run. StartGame brings a test to the open lobby and then empties both lists, so
 * the test sees just the events it causes itself. A load is spread over several frames, so its
 * outcome is checked after a wait, while immediate effects are checked right after the call.
 */
#include <gtest/gtest.h>

#include <ostream>

#include <string>
#include <vector>

#include "engine/assets/SceneRef.h"
#include "engine/core/Scenes.h"
#include "engine/platform/MemoryPreferenceStore.h"
#include "engine/platform/PreferenceStore.h"
#include "engine/ui/Text.h"
#include "engine/time/Time.h"
#include "game/core/EventBus.h"
#include "game/progress/PlayerProgress.h"
#include "game/flow/GameController.h"
#include "game/ui/HintScreen.h"
#include "game/ui/LoadingScreen.h"
#include "game/ui/lobby/LobbyScreen.h"
#include "game/flow/SceneLoader.h"
#include "tests/game/core/TestAssets.h"
#include "tests/game/ui/UiTest.h"
#include "tests/support/CaseName.h"

using Tarvolin::Flow::GameController;
using Tarvolin::Scenes::SceneLoader;
using Tarvolin::UI::HintScreen;
using Tarvolin::UI::LoadingScreen;
using Tarvolin::UI::LobbyScreen;
using Tarvolin::UI::UIController;

namespace {

constexpr float LoadSeconds = 1.5f;  // real time; a load takes the two fades and a few frames

class SceneFlowTest : public Tarvolin::Testing::UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        loadedSubscription = Engine::Scenes::Loaded().Add([this](Engine::Scene& scene) {
            loaded.push_back(scene.Path());
            // The scale is sampled inside the event, because by the end of a test's wait the load
            // has already set it back.
            timeScaleWhenLoaded = Engine::Time::TimeScale();
        });
        unloadingSubscription =
            Engine::Scenes::Unloading().Add([this](Engine::Scene& scene) { unloaded.push_back(scene.Path()); });
    }

    /// The first scene with its start-up and first load done for a player past the first-match tutorial: the lobby
    /// is open.
    void StartGame() {
        // The mark has to be set before the scene loads, since the start-up decides by it whether
        // the lobby opens.
        MarkMatchTutorialComplete();
        LoadFirstScene();
        RealSeconds(LoadSeconds);
        // Drops the start-up's own "Scenes/Gameplay" entry, so that one later load leaves one
        // entry and not two. The sampled time scale is not reset here.
        loaded.clear();
        unloaded.clear();
    }

    static UIController& Ui() { return *UIController::Instance(); }

    std::vector<std::string> loaded;
    std::vector<std::string> unloaded;
    // Starts at -1 so that a load event that never came cannot pass for the 0 of a paused load.
    float timeScaleWhenLoaded = -1;

private:
    Engine::Subscription loadedSubscription;
    Engine::Subscription unloadingSubscription;
};

struct TimeScaleCase {
    const char* name;
    float before;
    float after;
};
// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of the
// struct; otherwise a failing case would be printed as raw bytes.
void PrintTo(const TimeScaleCase& c, std::ostream* out) { *out << c.before << " -> " << c.after; }

class LoadingAtTimeScale : public SceneFlowTest, public ::testing::WithParamInterface<TimeScaleCase> {};

}  // namespace

TEST_F(SceneFlowTest, TheFirstLoadUnloadsNothingAndTheGameplaySceneBecomesLoadIndexOne) {
    LoadFirstScene();
    RealSeconds(LoadSeconds);
    EXPECT_TRUE(unloaded.empty());
    // An assertion that ends the test, because the next line dereferences At(1). The two scenes
    // are the first one and the gameplay scene loaded on top of it.
    ASSERT_EQ(Engine::Scenes::Count(), 2u);
    EXPECT_EQ(Engine::Scenes::At(1)->Path(), "Scenes/Gameplay");
    EXPECT_EQ(&Engine::Scenes::Current(), Engine::Scenes::At(1));
    EXPECT_EQ(loaded, std::vector<std::string>{"Scenes/Gameplay"});
    EXPECT_FALSE(LoggedProblems());
}

// The visible texts of the lobby that contain `part`.
int LobbyTextsWith(const LobbyScreen& lobby, const std::string& part) {
    // Counts text components, not occurrences: a text that contains the part twice still adds 1.
    int count = 0;
    for (auto* text : lobby.GetEntity().FindAllBelow<Engine::Text>())
        if (text->GetText().find(part) != std::string::npos) ++count;
    return count;
}

TEST_F(SceneFlowTest, TheLobbyIsShownWhenNoLevelIsInProgressAndNoLoadingWindowIsLeft) {
    int lobbyEntered = 0;
    // Subscribed before StartGame, because the event to be counted is raised during the start-up.
    Engine::Subscription counting = Tarvolin::EventBus::OnEnterLobbyScene.Add([&] { ++lobbyEntered; });
    StartGame();
    ASSERT_NE(Ui().GetScreen<LobbyScreen>(), nullptr);
    EXPECT_EQ(LobbyTextsWith(*Ui().GetScreen<LobbyScreen>(), "not being saved"), 0) << "no notice while saving works";
    EXPECT_EQ(Ui().GetScreen<LoadingScreen>(), nullptr);
    // Passing true makes the search include switched-off objects, which is what tells a destroyed
    // window from a hidden one.
    EXPECT_EQ(Ui().GetEntity().FindAllBelow<LoadingScreen>(true).size(), 0u) << "destroyed, not hidden";
    EXPECT_EQ(lobbyEntered, 1);
    EXPECT_FLOAT_EQ(Engine::Time::TimeScale(), 1);
    EXPECT_TRUE(HasLog(Engine::ELogLevel::Info, {"Loading gameplay scene..."}));
}

// A store whose saved progress is there but cannot be read, as a failing disk would have it.
class UnreadableProgressStore : public Engine::MemoryPreferenceStore {
protected:
    // Fails for the progress key alone. Other keys still go to the in-memory store, so the rest of
    // the game reads its preferences as usual.
    Reading ReadValue(const std::string& key, size_t maxBytes) override {
        if (key != Tarvolin::Progress::PlayerProgress::PrefsKey) return MemoryPreferenceStore::ReadValue(key, maxBytes);
        return {.status = Reading::EStatus::Unreadable, .problem = "cannot read it: Input/output error"};
    }
};

TEST_F(SceneFlowTest, TheLobbyTellsThePlayerWhyProgressIsNotSaved) {
    using Tarvolin::Progress::PlayerProgress;
    // The store is swapped in before StartGame so that the start-up already meets the unreadable
    // progress.
    Engine::PreferenceStore::Use(std::make_unique<UnreadableProgressStore>());
    // No mark can be read from that store: the tutorial is switched off instead, so the lobby opens at once.
    Tarvolin::Testing::PatchedAssets noTutorial("Parameters/GeneralParameters.json", {{"disableTutorials", true}});
    StartGame();
    ASSERT_TRUE(PlayerProgress::IsSavingDisabled());
    ASSERT_NE(Ui().GetScreen<LobbyScreen>(), nullptr);
    // The expected text is built from the recorded reason, so a notice with no reason or another
    // one does not count.
    EXPECT_EQ(LobbyTextsWith(*Ui().GetScreen<LobbyScreen>(), "not being saved: " + PlayerProgress::SavingDisabledReason()),
              1);
}

TEST_F(SceneFlowTest, ALaterLoadUnloadsTheGameplaySceneFirstAndShowsTheLobbyAgain) {
    StartGame();
    // Kept only to compare addresses. The load unloads this scene, so the pointer must not be
    // dereferenced afterwards.
    Engine::Scene* before = Engine::Scenes::At(1);
    GameController::Instance()->LoadGameplayAndStart();
    RealSeconds(LoadSeconds);
    EXPECT_EQ(unloaded, std::vector<std::string>{"Scenes/Gameplay"});
    EXPECT_EQ(loaded, std::vector<std::string>{"Scenes/Gameplay"});
    ASSERT_EQ(Engine::Scenes::Count(), 2u);
    EXPECT_NE(Engine::Scenes::At(1), before);
    EXPECT_NE(Ui().GetScreen<LobbyScreen>(), nullptr);
    EXPECT_EQ(Ui().GetEntity().FindAllBelow<LobbyScreen>(true).size(), 1u);
}

TEST_P(LoadingAtTimeScale, TheGameIsPausedDuringTheLoadAndResumesAtTheLargerOfTheOldScaleAndOne) {
    StartGame();
    // Set after StartGame, whose own load would otherwise change it: a 0.5 set earlier would
    // already have become 1.
    Engine::Time::SetTimeScale(GetParam().before);
    GameController::Instance()->LoadGameplayAndStart();
    // The wait has to be in real time, because the load holds the time scale at 0 and scaled time
    // would not advance.
    RealSeconds(LoadSeconds);
    // Shows that the sampled scale comes from this load and is not left over from the start-up.
    ASSERT_EQ(loaded.size(), 1u);
    EXPECT_FLOAT_EQ(timeScaleWhenLoaded, 0) << "paused while the scene loads";
    EXPECT_FLOAT_EQ(Engine::Time::TimeScale(), GetParam().after);
}

// The expected value is the larger of the old scale and 1: 3 stays 3, while 0.5 and 0 both become
// 1. A game that was paused before the load therefore comes back running.
INSTANTIATE_TEST_SUITE_P(Scales, LoadingAtTimeScale,
                         ::testing::Values(TimeScaleCase{"FastForward", 3, 3}, TimeScaleCase{"SlowMotion", 0.5f, 1},
                                           TimeScaleCase{"NormalSpeed", 1, 1}, TimeScaleCase{"Paused", 0, 1}),
                         Tarvolin::Testing::ByName{});

TEST_F(SceneFlowTest, AStartOfLoadRemovesEveryOpenWindowAtOnceWithItsEvents) {
    StartGame();
    auto* hint = Ui().ShowPopup<HintScreen>();
    RealSeconds(0.25f);
    LobbyScreen* lobby = Ui().GetScreen<LobbyScreen>();
    ASSERT_NE(lobby, nullptr);
    int onHide = 0, hided = 0;
    std::vector<Engine::Subscription> counting;
    // The casts give the list one element type; without them the two different pointer types could
    // not form an initializer list.
    for (Tarvolin::UI::UIScreenBase* window : {static_cast<Tarvolin::UI::UIScreenBase*>(lobby),
                                               static_cast<Tarvolin::UI::UIScreenBase*>(hint)}) {
        counting.push_back(window->OnHide.Add([&] { ++onHide; }));
        counting.push_back(window->Hided.Add([&] { ++hided; }));
    }
    SceneLoader::LoadScene(Engine::SceneRef("Scenes/Gameplay"), nullptr, nullptr);
    // No frame has run since the call, so the windows must have closed inside LoadScene itself.
    // Each counter sums over both windows, hence 2.
    EXPECT_EQ(onHide, 2);
    EXPECT_EQ(hided, 2);
    EXPECT_EQ(Ui().GetScreen<LobbyScreen>(), nullptr);
    EXPECT_EQ(Ui().GetScreen<HintScreen>(), nullptr);
    EXPECT_NE(Ui().GetScreen<LoadingScreen>(), nullptr) << "only the loading window is up";
    RealSeconds(LoadSeconds);
    // With both callbacks null nobody opens a window after the load, unlike LoadGameplayAndStart,
    // which brings the lobby back.
    EXPECT_EQ(Ui().GetEntity().FindAllBelow<Tarvolin::UI::UIScreenBase>(true).size(), 0u)
        << "a bare load shows nothing afterwards";
}

TEST_F(SceneFlowTest, ALoadRaisesOnSceneChangeOnceAndCallsBackInOrder) {
    StartGame();
    std::vector<std::string> order;
    // The event and both callbacks write to the same list, so their order relative to each other
    // can be compared.
    Engine::Subscription recording = Tarvolin::EventBus::OnSceneChange.Add([&] { order.push_back("scene change"); });
    SceneLoader::LoadScene(
        Engine::SceneRef("Scenes/Gameplay"),
        [&] {
            order.push_back("loaded");
            EXPECT_NE(Ui().GetScreen<LoadingScreen>(), nullptr) << "behind the loading window";
        },
        [&] {
            order.push_back("hidden");
            EXPECT_EQ(Ui().GetScreen<LoadingScreen>(), nullptr);
        });
    EXPECT_TRUE(order.empty()) << "the load begins once the loading window is shown";
    RealSeconds(LoadSeconds);
    EXPECT_EQ(order, (std::vector<std::string>{"scene change", "loaded", "hidden"}));
}

TEST_F(SceneFlowTest, ASceneThatCannotBeReadIsLoggedAndTheGameGoesOnUnpaused) {
    StartGame();
    bool hidden = false;
    // The last callback must run for a failed load too, because a caller learns from it that the
    // loading window is gone.
    SceneLoader::LoadScene(Engine::SceneRef("Scenes/NoSuchScene"), nullptr, [&] { hidden = true; });
    RealSeconds(LoadSeconds);
    EXPECT_TRUE(hidden);
    EXPECT_TRUE(HasLog(Engine::ELogLevel::Error, {"NoSuchScene"}));
    EXPECT_FLOAT_EQ(Engine::Time::TimeScale(), 1);
    EXPECT_EQ(Engine::Scenes::Count(), 1u) << "the old content scene was unloaded";
    EXPECT_EQ(Ui().GetScreen<LoadingScreen>(), nullptr);
}
