/*
 * Checks how records with a Reflect method are written to JSON text and read back. One Settings
 * record gathers the field kinds; tests fill it or feed it text, then compare single members or
 * the whole record written out again. Three outcomes are kept apart: a value of the wrong type is
 * an error on that field, a number out of range is a warning, and text that is no JSON object
 * fails the whole read. Messages are checked both in the returned error list and in the engine
 * log, so tests that loop over cases clear the log first.
 */
#include <fmt/format.h>
#include <gtest/gtest.h>

#include "engine/assets/IdRecord.h"
#include "engine/assets/JsonText.h"
#include "engine/assets/LocalizationKey.h"
#include "engine/assets/SceneRef.h"
#include "engine/assets/TemplateRef.h"
#include "tests/engine/assets/AssetsTestSupport.h"

namespace Tarvolin::Testing {
namespace {
using namespace Engine;

// Has no EnumNames overload, so it is written and read as its number: Hard is 1 in the expected
// text. EShape has none either, but gets its names at the f.Enum call in Settings::Reflect.
enum class EDifficulty { Easy, Hard };
enum class EShape { Round, Square };

struct Wave {
    int32_t count = 0;
    float delay = 0;
    void Reflect(Fields& f) {
        f.Field("count", count);
        f.Field("delay", delay);
    }
};

// Reading and writing both go through Reflect, so the order of its calls is the key order in the
// text. A member left out of Reflect is neither written nor read, and a new one also changes the
// exact text expected by the round trip test.
struct Settings {
    bool sound = true;
    int32_t level = 1;
    int64_t coins = 0;
    float volume = 0.5f;
    double ratio = 0.25;
    std::string name = "Player";
    ETestTeam team = ETestTeam::Neutral;
    EDifficulty difficulty = EDifficulty::Easy;
    EShape shape = EShape::Round;
    Vector2 offset;
    // The nonzero z makes it visible whether a two-number form touches it.
    Vector3 spawn{0, 0, 5};
    Color tint;
    Range delay{1, 2};
    std::vector<int32_t> scores;
    std::vector<bool> flags;
    Wave first;
    std::vector<Wave> waves;
    IdRecord unit;
    LocalizationKey title;
    SceneRef scene;
    TemplateRef unitTemplate;

