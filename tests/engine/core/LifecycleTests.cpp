/*
 * Records hook calls from components into one shared list of strings and compares that list with
 * the sequence the engine is expected to produce. The fixture empties the list before each test,
 * and a tag in front of the hook name tells recorders apart when several run together. Frames and
 * game time advance only when a test asks for it, so a check placed before or after such a call
 * pins down when a hook or a destruction takes effect. Small helper components destroy, spawn,
 * throw or pull in another component to exercise the dispatch from inside.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Entity.h"
#include "engine/core/World.h"
#include "tests/support/EngineTest.h"

using namespace Engine;

namespace {
std::vector<std::string> calls;

class Recorder : public Component {
public:
    std::string tag = "r";
    void OnCreated() override { calls.push_back(tag + ".created"); }
    void OnActivated() override { calls.push_back(tag + ".activated"); }
    void OnDeactivated() override { calls.push_back(tag + ".deactivated"); }
    void OnFirstFrame() override { calls.push_back(tag + ".first"); }
    void OnFrame() override { calls.push_back(tag + ".frame"); }
    void OnAfterFrame() override { calls.push_back(tag + ".after"); }
    void OnDestroyed() override { calls.push_back(tag + ".destroyed"); }
};

// The tag is set only after Add returns. On an active entity outside a batch, Add has by then
// already run the created and activated hooks, so those two are recorded under the default "r".
// Under a batch or an inactive parent they run later and carry the given tag.
Recorder& AddRecorder(Entity& e, std::string tag) {
    auto& r = e.Add<Recorder>();
    r.tag = std::move(tag);
    return r;
}

class Lifecycle : public Tarvolin::Testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // Clearing after the base set-up also drops whatever was recorded while it ran.
        calls.clear();
    }
};
}  // namespace

TEST_F(Lifecycle, HooksRunInDocumentedOrder) {
    Entity& e = Entity::Create("E");
    e.Add<Recorder>();
    // Both hooks have run by the time Add returns; no frame is needed.
    EXPECT_EQ(calls, (std::vector<std::string>{"r.created", "r.activated"}));
    // Two frames show that the first-frame hook runs once, ahead of the first OnFrame, while the
    // frame and after hooks repeat.
    Frames(2);
    EXPECT_EQ(calls, (std::vector<std::string>{"r.created", "r.activated", "r.first", "r.frame", "r.after", "r.frame",
                                               "r.after"}));
}

TEST_F(Lifecycle, EveryCreationStepOfABatchRunsBeforeAnyFirstFrame) {
    {
        // The batch lives in its own scope, so it has ended before the frame below starts.
        World::CreationBatch batch;
        Entity& root = Entity::Create("Root");
        AddRecorder(root, "a");
        Entity& child = Entity::Create("Child", &root.GetTransform());
        AddRecorder(child, "b");
        EXPECT_TRUE(calls.empty()) << "nothing is created while the batch is open";
    }
    Frames(1);
    // Only the first six entries are compared, since the same frame goes on to record the frame
    // and after hooks of both recorders.
    EXPECT_EQ(std::vector<std::string>(calls.begin(), calls.begin() + 6),
              (std::vector<std::string>{"a.created", "a.activated", "b.created", "b.activated", "a.first", "b.first"}));
}

TEST_F(Lifecycle, InactiveEntityIsCreatedOnlyWhenFirstActivated) {
    Entity& parent = Entity::Create("Parent");
    // The parent is switched off before the child exists, so the child is inactive in the tree
    // from the start and its created hook is held back.
    parent.Activate(false);
    Entity& child = Entity::Create("Child", &parent.GetTransform());
    AddRecorder(child, "c");
    Frames(1);
    EXPECT_TRUE(calls.empty());
    EXPECT_FALSE(child.IsActiveInTree());
    parent.Activate(true);
    // Activating the parent reaches the child at once, with no frame in between.
    EXPECT_EQ(calls, (std::vector<std::string>{"c.created", "c.activated"}));
    parent.Activate(false);
    EXPECT_EQ(calls.back(), "c.deactivated");
}

TEST_F(Lifecycle, DisabledComponentGetsNoFramesAndFirstFrameWaitsForEnable) {
    Entity& e = Entity::Create("E");
    auto& r = e.Add<Recorder>();
    r.SetEnabled(false);
    Frames(2);
    // Disabling counts as a deactivation, and the two frames that follow add nothing, not even the
    // first-frame hook.
    EXPECT_EQ(calls, (std::vector<std::string>{"r.created", "r.activated", "r.deactivated"}));
    r.SetEnabled(true);
    Frames(1);
    EXPECT_EQ(calls.back(), "r.after");
    // The list above held no "r.first", so finding it here means it ran after the component was
    // enabled.
    EXPECT_NE(std::find(calls.begin(), calls.end(), "r.first"), calls.end());
}

TEST_F(Lifecycle, DestroyIsDeferredToTheEndOfTheFrameAndRefsReadNullAfter) {
    Entity& e = Entity::Create("E");
    auto& r = e.Add<Recorder>();
    Ref<Entity> entityRef = &e;
    Ref<Recorder> componentRef = &r;
    Frames(1);
    Destroy(&e);
    EXPECT_TRUE(entityRef) << "still there until the frame ends";
    Frames(1);
    EXPECT_FALSE(entityRef);
    EXPECT_FALSE(componentRef);
    EXPECT_EQ(calls.back(), "r.destroyed");
}

TEST_F(Lifecycle, DestroyWithDelayWaitsForGameTime) {
    Entity& e = Entity::Create("E");
    Ref<Entity> ref = &e;
    Destroy(&e, 0.5f);
    // 0.4 s is short of the 0.5 s delay; the next 0.2 s brings the total to 0.6 s and passes it.
    Seconds(0.4f);
    EXPECT_TRUE(ref);
    Seconds(0.2f);
    EXPECT_FALSE(ref);
}

TEST_F(Lifecycle, DestroyedComponentRunsOnDestroyedWhileItsEntityStays) {
    Entity& e = Entity::Create("E");
    auto& r = e.Add<Recorder>();
    Ref<Recorder> ref = &r;
    Destroy(&r);
    Frames(1);
    EXPECT_FALSE(ref);
    EXPECT_EQ(e.Find<Recorder>(), nullptr);
    EXPECT_EQ(calls.back(), "r.destroyed");
    // Destroying an active component deactivates it exactly once, before the destroyed hook that
    // ends the list.
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "r.deactivated"), 1);
}

TEST_F(Lifecycle, DestroyingAParentTakesItsChildren) {
    Entity& parent = Entity::Create("P");
    Entity& child = Entity::Create("C", &parent.GetTransform());
    AddRecorder(child, "c");
    Ref<Entity> childRef = &child;
    Destroy(&parent);
    Frames(1);
    EXPECT_FALSE(childRef);
    EXPECT_EQ(calls.back(), "c.destroyed");
}

namespace {
class DestroysOthers : public Component {
public:
    std::vector<Ref<Entity>> victims;
    void OnFrame() override {
        // Victims destroyed in an earlier frame read as null here and are skipped, so the list
        // never needs pruning.
        for (auto& v : victims)
            if (v) Destroy(v.Get());
    }
};
class Spawner : public Component {
public:
    int spawned = 0;
    void OnFrame() override {
        // The counter is compared before it is raised: it reads 0, 1 and 2 in the first three
        // frames, which spawn, and nothing is spawned from the fourth on.
        if (spawned++ < 3) AddRecorder(Entity::Create("Spawned"), "s");
    }
};
class Thrower : public Component {
public:
    void OnFrame() override { throw std::runtime_error("boom"); }
};
}  // namespace

TEST_F(Lifecycle, HooksMayDestroyAndCreateEntitiesWhileFramesAreDispatched) {
    Entity& killer = Entity::Create("Killer");
    auto& d = killer.Add<DestroysOthers>();
    for (int i = 0; i < 5; ++i) {
        Entity& v = Entity::Create("V" + std::to_string(i));
        AddRecorder(v, "v");
        d.victims.emplace_back(&v);
    }
    killer.Add<Spawner>();
    // Spawning takes three frames; the remaining two let the last spawned entity get its first
    // frame.
    Frames(5);
    for (auto& v : d.victims) EXPECT_FALSE(v);
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "s.first"), 3);
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "v.destroyed"), 5);
}

TEST_F(Lifecycle, AnExceptionInAHookIsLoggedWithTheEntityNameAndTheFrameGoesOn) {
    Entity::Create("Faulty").Add<Thrower>();
    AddRecorder(Entity::Create("Healthy"), "h");
    Frames(2);
    EXPECT_TRUE(HasLog(ELogLevel::Error, {"Faulty", "boom"}));
    // A count of two shows that the throw cut the healthy entity off in neither frame.
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "h.frame"), 2);
}

TEST_F(Lifecycle, DestroyAllChildrenGoesLastToFirst) {
    Entity& parent = Entity::Create("P");
    for (const char* tag : {"a", "b", "c"}) AddRecorder(Entity::Create(tag, &parent.GetTransform()), tag);
    // Drops the entries made while the children were created.
    calls.clear();
    parent.DestroyAllChildren();
    Frames(1);
    std::vector<std::string> destroyed;
    for (auto& c : calls)
        if (c.ends_with(".destroyed")) destroyed.push_back(c);
    EXPECT_EQ(destroyed, (std::vector<std::string>{"c.destroyed", "b.destroyed", "a.destroyed"}));
    EXPECT_EQ(parent.GetTransform().ChildCount(), 0u);
}

namespace {
class Body : public Component {};
class NeedsBody : public Component {
public:
    // FindOrAdd reuses a Body that is already on the entity, so a second one is not added.
    void AddRequiredComponents(Entity& e) override { e.FindOrAdd<Body>(); }
};
}  // namespace

TEST_F(Lifecycle, ComponentFindsPeersChildrenAndParents) {
    Entity& root = Entity::Create("Root");
    root.Add<NeedsBody>();
    EXPECT_NE(root.Find<Body>(), nullptr) << "required component added first";
    Entity& hidden = Entity::Create("Hidden", &root.GetTransform());
    hidden.Add<Body>();
    hidden.Activate(false);
    Entity& shown = Entity::Create("Shown", &root.GetTransform());
    auto& shownBody = shown.Add<Body>();
    // The search includes the entity it starts from: root and "Shown" give two. Passing true also
    // counts the inactive "Hidden", which makes three.
    EXPECT_EQ(root.FindAllBelow<Body>().size(), 2u);
    EXPECT_EQ(root.FindAllBelow<Body>(true).size(), 3u);
    EXPECT_EQ(shown.FindAbove<NeedsBody>(), root.Find<NeedsBody>());
    EXPECT_EQ(root.GetTransform().FindChild("Shown"), &shownBody.GetTransform());
}
