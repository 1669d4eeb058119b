/*
 * Places effects by three routes: the spawner given a template directly, the manager given a name
 * and an angle, and VFX handles that reach the manager by name. Spawner tests parse their template
 * in memory, while the tests that expect a named effect to appear first write it under VFX/ in a
 * test asset folder. Tests of lifetime hold an Engine::Ref, which turns false once the entity is
 * destroyed, and advance time with Seconds. Tests of refusal compare child or root counts taken
 * beforehand.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/assets/JsonValue.h"
#include "engine/assets/Template.h"
#include "engine/core/Entity.h"
#include "engine/core/Log.h"
#include "game/core/Global.h"
#include "game/fx/VFX.h"
#include "game/fx/VFXManager.h"
#include "game/fx/VFXSpawner.h"
#include "tests/game/core/TestAssets.h"
#include "tests/game/fx/FxTest.h"

using Engine::Entity;
using Engine::Vector3;
using Tarvolin::VFX;
using Tarvolin::VFXManager;
using Tarvolin::Utilities::VFXSpawner;

namespace {

/// An effect authored away from its origin and turned, as templates often are.
constexpr const char* LiftedEffect = R"({"name": "Lifted", "transform": {"position": [0.5, 1.5, 0], "rotation": 30}})";

// The spawner is handed only a raw pointer from this result, so the caller keeps the shared
// pointer alive across the spawn.
std::shared_ptr<Engine::Template> TemplateOf(const std::string& text) {
    std::string error;
    std::optional<Engine::JsonValue> document = Engine::JsonValue::Parse(text, error);
    EXPECT_TRUE(document) << error;
    return Engine::Template::FromJson(*document, "test template");
}

// Compares world positions, which is why InATransform adds the parent's position to its expected
// value. The tolerance absorbs rounding from summed offsets; z is not compared.
void ExpectAt(const Entity& entity, Vector3 expected) {
    Vector3 at = entity.GetTransform().Position();
    EXPECT_NEAR(at.x, expected.x, 1e-5f);
    EXPECT_NEAR(at.y, expected.y, 1e-5f);
}

class VFXTest : public Tarvolin::Testing::FxTest {};

struct DelayCase {
    const char* name;
    // In seconds. Zero and negative values both mean that time does not remove the copy.
    float destroyDelay;
    bool existsAfterTwoSeconds;
};
// The delay of 1.5 falls between the checks at one and two seconds, so AtAPosition sees the copy
// both before and after its removal.
constexpr DelayCase DelayCases[] = {
    {"ZeroKeepsTheEffect", 0, true},
    {"NegativeKeepsTheEffect", -1, true},
    {"ADelayRemovesTheEffectOnceItHasPassed", 1.5f, false},
};

class SpawnDelay : public VFXTest, public ::testing::WithParamInterface<DelayCase> {};

// The given position replaces the template's own: the copy stands at (2, -3), not at (2.5, -1.5),
// and the authored 30 degrees are dropped too.
TEST_P(SpawnDelay, AtAPosition) {
    auto vfx = TemplateOf(LiftedEffect);
    VFXSpawner::SpawnVFXAtPosition(vfx.get(), {2, -3, 0}, GetParam().destroyDelay);
    Entity* copy = RootNamed("Lifted");
    ASSERT_NE(copy, nullptr);
    ExpectAt(*copy, {2, -3, 0});
    EXPECT_EQ(copy->GetTransform().Rotation(), 0) << "the copy is unrotated";
    // Taken before time advances, because the raw pointer would dangle once the delay has removed
    // the copy.
    Engine::Ref<Entity> kept = copy;
    Seconds(1);
    EXPECT_TRUE(kept) << "nothing goes before its delay";
    Seconds(1);
    EXPECT_EQ(bool(kept), GetParam().existsAfterTwoSeconds);
}

// Unlike AtAPosition, the template's own position counts here, as an offset from the parent
// together with the extra one: x is -1 + 0.5 = -0.5 and y is 2 + 1.5 + 0.25 = 3.75.
TEST_P(SpawnDelay, InATransform) {
    auto vfx = TemplateOf(LiftedEffect);
    Entity& root = FromJson(R"({"name": "Unit", "transform": {"position": [-1, 2, 0]}})");
    Engine::Ref<Entity> copy = VFXSpawner::SpawnVFXInTransform(vfx.get(), root.GetTransform(), {0, 0.25f, 0},
                                                               GetParam().destroyDelay);
    ASSERT_TRUE(copy);
    EXPECT_EQ(copy->GetTransform().Parent(), &root.GetTransform());
    ExpectAt(*copy, {-1 + 0.5f, 2 + 1.5f + 0.25f, 0});
    Seconds(2);
    EXPECT_EQ(bool(copy), GetParam().existsAfterTwoSeconds);
}

INSTANTIATE_TEST_SUITE_P(VFXSpawner, SpawnDelay, ::testing::ValuesIn(DelayCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(VFXTest, TheSpawnerPlacesNothingForAMissingTemplate) {
    Entity& root = FromJson(R"({"name": "Unit"})");
    // Counted after Unit exists, so an unchanged number means that neither call added a root.
    size_t roots = Engine::Scenes::Current().Roots().size();
    VFXSpawner::SpawnVFXAtPosition(nullptr, {}, 0);
    EXPECT_EQ(VFXSpawner::SpawnVFXInTransform(nullptr, root.GetTransform(), {}, 0), nullptr);
    EXPECT_EQ(Engine::Scenes::Current().Roots().size(), roots);
    EXPECT_EQ(root.GetTransform().ChildCount(), 0u);
}

TEST_F(VFXTest, TheManagerIsReachableThroughGlobalUntilItIsDestroyed) {
    EXPECT_EQ(Tarvolin::Global::VFXManager(), manager);
    // Destroy is given a frame to take effect before the checks; DestroyNow, used further down,
    // needs none.
    Engine::Destroy(&manager->GetEntity());
    Frames(1);
    EXPECT_EQ(Tarvolin::Global::VFXManager(), nullptr);
    EXPECT_EQ(VFXManager::Instance(), nullptr);
}

class BlankName : public VFXTest, public ::testing::WithParamInterface<const char*> {};

// A name of nothing but whitespace counts as no name at all. Such a handle is a legitimate "no
// effect", so playing it must stay silent, unlike a name whose template is missing.
TEST_P(BlankName, PlaysNothingAndLogsNothing) {
    Entity& parent = FromJson(R"({"name": "Unit"})");
    size_t children = manager->GetTransform().ChildCount();
    // Drops whatever set-up logged, so the final check sees only what the blank handle causes.
    ClearLog();
    VFX blank(GetParam());
    EXPECT_FALSE(blank.IsValid());
    EXPECT_EQ(blank.Play({1, 1, 0}), nullptr);
    EXPECT_EQ(blank.Play({1, 1, 0}, 45), nullptr);
    EXPECT_EQ(blank.Create(parent.GetTransform()), nullptr);
    EXPECT_EQ(manager->GetTransform().ChildCount(), children);
    EXPECT_TRUE(Logged().empty());
}

// Names are picked by position, since the blank strings themselves cannot serve as test names.
// They must keep the order of the values below, and a new value needs a new entry here.
std::string BlankCaseName(const ::testing::TestParamInfo<const char*>& info) {
    const char* const names[] = {"Empty", "Spaces", "TabAndNewline"};
    return names[info.index];
}

INSTANTIATE_TEST_SUITE_P(VFX, BlankName, ::testing::Values("", "  ", "\t\n"), BlankCaseName);

TEST_F(VFXTest, AMissingTemplateIsLoggedByNameAndPlaysNothing) {
    Tarvolin::Testing::TestAssets assets;
    Entity& parent = FromJson(R"({"name": "Unit"})");
    VFX missing("Nowhere");
    // IsValid judges the name alone; whether a template exists shows only when the effect is
    // played.
    ASSERT_TRUE(missing.IsValid());
    EXPECT_EQ(missing.Play({}), nullptr);
    EXPECT_TRUE(HasLog(Engine::ELogLevel::Error, {"vfx Nowhere not found"}));
    // Without this the error from Play would satisfy the check meant for Create.
    ClearLog();
    EXPECT_EQ(missing.Create(parent.GetTransform()), nullptr);
    EXPECT_TRUE(HasLog(Engine::ELogLevel::Error, {"vfx Nowhere not found"}));
    EXPECT_EQ(VFXManager::GetTemplate("Nowhere"), nullptr);
    EXPECT_EQ(manager->GetTransform().ChildCount(), 0u);
}

TEST_F(VFXTest, AValidEffectWithoutAManagerIsReportedNotDropped) {
    Engine::DestroyNow(&manager->GetEntity());
    EXPECT_EQ(VFX("Spawn").Play({}), nullptr);
    EXPECT_TRUE(HasLog(Engine::ELogLevel::Warning, {"no VFXManager", "Spawn"}));
}

// From the template only the height survives: y is 3 + 1.5 = 4.5, while its x of 0.5 is ignored
// and its 30 degrees give way to the 90 passed in.
TEST_F(VFXTest, CreateVFXPlacesAtThePointTurnedAndRaisedByTheTemplatesOwnHeight) {
    Tarvolin::Testing::TestAssets assets;
    assets.Write("VFX/Lifted.json", LiftedEffect);
    Engine::Ref<Entity> copy = manager->CreateVFX("Lifted", {2, 3, 0}, 90);
    ASSERT_TRUE(copy);
    EXPECT_EQ(copy->GetTransform().Parent(), &manager->GetTransform());
    ExpectAt(*copy, {2, 3 + 1.5f, 0});
    EXPECT_FLOAT_EQ(copy->GetTransform().Rotation(), 90);
}

TEST_F(VFXTest, PlayLeavesTheEffectForItsLifetimeThenRemovesIt) {
    Tarvolin::Testing::TestAssets assets;
    assets.Write("VFX/Lifted.json", LiftedEffect);
    Engine::Ref<Entity> copy = VFX("Lifted").Play({-2, 0, 0});
    ASSERT_TRUE(copy);
    ExpectAt(*copy, {-2, 1.5f, 0});
    EXPECT_EQ(copy->GetTransform().Rotation(), 0);
    // Looks half a second before the lifetime ends, then half a second after it, so neither check
    // depends on the exact frame of removal.
    Seconds(VFXManager::PlayLifetime - 0.5f);
    EXPECT_TRUE(copy);
    Seconds(1);
    EXPECT_FALSE(copy);
}

// The unit's world position is (3 + 1, 1 - 2) = (4, -1). The copy lands exactly there, without the
// template's height that Play adds.
TEST_F(VFXTest, CreatePlacesAtTheParentsWorldPositionWithoutFollowingIt) {
    Tarvolin::Testing::TestAssets assets;
    assets.Write("VFX/Lifted.json", LiftedEffect);
    Entity& holder = FromJson(R"({"name": "Holder", "transform": {"position": [3, 1, 0]},
                                  "children": [{"name": "Unit", "transform": {"position": [1, -2, 0]}}]})");
    Engine::Transform& unit = *holder.GetTransform().FindChild("Unit");
    Engine::Ref<Entity> copy = VFX("Lifted").Create(unit);
    ASSERT_TRUE(copy);
    ExpectAt(*copy, {4, -1, 0});
    EXPECT_FALSE(copy->GetTransform().IsChildOf(unit));
    unit.SetPosition({0, 0, 0});
    ExpectAt(*copy, {4, -1, 0});
    // Waiting past PlayLifetime shows that the limit set for played effects does not apply to
    // created ones.
    Seconds(VFXManager::PlayLifetime + 1);
    EXPECT_TRUE(copy) << "a created effect lives until it is destroyed";
}

}  // namespace
