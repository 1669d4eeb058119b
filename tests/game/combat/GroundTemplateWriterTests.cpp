/*
 * Regenerates the ground of level templates and checks what ends up in the file. The fixture
 * assembles a small level from JSON fragments, writes it to a temporary folder, runs the writer on
 * it and reads the text back, either to parse it or to compare it byte for byte. Failing runs must
 * return false, log an error and leave the folder as it was. The parameterized suite at the end
 * regenerates the stored arenas in memory and compares them with Difference, which names the first
 * place where two documents part.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fmt/format.h>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>

#include "engine/assets/JsonValue.h"
#include "game/combat/GroundTemplateWriter.h"
#include "tests/engine/platform/TemporaryFolder.h"
#include "tests/game/combat/GroundTest.h"

using namespace Engine;
using Tarvolin::Gameplay::GroundTemplateWriter;

namespace {

// Binary mode keeps line endings as they are, so two results can be compared byte for byte. A file
// that cannot be opened gives an empty string rather than an error.
std::string ReadText(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

/// Where two documents differ, "" when they match: same kinds, keys in the same order, numbers within `tolerance`
/// (the stored numbers went through text once).
std::string Difference(const JsonValue& a, const JsonValue& b, const std::string& at, double tolerance) {
    // Numbers are settled before the kinds are compared, so only the tolerance decides for them:
    // with 1e-4, 0.50004 matches 0.5 and 0.5002 does not.
    if (a.IsNumber() && b.IsNumber())
        return std::fabs(a.AsNumber() - b.AsNumber()) <= tolerance ? "" : fmt::format("{}: {} vs {}", at, a.Describe(), b.Describe());
    if (a.Kind() != b.Kind()) return fmt::format("{}: {} vs {}", at, a.Describe(), b.Describe());
    if (a.IsArray()) {
        // Sizes are checked first because the loop indexes both arrays by the length of `a`.
        if (a.Items().size() != b.Items().size()) return fmt::format("{}: {} vs {} items", at, a.Items().size(), b.Items().size());
        for (size_t i = 0; i < a.Items().size(); ++i)
            if (auto d = Difference(a.Items()[i], b.Items()[i], fmt::format("{}[{}]", at, i), tolerance); !d.empty()) return d;
        return "";
    }
    if (a.IsObject()) {
        if (a.Members().size() != b.Members().size()) return fmt::format("{}: {} vs {} keys", at, a.Members().size(), b.Members().size());
        // Members are paired by position and not looked up by key, so the same keys in another
        // order count as a difference. `at` grows on the way down into a path such as
        // "Sky.components[0].points".
        for (size_t i = 0; i < a.Members().size(); ++i) {
            const auto& [key, value] = a.Members()[i];
            if (key != b.Members()[i].first) return fmt::format("{}: key '{}' vs '{}'", at, key, b.Members()[i].first);
            if (auto d = Difference(value, b.Members()[i].second, at + "." + key, tolerance); !d.empty()) return d;
        }
        return "";
    }
    // What is left here is neither a number, an array nor an object, so plain equality decides.
    return a == b ? "" : fmt::format("{}: {} vs {}", at, a.Describe(), b.Describe());
}

class GroundTemplateWriterTest : public Tarvolin::Testing::GroundTest {
protected:
    /// A level template with something besides its ground, and keys in an order of their own.
    static std::string LevelJson(const std::string& groundComponents) {
        // `groundComponents` lands inside the brackets of an array, so it is a comma-separated
        // list of objects without brackets of its own. An empty string gives a ground with no
        // components, which is still valid JSON.
        return R"({"name": "Level", "children": [
          {"name": "Sky", "components": [{"type": "SplineShape", "fillColor": "#8ED3F5", "points": [{"position": [-5, 3]}]}]},
          {"name": "Ground", "transform": {"scale": [1, 1, 1]}, "components": [)" + groundComponents + R"(],
           "children": [{"name": "Road", "children": [
             {"name": "Main", "components": [{"type": "SplineShape", "edgeWidth": 0.1, "points": []}]},
             {"name": "Deep", "components": [{"type": "SplineShape"}]},
             {"name": "Lip", "components": [{"type": "SplineShape"}]}]}]}]})";
    }
    /// The generator of that level; `extra` fields come last and override its own.
    static std::string Generator(const std::string& extra = "") {
        // `extra` is appended straight after the value 2.5, so it must begin with a comma when it
        // is not empty.
        return R"({"type": "GroundGenerator", "roadRoot": "Ground/Road", "roadShapes": ["Ground/Road/Main",
            "Ground/Road/Deep", "Ground/Road/Lip"], "roadOffset": [-6, -4.5], "topPartOffset": [0, -0.5], "length": 6,
            "xMultiplier": 2.5)" + extra + "}";
    }
    static constexpr const char* Collider = R"({"type": "PolygonCollider", "mode": "Outline"})";
};

TEST_F(GroundTemplateWriterTest, StoresTheGeneratedGroundAndColliderAndKeepsTheRestOfTheFile) {
    Engine::Testing::TemporaryFolder folder;
    std::filesystem::path file = folder.Path() / "Level.json";
    // The unnamed stream is destroyed at the end of this statement, which flushes and closes the
    // file before the writer opens it.
    std::ofstream(file) << LevelJson(Generator() + ", " + Collider);
    ASSERT_TRUE(GroundTemplateWriter::Regenerate(file, "Templates/Levels/Level.json"));

    std::string error;
    auto stored = JsonValue::Parse(ReadText(file), error);
    ASSERT_TRUE(stored) << error;
    const JsonValue& sky = stored->Find("children")->Items()[0];
    // LevelJson("") rebuilds the authored text, and the sky does not depend on the argument. Zero
    // tolerance means that nothing outside the ground may move at all.
    EXPECT_EQ(Difference(sky, Parse(LevelJson("")).Find("children")->Items()[0], "Sky", 0), "");
    const JsonValue& ground = stored->Find("children")->Items()[1];
    const JsonValue& road = ground.Find("children")->Items()[0];
    // The authored Road has no transform, so this one was added by the writer: the generator's
    // roadOffset [-6, -4.5] with a z of 0.
    EXPECT_EQ(road.Find("transform")->Find("position")->Describe(), "[-6.0,-4.5,0.0]");
    const JsonValue& main = road.Find("children")->Items()[0].Find("components")->Items()[0];
    // Six points bound the five segments counted for the collider below.
    EXPECT_EQ(main.Find("points")->Items().size(), 6u);
    // Member 0 is "type", so edgeWidth is still second, as authored, although "points" after it
    // was replaced.
    EXPECT_EQ(main.Members()[1].first, "edgeWidth") << "authored keys keep their place";
    const JsonValue& collider = ground.Find("components")->Items()[1];
    // That makes 80 + 1 + 2 = 83 points. Neighbouring segments share a sample, so the single extra
    // one is the end of the last segment.
    EXPECT_EQ(collider.Find("mode")->AsString(), "Outline");
    // Five segments of 16 samples along the surface, then the two bottom corners.
    EXPECT_EQ(collider.Find("paths")->Items().at(0).Items().size(), 5u * 16 + 1 + 2);

    // What was stored is what the generator makes again: a second run changes nothing.
    std::string first = ReadText(file);
    ASSERT_TRUE(GroundTemplateWriter::Regenerate(file, "Templates/Levels/Level.json"));
    EXPECT_EQ(ReadText(file), first);
}

TEST_F(GroundTemplateWriterTest, ATemplateItCannotStoreGroundInIsLeftUntouched) {
    struct Case {
        const char* name;
        std::string components;
        const char* message;
    };
    // Each case takes away one thing the writer needs and keeps the others, so the expected
    // message can only come from that gap.
    const Case cases[] = {
        {"no generator", Collider, "no GroundGenerator"},
        {"no collider", Generator(), "no PolygonCollider"},
        {"no road root", Generator(R"(, "roadRoot": null)") + ", " + Collider, "no roadRoot"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Without this, a message logged for an earlier case could satisfy the check of a later
        // one.
        ClearLog();
        Engine::Testing::TemporaryFolder folder;
        std::filesystem::path file = folder.Path() / "Level.json";
        std::string text = LevelJson(c.components);
        std::ofstream(file) << text;
        EXPECT_FALSE(GroundTemplateWriter::Regenerate(file, "Templates/Levels/Level.json"));
        EXPECT_EQ(ReadText(file), text);
        EXPECT_TRUE(HasLog(ELogLevel::Error, {c.message}));
        // The distance from the folder's first entry to the end iterator is its number of entries,
        // and the level file itself is the one.
        EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.Path()), {}), 1) << "no temporary file left";
    }
}

TEST_F(GroundTemplateWriterTest, AnUnreadableOrBrokenFileIsReportedNotWritten) {
    Engine::Testing::TemporaryFolder folder;
    EXPECT_FALSE(GroundTemplateWriter::Regenerate(folder.Path() / "Missing.json", "Templates/Levels/Missing.json"));
    EXPECT_TRUE(HasLog(ELogLevel::Error, {"cannot read"}));
    // A failed read must not leave a new file behind under the missing name.
    EXPECT_FALSE(std::filesystem::exists(folder.Path() / "Missing.json"));

    std::filesystem::path broken = folder.Path() / "Broken.json";
    // The object is cut off after a comma, so it cannot be parsed.
    std::ofstream(broken) << R"({"name": "Level", )";
    EXPECT_FALSE(GroundTemplateWriter::Regenerate(broken, "Templates/Levels/Broken.json"));
    EXPECT_EQ(ReadText(broken), R"({"name": "Level", )");
}

/// Each stored arena's ground is what its generator makes from its stored fields, so a hand edit of the outline
/// or the collider that drifts from the generator is caught.
class StoredArenaGround : public GroundTemplateWriterTest, public ::testing::WithParamInterface<int> {};

TEST_P(StoredArenaGround, MatchesWhatItsGeneratorMakes) {
    std::string source = fmt::format("Templates/Levels/Arena{}.json", GetParam());
    std::string error;
    auto stored = JsonValue::Parse(ReadText(std::filesystem::path(TARVOLIN_SOURCE_ASSETS) / source), error);
    ASSERT_TRUE(stored) << source << ": " << error;
    // Regenerated hands back a document to compare, where Regenerate writes to the file, so this
    // test calls nothing that rewrites the stored arena.
    std::optional<JsonValue> regenerated = GroundTemplateWriter::Regenerated(*stored, source);
    ASSERT_TRUE(regenerated) << source;
    // The regenerated document is passed first, so in a message such as "1.5 vs 1.6" the
    // generator's value stands on the left and the stored one on the right.
    EXPECT_EQ(Difference(*regenerated, *stored, source, 1e-4), "")
        << "regenerate it with: tarvolin --dev --generate-ground " << GetParam();
}

// The end of Range is exclusive, so this covers Arena1 to Arena5. A further arena is checked only
// once the end is raised.
INSTANTIATE_TEST_SUITE_P(Ground, StoredArenaGround, ::testing::Range(1, 6),
                         [](const auto& info) { return fmt::format("Arena{}", info.param); });

}  // namespace
