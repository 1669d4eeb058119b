/*
 * Runs the start of the game, first with a lone `EnterPoint` and then with the real first scene.
 * The fixture swaps in a preference store held in memory, registers the component types the scene
 * needs and listens for `GameInitialized`. The tests then step frames and check the order:
 * progress is loaded on creation, the event is raised once afterwards, and `EnterPoint` disappears
 * while the routines holder stays.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/core/Entity.h"
#include "engine/core/Scenes.h"
#include "engine/core/World.h"
#include "engine/platform/MemoryPreferenceStore.h"
#include "engine/platform/PreferenceStore.h"
#include "engine/routines/Routines.h"
#include "engine/time/Time.h"
#include "game/debug/DebugMenuTypes.h"
#include "game/core/CoreComponentTypes.h"
#include "game/talents/TalentsComponentTypes.h"
#include "game/ui/UIComponentTypes.h"
#include "game/ui/iap/IAPComponentTypes.h"
#include "game/core/EventBus.h"
#include "game/core/Global.h"
#include "game/core/RoutinesHolder.h"
#include "game/core/Startup/EnterPoint.h"
#include "game/progress/PlayerProgress.h"
#include "game/fx/FxComponentTypes.h"
#include "tests/game/core/GameCoreTest.h"

using Tarvolin::EventBus;
using Tarvolin::Global;

namespace {

class StartupTest : public Tarvolin::Testing::GameCoreTest {
protected:
    void SetUp() override {
        GameCoreTest::SetUp();
        // Must be in place before an `EnterPoint` is created, because creating one loads the
        // player's progress. It also keeps test data out of the real preferences.
        Engine::PreferenceStore::Use(std::make_unique<Engine::MemoryPreferenceStore>());
        Tarvolin::CoreComponentTypes::Register();
        Tarvolin::UI::UIComponentTypes::Register();  // the first scene also holds the screen framework
        Tarvolin::UI::IAP::IAPComponentTypes::Register();  // and the store service
        Tarvolin::DebugUtilities::DebugMenuTypes::Register();  // and the debug tools, off without --dev
        Tarvolin::FxComponentTypes::Register();      // and the sound player
        Tarvolin::Talents::TalentsComponentTypes::Register();  // and the talent rules
        initializedSubscription = EventBus::GameInitialized.Add([this] {
            ++raised;
            // Recorded inside the listener, since a check made after the frames could not tell
            // whether progress was there at the moment of the event.
            documentLoadedWhenRaised = Global::PlayerProgress() != nullptr;
        });
    }
    void TearDown() override {
        // The base goes first, so the in-memory store is still the current one while the game's
        // state is cleared.
        GameCoreTest::TearDown();
        Engine::PreferenceStore::ResetToDefault();
    }

    int raised = 0;
    bool documentLoadedWhenRaised = false;
    Engine::Subscription initializedSubscription;
};

// The pointer is taken by value, so the coroutine keeps its own share of the counter and can write
// to it even after the caller's copy is gone.
Engine::Routine TickAfterOneSecond(std::shared_ptr<int> ticks) {
    co_await Engine::WaitRealSeconds(1);
    ++*ticks;
}

}  // namespace

TEST_F(StartupTest, EnterPointLoadsTheDocumentWhenCreatedAndRaisesGameInitializedOnceBeforeItsFirstFrame) {
    EXPECT_EQ(Global::PlayerProgress(), nullptr);
    Engine::Entity* entity = nullptr;
    {
        // The batch ends with this block, and the checks below it rely on the creation step having
        // run by then.
        Engine::World::CreationBatch batch;
        entity = &Engine::Entity::Create("EnterPoint");
        entity->Add<Tarvolin::Startup::EnterPoint>();
    }
    EXPECT_NE(Global::PlayerProgress(), nullptr) << "loaded in the creation step";
    EXPECT_EQ(Engine::Time::TargetFrameRate(), 60);
    EXPECT_EQ(raised, 0) << "raised before its first frame, not when created";

    // The entity removes itself during the frames below, so the raw pointer must not be used after
    // them.
    Engine::Ref<Engine::Entity> ref = entity;
    // More frames than the event needs, so a second raise would show up in the count.
    Frames(5);
    EXPECT_EQ(raised, 1);
    EXPECT_TRUE(documentLoadedWhenRaised);
    EXPECT_FALSE(ref) << "EnterPoint removes its own entity";
    // Writes the progress out, so that the key can be found in the store.
    ASSERT_TRUE(Global::PlayerProgress()->Flush());
    EXPECT_TRUE(Engine::PreferenceStore::Current().HasKey(Tarvolin::Progress::PlayerProgress::PrefsKey));
}

TEST_F(StartupTest, TheFirstSceneHoldsEnterPointAndTheRoutinesHolder) {
    ASSERT_TRUE(Engine::Scenes::LoadFirst("Scenes/First"));
    Engine::Scene* scene = &Engine::Scenes::First();
    // Looks at the log before any frame runs, so it covers loading the scene alone.
    EXPECT_FALSE(LoggedProblems());
    EXPECT_NE(Global::RoutinesHolder(), nullptr);
    EXPECT_NE(Global::PlayerProgress(), nullptr);
    EXPECT_NE(Global::TalentsManager(), nullptr);
    Frames(3);
    EXPECT_EQ(raised, 1);
    EXPECT_NE(Global::RoutinesHolder(), nullptr) << "the routine host stays for the whole run";
    // Searches the scene's root entities for the component, as the test holds no reference to the
    // one the scene created.
    bool enterPointLeft = false;
    for (Engine::Entity* root : scene->Roots())
        enterPointLeft |= root->Find<Tarvolin::Startup::EnterPoint>() != nullptr;
    EXPECT_FALSE(enterPointLeft);
}

TEST_F(StartupTest, TheRoutinesHolderHostsRoutinesForCodeWithoutAComponent) {
    ASSERT_TRUE(Engine::Scenes::LoadFirst("Scenes/First"));
    ASSERT_NE(Global::RoutinesHolder(), nullptr);
    auto ticks = std::make_shared<int>(0);
    Engine::RoutineHandle handle = Engine::StartRoutine(*Global::RoutinesHolder(), TickAfterOneSecond(ticks));
    // Half a second is too early for the one-second wait. The next step brings the total to 1.1
    // seconds, just past it, and the finished routine then reports that it is no longer running.
    Seconds(0.5f);
    EXPECT_EQ(*ticks, 0);
    Seconds(0.6f);
    EXPECT_EQ(*ticks, 1);
    EXPECT_FALSE(handle.IsRunning());
}
