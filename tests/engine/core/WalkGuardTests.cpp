/*
 * Checks what happens when a component hook asks for something that would change the entities
 * while the engine is walking them. Components with hooks make the request, the tests run a frame
 * and then read back what the hook noted, the scene and the log. Inside a hook, DestroyNow is put
 * off to the end of the frame and a synchronous load to the start of the next one, both with an
 * error in the log. Two plain tests cover DestroyNow outside hooks and a scene reader that throws.
 */
#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <stdexcept>
#include <string>

#include "engine/core/Entity.h"
#include "engine/core/Scenes.h"
#include "engine/core/World.h"
#include "tests/support/EngineTest.h"

using namespace Engine;

namespace {

/// Destroys its target at once from one hook and notes whether the target was still there right after.
class Demolisher : public Component {
public:
    std::string hook;
    Ref<Entity> target;
    bool targetAfterCall = false;

    void OnCreated() override { Act("OnCreated"); }
    void OnFirstFrame() override { Act("OnFirstFrame"); }
    void OnFrame() override { Act("OnFrame"); }
    void OnAfterFrame() override { Act("OnAfterFrame"); }

private:
    void Act(const char* now) {
        // The target check also guards the result: once the target is gone, a later call returns
        // here and leaves targetAfterCall as the first one set it.
        if (hook != now || !target) return;
        DestroyNow(target.Get());
        targetAfterCall = bool(target);
    }
};

/// A synchronous load, and whether what it loads is there.
struct LoadCase {
    const char* call;
    std::function<bool()> load;
    std::function<bool()> loaded;
};

bool FirstSceneHasContent() {
    // The stub reader makes one root called Content and no test makes one itself, so finding it in
    // the first scene shows that LoadFirst has run.
    for (Entity* root : Scenes::First().Roots())
        if (root->Name() == "Content") return true;
    return false;
}

const LoadCase loadCases[] = {
    {"LoadNow", [] { return Scenes::LoadNow("Tests/Loaded") != nullptr; },
     [] { return Scenes::Find("Tests/Loaded") != nullptr; }},
    {"LoadFirst", [] { return Scenes::LoadFirst("Tests/Loaded"); }, FirstSceneHasContent},
};

void PrintTo(const LoadCase& c, std::ostream* out) { *out << c.call; }

/// Runs a load at once from its first OnFrame.
class Loader : public Component {
public:
    std::function<bool()> load;
    bool succeeded = false;
    bool tried = false;
    void OnFrame() override {
        if (tried) return;
        // Set before the load, so later frames do not ask again: succeeded keeps the refused
        // call's answer, and content seen after the second frame comes from the deferred load.
        tried = true;
        succeeded = load();
    }
};

class WalkGuard : public Tarvolin::Testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // Boot installs the real reader again for the next test.
        Scenes::SetReader([](Scene&, const std::string& path) {
            // Thrown before anything is created, so the failed load has no entity of its own to
            // leave behind.
            if (path == "Tests/Throwing") throw std::runtime_error("the reader broke");
            Entity::Create("Content");
            return true;
        });
    }
};

class DestroyNowInsideAHook : public WalkGuard, public testing::WithParamInterface<const char*> {};
class LoadInsideAHook : public WalkGuard, public testing::WithParamInterface<LoadCase> {};

}  // namespace

TEST_P(DestroyNowInsideAHook, IsRefusedWithAnErrorAndDoneAtTheEndOfTheFrame) {
    Ref<Entity> target = &Entity::Create("Target");
    Entity& host = Entity::Create("Host");
    host.Activate(false);  // so that the creation step runs once the demolisher is set up
    auto& demolisher = host.Add<Demolisher>();
    demolisher.hook = GetParam();
    demolisher.target = target;
    host.Activate(true);
    // One frame is enough for each of the four hooks, as activating the host starts its creation
    // and the frame runs the rest.
    Frames(1);

    EXPECT_TRUE(demolisher.targetAfterCall) << "not destroyed under the walk";
    EXPECT_FALSE(target) << "destroyed at the end of the frame";
    EXPECT_TRUE(HasLog(ELogLevel::Error, {"DestroyNow of 'Target'", GetParam(), "use Destroy"}));
}

INSTANTIATE_TEST_SUITE_P(, DestroyNowInsideAHook, testing::Values("OnCreated", "OnFirstFrame", "OnFrame", "OnAfterFrame"),
                         [](const auto& info) { return std::string(info.param); });

TEST_F(WalkGuard, DestroyNowOutsideHooksIsImmediateAndSilent) {
    Ref<Entity> target = &Entity::Create("Target");
    DestroyNow(target.Get());
    EXPECT_FALSE(target);
    EXPECT_FALSE(HasLog(ELogLevel::Error, {"DestroyNow"}));
}

// The refused call reports failure, false here or null turned into false for LoadNow, yet the
// request is kept: the second Frames(1) carries it out with no further call.
TEST_P(LoadInsideAHook, IsRefusedWithAnErrorAndDoneAtTheStartOfTheNextFrame) {
    auto& loader = Entity::Create("Loader").Add<Loader>();
    loader.load = GetParam().load;
    Frames(1);
    EXPECT_FALSE(loader.succeeded);
    EXPECT_FALSE(GetParam().loaded()) << "not loaded under the walk";
    // For the LoadNow case this builds "Scenes::LoadNow('Tests/Loaded')", the text the error must
    // contain beside the hook's name.
    std::string call = std::string("Scenes::") + GetParam().call + "('Tests/Loaded')";
    EXPECT_TRUE(HasLog(ELogLevel::Error, {call, "OnFrame", "load from a routine or a later frame"}));
    Frames(1);
    EXPECT_TRUE(GetParam().loaded());
}

INSTANTIATE_TEST_SUITE_P(, LoadInsideAHook, testing::ValuesIn(loadCases),
                         [](const auto& info) { return std::string(info.param.call); });

// The exception must stop at LoadNow, which turns it into null and an error holding the
// exception's text. No scene of that name stays behind and the current scene is the same object as
// before.
TEST_F(WalkGuard, AThrowingSceneReaderFailsItsLoadAndLeavesCreationWorking) {
    Scene& current = Scenes::Current();
    EXPECT_EQ(Scenes::LoadNow("Tests/Throwing"), nullptr);
    EXPECT_TRUE(HasLog(ELogLevel::Error, {"'Tests/Throwing'", "the reader broke"}));
    EXPECT_EQ(Scenes::Find("Tests/Throwing"), nullptr);
    EXPECT_EQ(&Scenes::Current(), &current);
    auto& later = Entity::Create("Later").Add<Demolisher>();
    EXPECT_TRUE(later.IsCreated()) << "the load's creation batch was closed";
}
