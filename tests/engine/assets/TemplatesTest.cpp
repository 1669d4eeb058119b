/*
 * Exercises entity templates end to end: JSON is read into a Template, Templates::Copy turns that
 * or a live entity into entities in the active scene, and scene files go through the same
 * machinery. Most tests load an asset, copy it and then compare the resulting tree, its references
 * and the log. Three small component types provoke the special cases: a required neighbour, an
 * unregistered type and a reader that throws. The throwing switch is static and so shared by the
 * tests; it has to be on only around the copy or load that should fail.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/assets/Template.h"
#include "engine/assets/Templates.h"
#include "engine/core/Scenes.h"
#include "engine/core/World.h"
#include "tests/engine/assets/AssetsTestSupport.h"
#include "tests/engine/platform/TemporaryFolder.h"

namespace Tarvolin::Testing {
namespace {
using namespace Engine;

/// Needs a TestHealth beside it, as a collider needs a body.
class TestSensor : public Component {
public:
    // FindOrAdd keeps a TestHealth that is already there, so a sensor never brings in a second
    // one.
    void AddRequiredComponents(Entity& entity) override { entity.FindOrAdd<TestHealth>(); }
    const char* TypeName() const override { return "TestSensor"; }
};

/// A component no template can name.
class Unregistered : public Component {};

/// Its field reader throws while `failing` is set, as a reader meeting a value it cannot take might.
class TestFragile : public Component {
public:
    // Static because the tests have no instance to reach: the component is built inside the copy
    // that is meant to fail. The value outlives a test, so SetUp clears it again.
    static inline bool failing = false;
    int value = 0;
    void Reflect(Fields& f) override {
        // Throws before the field is visited, so `value` is untouched when the reader fails.
        if (failing) throw std::runtime_error("the fragile value cannot be read");
        f.Field("value", value);
    }
    const char* TypeName() const override { return "TestFragile"; }
};

/// The names of the active scene's roots.
std::vector<std::string> RootNames() {
    // Keeps the scene's root order, so a comparison checks order as well as names.
    std::vector<std::string> names;
    for (Entity* root : Scenes::Current().Roots()) names.push_back(root->Name());
    return names;
}

class TemplatesTest : public AssetsTest {
protected:
    void SetUp() override {
        AssetsTest::SetUp();
        // A template names a component by the string registered here. Unregistered is deliberately
        // given no such call, which is what the live copy test depends on.
        ComponentTypes::Register<TestSensor>("TestSensor");
        ComponentTypes::Register<TestFragile>("TestFragile");
        TestFragile::failing = false;
    }
    [[nodiscard]] static std::shared_ptr<Template> Load(std::string_view path) {
        // gtest's ASSERT macros need a function returning void, so a failed load is only recorded
        // here and the null still goes back to the caller.
        auto loaded = Assets::Load<Template>(path);
        EXPECT_NE(loaded, nullptr) << path;
        return loaded;
    }
    [[nodiscard]] static std::shared_ptr<Template> FromText(std::string_view text) {
        std::string error;
        auto document = JsonValue::Parse(text, error);
        EXPECT_TRUE(document) << error;
        // The path stands in for a file: it appears in error messages, and its stem becomes the
        // entity's name when the JSON gives none.
        return document ? Template::FromJson(*document, "Templates/Inline.json") : nullptr;
    }
    [[nodiscard]] static Entity& Child(const Entity& entity, std::string_view path) {
        // The path is a chain of child names relative to `entity`, such as "Body/Tip" for a
        // grandchild.
        Transform* found = entity.GetTransform().FindChild(path);
        EXPECT_NE(found, nullptr) << path;
        return found->GetEntity();
    }
};

TEST_F(TemplatesTest, AppliesATemplatesOverridesOverItsBase) {
    Entity& archer = Templates::Copy(*Load("Templates/Archer"));

    EXPECT_EQ(archer.Name(), "Archer");
    EXPECT_EQ(archer.Layer(), 3);
    EXPECT_EQ(archer.GetTransform().LocalPosition(), (Vector3{1, 2, 0}));  // from the base
    EXPECT_EQ(archer.GetTransform().LocalRotation(), 15);
    // Components match by type in order: the first TestHealth overrides the base's, the second is added.
    auto healths = archer.FindAll<TestHealth>();
    // A fatal check, because the lines below index both elements.
    ASSERT_EQ(healths.size(), 2u);
    EXPECT_EQ(healths[0]->max, 20);
    EXPECT_EQ(healths[0]->current, 7);
    EXPECT_EQ(healths[1]->max, 1);
    auto* mover = archer.Find<TestMover>();
    ASSERT_NE(mover, nullptr);
    EXPECT_FALSE(mover->Enabled());
    EXPECT_EQ(mover->speed, 2.5f);
    EXPECT_EQ(mover->team, ETestTeam::Player);
    // Children match by name: Body is overridden and keeps its own child, Bow is added after the base's children.
    auto& children = archer.GetTransform().Children();
    ASSERT_EQ(children.size(), 3u);
    EXPECT_EQ(children[0]->GetEntity().Name(), "Body");
    EXPECT_EQ(children[1]->GetEntity().Name(), "Shadow");
    EXPECT_EQ(children[2]->GetEntity().Name(), "Bow");
    EXPECT_EQ(children[0]->LocalPosition(), (Vector3{0, 0.5f, 0}));
    EXPECT_EQ(children[0]->GetEntity().Find<TestHealth>()->max, 3);
    EXPECT_FALSE(children[1]->GetEntity().IsActive());
    EXPECT_EQ(children[2]->GetEntity().Find<TestHealth>()->max, 4);
    // The reference is resolved in the merged tree: Tip belongs to the overridden Body, and the
    // target must be the archer's own Tip.
    EXPECT_EQ(mover->target.Get(), &Child(archer, "Body/Tip"));
    // A list given again replaces the base's list as a whole.
    ASSERT_EQ(mover->allies.size(), 1u);
    EXPECT_EQ(mover->allies[0].Get(), children[2]->GetEntity().Find<TestHealth>());
    // Overriding a base is ordinary use, so none of the merging above may have logged an error.
    EXPECT_FALSE(HasLog(ELogLevel::Error, {"Assets"}));
}

TEST_F(TemplatesTest, PointsPathReferencesAtTheCopysOwnEntitiesAndComponents) {
    auto unit = Load("Templates/Unit");
    Entity& parent = Entity::Create("Parent");
    Entity& first = Templates::Copy(*unit);
    // One template is copied twice, once as a root and once under a parent, so a reference
    // resolved against the wrong copy or from the wrong root would show.
    Entity& second = Templates::Copy(*unit, &parent.GetTransform());

    EXPECT_EQ(second.GetTransform().Parent(), &parent.GetTransform());
    for (Entity* copy : {&first, &second}) {
        auto* mover = copy->Find<TestMover>();
        ASSERT_NE(mover, nullptr);
        Entity& tip = Child(*copy, "Body/Tip");
        Entity& body = Child(*copy, "Body");
        // The same kind of path yields different things by the type of the field: `target` takes
        // the entity, `tip` its transform and `partner` the TestHealth found on the entity.
        EXPECT_EQ(mover->target.Get(), &tip);
        EXPECT_EQ(mover->tip.Get(), &tip.GetTransform());
        EXPECT_EQ(mover->partner.Get(), body.Find<TestHealth>());
        ASSERT_EQ(mover->allies.size(), 2u);
        EXPECT_EQ(mover->allies[0].Get(), body.Find<TestHealth>());
        // A reference may also lead to the root of the copy itself, not only to entities below it.
        EXPECT_EQ(mover->allies[1].Get(), copy->Find<TestHealth>());
        EXPECT_EQ(mover->waypoints, (std::vector<Vector2>{{0, 0}, {1, 2}}));
        EXPECT_EQ(mover->tint, (Color{1, 0, 0, 128 / 255.f}));
        EXPECT_EQ(mover->projectile.Path(), "Templates/Arrow");
        // The projectile is a reference to another template asset, not to an entity in the tree,
        // so it resolves to a loaded Template and places nothing.
        ASSERT_NE(mover->projectile.Get(), nullptr);
        EXPECT_EQ(mover->projectile.Get()->Name(), "Arrow");
    }
    // Guards against both copies sharing a target, which the checks within each copy would not
    // name so plainly.
    EXPECT_NE(first.Find<TestMover>()->target.Get(), second.Find<TestMover>()->target.Get());
}

TEST_F(TemplatesTest, CopiesALiveEntityRemappingReferencesInsideItsSubtreeAndKeepingThoseOutside) {
    Entity& outsider = Entity::Create("Outsider");
    Entity& live = Templates::Copy(*Load("Templates/Unit"));
    auto* liveMover = live.Find<TestMover>();
    liveMover->speed = 7;
    // Points outside the subtree being copied, while `tip`, `partner` and `allies` still point
    // inside it. The copy has to treat the two kinds differently.
    liveMover->target = &outsider;
    liveMover->SetEnabled(false);
    // With no registered name this component cannot be carried over; the copy goes on without it
    // and logs a warning.
    live.Add<Unregistered>();
    Child(live, "Body").Find<TestHealth>()->current = 42;

    // Copies the entity's present state, not the template it came from: speed 7 and current 42
    // were set after the first copy and must both arrive.
    Entity& copy = Templates::Copy(live);

    ASSERT_NE(&copy, &live);
    auto* mover = copy.Find<TestMover>();
    ASSERT_NE(mover, nullptr);
    EXPECT_EQ(mover->speed, 7);
    EXPECT_FALSE(mover->Enabled());
    // An outside reference keeps its object, whereas the inside ones below are moved to the
    // matching objects of the copy.
    EXPECT_EQ(mover->target.Get(), &outsider);
    EXPECT_EQ(mover->tip.Get(), &Child(copy, "Body/Tip").GetTransform());
    EXPECT_EQ(mover->partner.Get(), Child(copy, "Body").Find<TestHealth>());
    EXPECT_EQ(mover->allies[1].Get(), copy.Find<TestHealth>());
    EXPECT_EQ(Child(copy, "Body").Find<TestHealth>()->current, 42);
    EXPECT_FALSE(Child(copy, "Shadow").IsActive());
    EXPECT_EQ(copy.GetTransform().LocalRotation(), 15);
    EXPECT_EQ(copy.Find<Unregistered>(), nullptr);
    EXPECT_TRUE(HasLog(ELogLevel::Warning, {"unregistered"}));
}

TEST_F(TemplatesTest, CopiesALiveEntityUnderItsOwnChildWithoutCopyingTheCopy) {
    Entity& live = Templates::Copy(*Load("Templates/Unit"));
    Entity& body = Child(live, "Body");

    // The new parent lies inside the subtree being copied. If the copy were attached and then met
    // while Body's children are walked, it would be copied into itself.
    Entity& copy = Templates::Copy(live, &body.GetTransform());

    EXPECT_EQ(copy.GetTransform().Parent(), &body.GetTransform());
    Entity& copiedBody = Child(copy, "Body");
    // The live Body now holds Tip and the copy, two children, but the copied Body must show the
    // state from before the copy was attached.
    ASSERT_EQ(copiedBody.GetTransform().ChildCount(), 1u);  // Tip only
    EXPECT_EQ(copiedBody.GetTransform().GetChild(0)->GetEntity().Name(), "Tip");
}

TEST_F(TemplatesTest, RunsEveryCreationStepOfACopyWithAllItsComponentsPresentAndBeforeAnyFirstFrame) {
    Entity& probe = Templates::Copy(*Load("Templates/Probe"));
    size_t total = probe.FindAllBelow<Component>(true).size();
    ASSERT_EQ(total, 6u);  // two entities: a transform, a probe and a health each

    // A reference to the shared list, so notes added by the later frame appear in it without
    // asking again.
    auto& notes = TestProbe::Notes();
    ASSERT_EQ(notes.size(), 2u);
    for (auto& note : notes) {
        EXPECT_EQ(note.what, "created");
        // Each probe counted the components in its tree when its creation step ran. Were steps run
        // while the tree was still being built, an early probe would count fewer than 6.
        EXPECT_EQ(note.componentsInTree, total) << note.entity;
    }
    // Creation leaves two notes, and the first frame adds one more for each of the two probes,
    // making four.
    Frames(1);
    ASSERT_EQ(notes.size(), 4u);
    EXPECT_EQ(notes[2].what, "first frame");
    EXPECT_EQ(notes[3].what, "first frame");
}

TEST_F(TemplatesTest, ACopyThatThrowsIsNeverCreatedAndGoesAtTheEndOfTheFrameWhileTheNextCopyWorks) {
    // TestProbe comes before TestFragile, so a probe already precedes the component that throws.
    // Its creation step would leave a note if it ran.
    auto fragile = FromText(R"({"name": "Fragile", "components": [{"type": "TestProbe"}, {"type": "TestFragile"}],
                                "children": [{"name": "Inner", "components": [{"type": "TestProbe"}]}]})");
    ASSERT_NE(fragile, nullptr);
    // Switched on only after the template has been read, so the exception can come from nowhere
    // but the copy.
    TestFragile::failing = true;
    EXPECT_THROW((void)Templates::Copy(*fragile), std::runtime_error);
    TestFragile::failing = false;
    EXPECT_TRUE(TestProbe::Notes().empty()) << "no creation step of the half-read copy ran";

    Entity& probe = Templates::Copy(*Load("Templates/Probe"));
    EXPECT_EQ(TestProbe::Notes().size(), 2u) << "the batch closed: the next copy is created";
    // The half-built entities are removed at the end of a frame, so the roots can be compared only
    // after one has run.
    Frames(1);
    EXPECT_EQ(RootNames(), std::vector<std::string>{probe.Name()}) << "what was built of the failed copy is gone";
    // By now the first frame has passed too, so this also rules out a first-frame step on the
    // failed copy.
    for (auto& note : TestProbe::Notes()) EXPECT_NE(note.entity, "Fragile");
}

TEST_F(TemplatesTest, ASceneEntryThatThrowsIsReportedAndLeftOutAndTheRestOfTheSceneLoads) {
    TestFragile::failing = true;
    // Unlike a direct Templates::Copy, which passes the exception to its caller, loading a scene
    // turns it into a logged error for that entry and carries on.
    Scene* scene = Scenes::LoadNow("Scenes/Fragile");
    TestFragile::failing = false;
    ASSERT_NE(scene, nullptr);
    EXPECT_TRUE(HasLog(ELogLevel::Error, {"Scenes/Fragile.json", "'Fragile'", "the fragile value cannot be read"}));
    ASSERT_EQ(scene->Roots().size(), 1u);
    EXPECT_EQ(scene->Roots()[0]->Name(), "Probe");
    // The two notes come from the Probe entry's two entities, which shows that the failure did not
    // block creation for what follows it.
    EXPECT_EQ(TestProbe::Notes().size(), 2u) << "the entry after the broken one was created";
}

TEST_F(TemplatesTest, ReportsABrokenTemplateByFileEntityAndFieldAndStillLoadsTheRest) {
    auto broken = Load("Templates/Broken");
    // Four separate mistakes are reported below, yet the template itself is not refused.
    ASSERT_NE(broken, nullptr);
    EXPECT_TRUE(HasLog(ELogLevel::Error, {"Templates/Broken.json", "entity 'Broken'", "field 'base'", "Templates/Missing"}));
    EXPECT_TRUE(HasLog(ELogLevel::Error, {"Templates/Broken.json", "entity 'Broken'", "field 'components[0].type'", "NoSuchComponent"}));
    EXPECT_TRUE(HasLog(ELogLevel::Error, {"Templates/Broken.json", "entity 'Broken', component 'TestHealth'", "field 'max'", "\"lots\""}));
    EXPECT_TRUE(HasLog(ELogLevel::Error, {"Templates/Broken.json", "component 'TestMover'", "field 'target'", "Nowhere/Tip"}));

    // Emptied so that the next check sees only what the copy logs.
    ClearLog();
    Entity& copy = Templates::Copy(*broken);
    EXPECT_TRUE(Logged().empty());  // reported once, when read
    auto* health = copy.Find<TestHealth>();
    ASSERT_NE(health, nullptr);
    EXPECT_EQ(health->max, 100);  // the constructor's value
    // A bad `max` costs only that field; `current` in the same component is still read.
    EXPECT_EQ(health->current, 5);
    auto* mover = copy.Find<TestMover>();
    ASSERT_NE(mover, nullptr);
    EXPECT_EQ(mover->speed, 4);
    // The path that was reported as leading nowhere leaves a null reference, while `speed` beside
    // it keeps its authored value.
    EXPECT_EQ(mover->target.Get(), nullptr);
    EXPECT_EQ(Child(copy, "Kept").Find<TestHealth>()->max, 2);
}

TEST_F(TemplatesTest, ReportsAReferenceToAnEntityWithoutTheReferencedComponentWhenCopying) {
    // The path does find a child here; what is missing is the TestHealth that `partner` needs. The
    // entity's lack of it leaves the reference null and gives an error naming the entity.
    auto inline_ = FromText(R"({"name": "Root", "components": [{"type": "TestMover", "partner": "Bare"}],
                                "children": [{"name": "Bare"}]})");
    ASSERT_NE(inline_, nullptr);
    Entity& copy = Templates::Copy(*inline_);
    EXPECT_EQ(copy.Find<TestMover>()->partner.Get(), nullptr);
    EXPECT_TRUE(HasLog(ELogLevel::Error, {"Templates/Inline.json", "component 'TestMover'", "field 'partner'", "'Bare' has no component"}));
}

TEST_F(TemplatesTest, RefusesABaseThatLeadsBackToTheTemplate) {
    // Loading has to end rather than follow the bases round for ever. The link that closes the
    // circle is reported and the template keeps its own data, such as the name.
    auto cycle = Load("Templates/CycleA");
    ASSERT_NE(cycle, nullptr);
    EXPECT_EQ(cycle->Name(), "A");
    EXPECT_TRUE(HasLog(ELogLevel::Error, {"field 'base'", "leads back"}));
}

TEST_F(TemplatesTest, UsesAComponentAddedAsRequiredForTheTemplatesEntryOfThatType) {
    // Adding TestSensor already brings a TestHealth, so the second entry must fill that one in.
    // Adding another would give two healths, the first still with its default maximum of 100.
    auto inline_ = FromText(R"({"components": [{"type": "TestSensor"}, {"type": "TestHealth", "max": 5}]})");
    ASSERT_NE(inline_, nullptr);
    Entity& copy = Templates::Copy(*inline_);
    auto healths = copy.FindAll<TestHealth>();
    ASSERT_EQ(healths.size(), 1u);
    EXPECT_EQ(healths[0]->max, 5);
    EXPECT_EQ(copy.Name(), "Inline");  // named after the file when the template gives no name
}

TEST_F(TemplatesTest, PeeksAtARootComponentWithoutPlacingAnything) {
    auto unit = Load("Templates/Unit");
    // Taken before the peek so that the checks below can show that neither the scene nor the set
    // of running components has changed.
    size_t roots = Scenes::Current().Roots().size();
    size_t running = World::RunningCount();

    // The caller owns the component, which belongs to no entity in the scene. Plain fields are
    // filled in, but path references stay null and no creation step runs.
    std::unique_ptr<TestMover> mover = unit->Peek<TestMover>();

    ASSERT_NE(mover, nullptr);
    EXPECT_EQ(mover->speed, 2.5f);
    EXPECT_EQ(mover->team, ETestTeam::Player);
    EXPECT_EQ(mover->target.Get(), nullptr);
    EXPECT_FALSE(mover->IsCreated());
    EXPECT_EQ(Scenes::Current().Roots().size(), roots);
    EXPECT_EQ(World::RunningCount(), running);
    // Null is the answer when the root has no component of the type asked for.
    EXPECT_EQ(Load("Templates/Arrow")->Peek<TestMover>(), nullptr);
    // The peek sees the merged template: 20 is the archer's override, the same value its copy has.
    EXPECT_EQ(Load("Templates/Archer")->Peek<TestHealth>()->max, 20);
}

TEST_F(TemplatesTest, LoadsASceneFileOfTemplatesAndInlineEntities) {
    Scene* arena = Scenes::LoadNow("Scenes/Arena");
    ASSERT_NE(arena, nullptr);
    ASSERT_EQ(arena->Roots().size(), 2u);
    Entity& ground = *arena->Roots()[0];
    Entity& hero = *arena->Roots()[1];
    EXPECT_EQ(ground.Name(), "Ground");
    EXPECT_EQ(ground.Find<TestHealth>()->max, 99);
    EXPECT_EQ(hero.Name(), "Hero");
    EXPECT_EQ(hero.GetTransform().LocalPosition(), (Vector3{5, 0, 0}));
    EXPECT_EQ(hero.Find<TestMover>()->target.Get(), &Child(hero, "Body/Tip"));
    // Creation steps have run by the time LoadNow returns, with no frame in between.
    EXPECT_TRUE(hero.Find<TestMover>()->IsCreated());

    // A missing scene file gives null, whereas a file with broken entries still gives a scene.
    EXPECT_EQ(Scenes::LoadNow("Scenes/Nowhere"), nullptr);
    EXPECT_TRUE(HasLog(ELogLevel::Error, {"Scenes/Nowhere.json"}));
}

TEST_F(TemplatesTest, ReportsASceneEntryWhoseTemplateCannotBeLoadedByTheEntryAndTheKeyAuthored) {
    Engine::Testing::TemporaryFolder folder;
    std::filesystem::create_directories(folder.Path() / "Templates");
    std::filesystem::create_directories(folder.Path() / "Scenes");
    // Cut off after the name key, so it cannot be parsed. The stream is a temporary and closes at
    // the end of the statement, so the file is complete before anything reads it.
    std::ofstream(folder.Path() / "Templates/Broken.json") << R"({"name": )";
    std::ofstream(folder.Path() / "Scenes/Broken.json") << R"({"entities": [
        {"name": "Gate", "template": "Templates/Missing"},
        {"template": "Templates/Broken"},
        {"name": "Again", "template": "Templates/Broken"},
        {"template": 7},
        {"name": "Kept"}]})";
    // Has to come before LoadNow, since asset paths such as "Scenes/Broken" are looked up under
    // the root.
    Assets::SetRoot(folder.Path());

    Scene* scene = Scenes::LoadNow("Scenes/Broken");

    ASSERT_NE(scene, nullptr);
    ASSERT_EQ(scene->Roots().size(), 1u) << "the broken entries are left out";
    EXPECT_EQ(scene->Roots()[0]->Name(), "Kept");
    // An entry is named by its index, counted from 0, with its name added when it has one. The key
    // reported is the authored 'template', even for the entry whose value is the number 7.
    for (const char* entry : {"entities[0] ('Gate')", "entities[1]", "entities[2] ('Again')", "entities[3]"})
        EXPECT_TRUE(HasLog(ELogLevel::Error, {"Scenes/Broken.json", entry, "field 'template'"})) << entry;
    size_t templateReports = 0;
    for (auto& record : Logged()) {
        // The comparison adds 1 for each message that begins with the template's own file and 0
        // for the others.
        templateReports += record.message.starts_with("Templates/Broken.json");
        EXPECT_EQ(record.message.find("'base'"), std::string::npos) << record.message;
        // The scene file and the template share the name Broken, so a message calling an entry
        // 'Broken' would have taken its name from the file.
        EXPECT_EQ(record.message.find("entity 'Broken'"), std::string::npos) << "not the scene's name: " << record.message;
    }
    EXPECT_EQ(templateReports, 1u) << "the broken template is reported once, though two entries use it";
}

TEST_F(TemplatesTest, ReadsTheFirstSceneFileOfTheGamesAssets) {
    // Leaves the test assets for the game's own, so a change that makes the first scene unreadable
    // fails here.
    Assets::SetRoot(TARVOLIN_SOURCE_ASSETS);
    EXPECT_NE(Scenes::LoadNow("Scenes/First"), nullptr);
}

}  // namespace
}  // namespace Tarvolin::Testing