    void Reflect(Fields& f) {
        f.Field("sound", sound);
        f.Field("level", level);
        f.Field("coins", coins);
        f.Field("volume", volume, {0, 1});
        f.Field("ratio", ratio);
        f.Field("name", name);
        f.Field("team", team);
        f.Field("difficulty", difficulty);
        f.Enum("shape", shape, {"Round", "Square"});
        f.Field("offset", offset);
        f.Field("spawn", spawn);
        f.Field("tint", tint);
        f.Field("delay", delay);
        f.Field("scores", scores);
        f.Field("flags", flags);
        f.Field("first", first);
        f.Field("waves", waves);
        f.Field("unit", unit);
        f.Field("title", title);
        f.Field("scene", scene);
        f.Field("unitTemplate", unitTemplate);
    }
};

class FieldsTest : public EngineTest {};

TEST_F(FieldsTest, RoundTripsAPlainRecordThroughTextWithItsKeysInDeclarationOrder) {
    Settings written;
    written.sound = false;
    written.level = 7;
    // Above the 32-bit limit of 2,147,483,647, so narrowing at any step would change it.
    written.coins = 5'000'000'000;
    // As a double this float is about 0.10000000149, so the expected "0.1" holds only if the
    // writer prints the shortest digits that suit a float.
    written.volume = 0.1f;
    written.name = "Ana";
    written.team = ETestTeam::Enemy;
    written.difficulty = EDifficulty::Hard;
    written.shape = EShape::Square;
    written.offset = {1.5f, -2};
    written.spawn = {1, 2, 3};
    written.tint = {1, 0, 0, 0.5f};
    written.delay = {0.25f, 4};
    written.scores = {3, 1, 2};
    written.flags = {true, false};
    written.first = {2, 0.5f};
    written.waves = {{1, 0}, {4, 1.25f}};
    written.unit.id = 12;
    written.title.id = "menu.title";
    written.scene.SetPath("Scenes/Battle");
    written.unitTemplate.SetPath("Templates/Unit");

    std::string text = ToJsonText(written, -1);
    // An indent of -1 gives a single compact line. ratio was not assigned yet appears, so defaults
    // are written too. Whole floats keep a decimal part, -2 becoming -2.0, while integers have
    // none.
    EXPECT_EQ(text,
              R"({"sound":false,"level":7,"coins":5000000000,"volume":0.1,"ratio":0.25,"name":"Ana","team":"Enemy",)"
              R"("difficulty":1,"shape":"Square","offset":[1.5,-2.0],"spawn":[1.0,2.0,3.0],"tint":[1.0,0.0,0.0,0.5],)"
              R"("delay":{"min":0.25,"max":4.0},"scores":[3,1,2],"flags":[true,false],"first":{"count":2,"delay":0.5},)"
              R"("waves":[{"count":1,"delay":0.0},{"count":4,"delay":1.25}],"unit":{"id":12},"title":{"id":"menu.title"},)"
              R"("scene":"Scenes/Battle","unitTemplate":"Templates/Unit"})");

    Settings read;
    std::vector<std::string> errors;
    ASSERT_TRUE(FromJsonText(text, read, &errors, "Saves/Test.json"));
    EXPECT_TRUE(errors.empty());
    // Writing the record again compares all reflected members at once; the checks below only pick
    // out a few.
    EXPECT_EQ(ToJsonText(read, -1), text);
    EXPECT_EQ(read.coins, 5'000'000'000);
    EXPECT_EQ(read.team, ETestTeam::Enemy);
    EXPECT_EQ(read.waves[1].count, 4);
    EXPECT_EQ(read.unitTemplate.Path(), "Templates/Unit");
}

TEST_F(FieldsTest, ReadsTheAlternativeAuthoredForms) {
    Settings read;
    // A whole number such as 4.0 is accepted for an integer, an enum with names also takes its
    // number, and null leaves the scene path empty.
    ASSERT_TRUE(FromJsonText(R"({"level": 4.0, "difficulty": 1, "team": 2, "tint": "#336699", "spawn": [7, 8],
                                 "delay": [3, 4], "offset": [1, 2], "scene": null})",
                             read));
    EXPECT_EQ(read.level, 4);
    EXPECT_EQ(read.difficulty, EDifficulty::Hard);
    EXPECT_EQ(read.team, ETestTeam::Enemy);
    // Two hex digits make one channel: 0x33 is 51, and 51 / 255 is 0.2. Likewise 0x66 gives 0.4
    // and 0x99 gives 0.6. With no alpha digits, alpha is 1.
    EXPECT_NEAR(read.tint.r, 0.2f, 1e-6);
    EXPECT_NEAR(read.tint.g, 0.4f, 1e-6);
    EXPECT_NEAR(read.tint.b, 0.6f, 1e-6);
    EXPECT_EQ(read.tint.a, 1);
    EXPECT_EQ(read.spawn, (Vector3{7, 8, 5}));  // [x, y] leaves z as it was
    EXPECT_EQ(read.delay, (Range{3, 4}));
    EXPECT_TRUE(read.scene.Path().empty());

