/*
 * Supplies components that the tests can build from data files and then inspect. TestHealth and
 * TestMover hand their members to a Fields visitor under text keys, and TestProbe records its
 * lifecycle calls in a list that outlives a single test. The AssetsTest fixture boots the engine,
 * registers the types by name, sets the asset root and then empties that list.
 */
#pragma once
// Component types and a fixture shared by the assets tests: the engine booted, these types registered and
// Assets pointed at tests/engine/assets/data.
#include <filesystem>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/Assets.h"
#include "engine/assets/ComponentTypes.h"
#include "engine/assets/Fields.h"
#include "engine/assets/TemplateRef.h"
#include "engine/core/Entity.h"
#include "tests/support/EngineTest.h"

namespace Tarvolin::Testing {

enum class ETestTeam { Neutral, Player, Enemy };
// Selected by overload on the enum type, so the argument's value is unused. Names stand in
// enumerator order: Enemy is 2 and finds names[2]. The array is static, so the returned span
// outlives the call.
inline std::span<const std::string_view> EnumNames(ETestTeam) {
    static constexpr std::string_view names[] = {"Neutral", "Player", "Enemy"};
    return names;
}

class TestHealth : public Engine::Component {
public:
    int max = 100;
    int current = 100;
    void Reflect(Engine::Fields& f) override {
        f.Field("max", max);
        f.Field("current", current);
    }
    const char* TypeName() const override { return "TestHealth"; }
};

class TestMover : public Engine::Component {
public:
    float speed = 1;
    ETestTeam team = ETestTeam::Neutral;
    Engine::Ref<Engine::Entity> target;
    Engine::Ref<Engine::Transform> tip;
    Engine::Ref<TestHealth> partner;
    std::vector<Engine::Ref<TestHealth>> allies;
    std::vector<Engine::Vector2> waypoints;
    Engine::Color tint;
    Engine::TemplateRef projectile;
    void Reflect(Engine::Fields& f) override {
        // The pair is the authoring range; a float read outside it is clamped with a warning.
        f.Field("speed", speed, {0, 10});
        f.Field("team", team);
        f.Field("target", target);
        f.Field("tip", tip);
        f.Field("partner", partner);
        f.Field("allies", allies);
        f.Field("waypoints", waypoints);
        f.Field("tint", tint);
        f.Field("projectile", projectile);
    }
    const char* TypeName() const override { return "TestMover"; }
};

/// Notes its creation step and first frame in one shared list, with how many components its tree had at creation.
class TestProbe : public Engine::Component {
public:
    struct Note {
        std::string what;
        std::string entity;
        size_t componentsInTree = 0;
    };
    static std::vector<Note>& Notes() {
        static std::vector<Note> notes;
        return notes;
    }
    void OnCreated() override {
        // Climbs to the root so the count covers the whole tree and not just this entity's branch.
        Engine::Transform* top = &GetTransform();
        while (top->Parent()) top = top->Parent();
        Notes().push_back({"created", GetEntity().Name(), top->GetEntity().FindAllBelow<Engine::Component>(true).size()});
    }
    void OnFirstFrame() override { Notes().push_back({"first frame", GetEntity().Name()}); }
    const char* TypeName() const override { return "TestProbe"; }
};

class AssetsTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        Engine::ComponentTypes::Register<TestHealth>("TestHealth");
        Engine::ComponentTypes::Register<TestMover>("TestMover");
        Engine::ComponentTypes::Register<TestProbe>("TestProbe");
        Engine::Assets::SetRoot(DataFolder());
        // The list is static and would otherwise carry notes over from an earlier test in the same
        // process.
        TestProbe::Notes().clear();
    }
    [[nodiscard]] static std::filesystem::path DataFolder() {
        // parent_path drops the last component, so the macro must not end in a slash: "a/b/" would
        // give "a/b", not "a".
        return std::filesystem::path(TARVOLIN_SOURCE_ASSETS).parent_path() / "tests/engine/assets/data";
    }
};

}  // namespace Tarvolin::Testing