    // Reads into the same record, so delay starts as {3, 4}. Only max is named, min stays 3, and
    // the result is {3, 9}.
    ASSERT_TRUE(FromJsonText(R"({"tint": [0, 1, 0], "delay": {"max": 9}})", read));
    EXPECT_EQ(read.tint, (Color{0, 1, 0, 1}));
    EXPECT_EQ(read.delay, (Range{3, 9}));
}

TEST_F(FieldsTest, IgnoresUnknownKeysAndKeepsTheValuesOfAbsentOnes) {
    Settings read;
    read.name = "Kept";
    ASSERT_TRUE(FromJsonText(R"({"nonsense": [1, 2], "level": 3})", read));
    EXPECT_EQ(read.level, 3);
    EXPECT_EQ(read.name, "Kept");
    // An unknown key passes without a warning, so a misspelled key in a file goes unreported.
    EXPECT_FALSE(HasLog(ELogLevel::Error, {"Assets"}));
    EXPECT_FALSE(HasLog(ELogLevel::Warning, {"Assets"}));
}

TEST_F(FieldsTest, AValueOfTheWrongTypeKeepsTheDefaultAndIsLoggedWithFileAndField) {
    struct Case {
        const char* json;
        const char* field;
    };
    // Field paths use a dot for a nested member and an index in brackets for a list item. Of the
    // level cases, 2.5 is not whole and 3000000000 does not fit in 32 bits.
    const Case cases[] = {
        {R"({"sound": 1})", "field 'sound'"},
        {R"({"level": "high"})", "field 'level'"},
        {R"({"level": 2.5})", "field 'level'"},
        {R"({"level": 3000000000})", "field 'level'"},
        {R"({"volume": "loud"})", "field 'volume'"},
        {R"({"name": 5})", "field 'name'"},
        {R"({"team": "Purple"})", "field 'team'"},
        {R"({"shape": "Oval"})", "field 'shape'"},
        {R"({"offset": [1]})", "field 'offset'"},
        {R"({"tint": "#GG0000"})", "field 'tint'"},
        {R"({"scores": {"a": 1}})", "field 'scores'"},
        {R"({"flags": [true, 0]})", "field 'flags[1]'"},
        {R"({"first": {"count": "x"}})", "field 'first.count'"},
        {R"({"first": 3})", "field 'first'"},
        {R"({"scene": 4})", "field 'scene'"},
        {R"({"unitTemplate": "../../secret"})", "field 'unitTemplate'"},
    };
    const std::string defaults = ToJsonText(Settings{}, -1);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.json);
        // Without this, a message left by an earlier case could satisfy the HasLog check.
        ClearLog();
        Settings read;
        std::vector<std::string> errors;
        // The result stays true although a field was bad: it tells whether the text was a JSON
        // object, and the error list tells about fields.
        EXPECT_TRUE(FromJsonText(c.json, read, &errors, "Parameters/Test.json"));
        ASSERT_EQ(errors.size(), 1u);
        EXPECT_NE(errors[0].find("Parameters/Test.json"), std::string::npos) << errors[0];
        EXPECT_NE(errors[0].find(c.field), std::string::npos) << errors[0];
        EXPECT_TRUE(HasLog(ELogLevel::Error, {"Parameters/Test.json", c.field}));
        // Comparing the whole text with the defaults also catches a change to a field the case did
        // not name.
        if (std::string_view(c.field) != "field 'flags[1]'") EXPECT_EQ(ToJsonText(read, -1), defaults);
        else EXPECT_EQ(read.flags, (std::vector<bool>{true, false}));  // the list is read; the bad item keeps its default
    }
}

// name becomes the test's suffix, so it may hold only letters, digits and underscores and must be
// unique; the test also singles out "ListItem" by it. json is a key and value without the outer
// braces, and field is the text the warning must contain.
struct OutOfRangeField {
    const char* name;
    const char* json;
    const char* field;
};

class FieldsOutOfRange : public EngineTest, public testing::WithParamInterface<OutOfRangeField> {};

// One number no field can hold costs that field only: the rest of the document still reads.
TEST_P(FieldsOutOfRange, KeepsTheDefaultWithAWarningNamingTheFieldAndReadsTheRest) {
    Settings read;
    std::vector<std::string> errors;
    // Doubled braces are literal in a format string, so the first case gives {"level": 1e400,
    // "name": "Rest"}. The name stands after the bad number, so it is read only if reading goes
    // on.
    std::string text = fmt::format(R"({{{}, "name": "Rest"}})", GetParam().json);
    ASSERT_TRUE(FromJsonText(text, read, &errors, "Parameters/Test.json"));
    // Unlike a wrong type, an out of range number does not enter the error list. front() is
    // evaluated only when the check fails, and then the list has an item.
    EXPECT_TRUE(errors.empty()) << errors.front();
    EXPECT_TRUE(HasLog(ELogLevel::Warning, {"Parameters/Test.json", GetParam().field, "out of range"}));
    EXPECT_EQ(read.name, "Rest");
    Settings expected;
    expected.name = "Rest";
    if (std::string_view(GetParam().name) == "ListItem") expected.scores = {1, 0};  // only the item keeps its default
    EXPECT_EQ(ToJsonText(read, -1), ToJsonText(expected, -1));
}

// 1e400 is beyond a double, whose limit is about 1.8e308. 1e300 and 1e39 fit a double but not a
// float, whose limit is about 3.4e38. The volume cases keep the default 0.5 and are not clamped to
// 1.
INSTANTIATE_TEST_SUITE_P(Cases, FieldsOutOfRange,
                         testing::Values(OutOfRangeField{"Integer", R"("level": 1e400)", "field 'level'"},
                                         OutOfRangeField{"WideInteger", R"("coins": -1e400)", "field 'coins'"},
                                         OutOfRangeField{"Float", R"("volume": 1e400)", "field 'volume'"},
                                         OutOfRangeField{"FloatBeyondFloats", R"("volume": 1e300)", "field 'volume'"},
                                         OutOfRangeField{"Double", R"("ratio": -1e400)", "field 'ratio'"},
                                         OutOfRangeField{"EnumByNumber", R"("team": 1e400)", "field 'team'"},
                                         OutOfRangeField{"VectorItem", R"("offset": [1, 1e400])", "field 'offset'"},
                                         OutOfRangeField{"ColourItem", R"("tint": [1e39, 0, 0])", "field 'tint'"},
                                         OutOfRangeField{"RangePair", R"("delay": [0, 1e400])", "field 'delay'"},
                                         OutOfRangeField{"ListItem", R"("scores": [1, 1e400])", "field 'scores[1]'"},
                                         OutOfRangeField{"NestedRecord", R"("first": {"delay": 1e400})",
                                                         "field 'first.delay'"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(FieldsTest, ClampsAFloatOutsideItsAuthoringRangeWithAWarning) {
    Settings read;
    // 3 is an ordinary float, so it is clamped to the nearer end of 0..1 instead of being dropped.
    // With no error list passed, the log is the only place the warning shows.
    ASSERT_TRUE(FromJsonText(R"({"volume": 3})", read, nullptr, "Parameters/Audio.json"));
    EXPECT_EQ(read.volume, 1);
    EXPECT_TRUE(HasLog(ELogLevel::Warning, {"Parameters/Audio.json", "field 'volume'", "outside 0..1"}));
}

TEST_F(FieldsTest, RefusesTextThatIsNotAJsonObjectAndLeavesTheRecordAsItWas) {
    // Valid JSON of the wrong kind, an object cut short, and no text at all. Each gives one error.
    for (const char* text : {"[1, 2]", "{\"level\": ", ""}) {
        SCOPED_TRACE(text);
        Settings read;
        // Differs from the default of 1, so a reader that reset the record before failing would be
        // caught.
        read.level = 9;
        std::vector<std::string> errors;
        EXPECT_FALSE(FromJsonText(text, read, &errors, "Saves/Broken.json"));
        EXPECT_EQ(read.level, 9);
        ASSERT_EQ(errors.size(), 1u);
        EXPECT_NE(errors[0].find("Saves/Broken.json"), std::string::npos);
    }
}

}  // namespace
}  // namespace Tarvolin::Testing
