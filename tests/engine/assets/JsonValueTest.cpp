/*
 * Holds JsonValue's writer and parser to the behaviour of the nlohmann library. For writing,
 * ToLibrary rebuilds a value as a library value and both texts must match byte for byte, over
 * chosen and pseudo-random strings and numbers. For reading, both parse the same text and must
 * agree on whether it is valid and on what it prints as. The remaining tests set expectations of
 * their own: numbers beyond a double, objects with many repeated keys, the nesting bound, and the
 * position and source named in errors.
 */
#include <fmt/format.h>
#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <nlohmann/json.hpp>
#include <random>
#include <string>
#include <vector>

#include "engine/assets/JsonText.h"
#include "engine/assets/JsonValue.h"
#include "tests/support/EngineTest.h"

namespace Tarvolin::Testing {
namespace {
using Engine::JsonValue;
using Json = nlohmann::ordered_json;

// Copies the value recursively, one library node for each node. ordered_json keeps insertion
// order, so members print in the order Members() gives them; the plain json type would sort the
// keys and the texts would differ. The final return is reached only by a kind outside the switch.
Json ToLibrary(const JsonValue& value) {
    switch (value.Kind()) {
        case JsonValue::EKind::Null: return nullptr;
        case JsonValue::EKind::Bool: return value.AsBool();
        case JsonValue::EKind::Integer: return value.AsInteger();
        case JsonValue::EKind::Number: return value.AsNumber();
        case JsonValue::EKind::String: return value.AsString();
        case JsonValue::EKind::Array: {
            Json array = Json::array();
            for (auto& item : value.Items()) array.push_back(ToLibrary(item));
            return array;
        }
        case JsonValue::EKind::Object: {
            Json object = Json::object();
            for (auto& [key, member] : value.Members()) object[key] = ToLibrary(member);
            return object;
        }
    }
    return nullptr;
}

// The text the JSON library writes for the same value: what Dump printed while it went through the library.
std::string LibraryText(const JsonValue& value, int indent) {
    // The false leaves non-ASCII characters unescaped. The replace handler puts U+FFFD in place of
    // invalid UTF-8, where the library's default handler would throw.
    return ToLibrary(value).dump(indent, ' ', false, Json::error_handler_t::replace);
}

// Strings made of the bytes where escaping and UTF-8 checking change their answer.
std::vector<std::string> RandomStrings(int count) {
    static constexpr unsigned char bytes[] = {0x00, 0x01, 0x08, 0x09, 0x0a, 0x0c, 0x0d, 0x1f, 0x20, '"',  '\\', '/',
                                              'a',  0x7f, 0x80, 0x8f, 0x90, 0x9f, 0xa0, 0xbf, 0xc0, 0xc1, 0xc2, 0xdf,
                                              0xe0, 0xe1, 0xec, 0xed, 0xee, 0xef, 0xf0, 0xf1, 0xf3, 0xf4, 0xf5, 0xff};
    // A fixed seed repeats the same strings on each run with one standard library. The
    // distributions are not specified exactly, so another library may draw different ones.
    std::mt19937 random(20251223);
    // Both bounds are inclusive, hence the size minus one. Length 0 is possible, so empty strings
    // occur too.
    std::uniform_int_distribution<size_t> length(0, 12), pick(0, std::size(bytes) - 1);
    std::vector<std::string> strings;
    for (int i = 0; i < count; ++i) {
        std::string text(length(random), ' ');
        for (char& c : text) c = char(bytes[pick(random)]);
        strings.push_back(std::move(text));
    }
    return strings;
}

// Takes 64 random bits as a double, which spreads the numbers over the whole exponent range
// instead of crowding them near one size. NaN and infinity are skipped and drawn again, so the
// result has exactly count items; count must not be negative.
std::vector<double> RandomFiniteDoubles(int count) {
    std::mt19937_64 random(20251224);
    std::vector<double> numbers;
    while (numbers.size() < size_t(count)) {
        auto number = std::bit_cast<double>(random());
        if (std::isfinite(number)) numbers.push_back(number);
    }
    return numbers;
}

// Puts every kind of value into one document, with empty and nested containers, escapes inside
// keys as well as texts, and numbers JSON cannot express.
JsonValue RichDocument() {
    JsonValue::Array numbers;
    // Includes negative zero, the smallest and largest positive finite doubles, and sizes near
    // which printing may change between plain and exponent form. double(0.1f) is not 0.1: it
    // carries the float's rounding and needs more digits.
    for (double d : {0.0, -0.0, 0.1, 2.0, -2.5, 3599.5, 1e15, 1e16, 123456789012345680.0, 1e-4, 1e-5, 0.30000000000000004,
                     5e-324, std::numeric_limits<double>::max(), double(0.1f), double(1.25e-7f)})
        numbers.emplace_back(d);
    for (double d : RandomFiniteDoubles(2000)) numbers.emplace_back(d);
    JsonValue::Array texts;
    for (auto& text : RandomStrings(200)) texts.emplace_back(text);
    // NaN and infinity have no JSON form and the library prints them as null, so Dump has to do
    // the same.
    return JsonValue::Object{
        {"null", nullptr},
        {"flags", JsonValue::Array{true, false}},
        {"integers", JsonValue::Array{0, -1, 42, std::numeric_limits<int64_t>::min(), std::numeric_limits<int64_t>::max()}},
        {"numbers", std::move(numbers)},
        {"notFinite", JsonValue::Array{std::numeric_limits<double>::quiet_NaN(), -std::numeric_limits<double>::infinity()}},
        {"text", "caf\xc3\xa9 \xf0\x9f\x98\x80 \"quoted\" back\\slash / tab\t line\n \x01 \x7f bad\xff cut\xe2\x82"},
        {"key \"with\"\nescapes \xc0", "value"},
        {"texts", std::move(texts)},
        {"empty", JsonValue::Object{{"array", JsonValue::Array{}}, {"object", JsonValue::Object{}}, {"text", ""}}},
        {"nested", JsonValue::Array{JsonValue::Array{JsonValue::Object{{"a", JsonValue::Array{1}}}}, JsonValue::Object{}}},
    };
}

class JsonValueTest : public EngineTest {};

TEST_F(JsonValueTest, PrintsARichDocumentExactlyAsTheLibraryWriterDid) {
    const JsonValue document = RichDocument();
    // -1 prints one line, 0 breaks lines without indenting, and 2 and 4 indent by that many spaces
    // for each level.
    for (int indent : {-1, 0, 2, 4}) {
        SCOPED_TRACE(indent);
        EXPECT_EQ(document.Dump(indent), LibraryText(document, indent));
    }
}

TEST_F(JsonValueTest, PrintsEveryStringExactlyAsTheLibraryWriterDid) {
    // The explicit length of 2 keeps the leading zero byte; built from the bare literal, the
    // string would end there and be empty.
    const std::vector<std::string> named = {
        "", "plain", "\"\\/\b\f\n\r\t", std::string("\x00\x1f", 2), "\x7f",
        "\xc3\xa9\xe2\x82\xac\xf0\x9f\x98\x80\xf4\x8f\xbf\xbf",  // é € 😀 U+10FFFF
        "\xc0\xaf", "\xe0\x80\xaf", "\xed\xa0\x80", "\xf4\x90\x80\x80", "\xf5\x80",  // overlong, surrogate, too large
        "\x80", "\xbf\xbf", "\xe2\x82", "\xe2\x82x", "\xf0\x9f\x98", "\xf0\x9f\x98\xc3\xa9", "\xff\xfe",
    };
    // PrintToString escapes unprintable bytes, so a failing string can be read in the output.
    for (auto& text : named) EXPECT_EQ(JsonValue(text).Dump(-1), LibraryText(text, -1)) << testing::PrintToString(text);
    // ASSERT stops at the first mismatch, where EXPECT could report thousands.
    for (auto& text : RandomStrings(20000))
        ASSERT_EQ(JsonValue(text).Dump(-1), LibraryText(text, -1)) << testing::PrintToString(text);
}

TEST_F(JsonValueTest, ReadsTextIntoTheSameValuesAsTheLibrary) {
    // 18446744073709551616 is 2^64 and -9223372036854775809 is one below the smallest 64-bit
    // integer. The library reads both as doubles, so JsonValue must leave its integer kind there
    // as well.
    const std::vector<std::string> texts = {
        R"({"b": 1, "a": [true, false, null], "c": {"d": -0.0, "e": 1e300}})",
        "[1e-400]",  // too close to zero for a double: zero
        R"({"late": 1, "early": 2, "late": {"x": 3}})",  // a repeated key keeps its place and takes the last value
        R"([0, -9223372036854775808, 9223372036854775807, 1.5, 2e3, -1E-2, 0.1])",
        R"(["\u00e9\ud83d\ude00\"\\\/\b\f\n\r\t", "caf)"
        "\xc3\xa9"
        R"("])",
        " \t\n\r{ \"spaced\" : [ 1 , 2 ] } \n",
        R"("just text")",
        "7",
        "null",
        "\xEF\xBB\xBF{\"after a byte order mark\": 1}",
        "[1E+2, -0, 0e0, 18446744073709551616, -9223372036854775809]",
        // Refused by both.
        "", "  ", "{", R"({"a": 1,})", "[1,]", "[1 2]", R"({"a" 1})", "{1: 2}", R"({"a": 1} x)", "01", "1.", ".5",
        "-", "+1", "1e", "tru", "nul", "True", R"("\x")", R"("\u12")", R"("\ud800")", R"("\udc00x")",
        R"("\ud800\u0041")", "\"cut", "\"a\x01b\"", "\"\xff\"", "\"\xc0\xaf\"", "\"\xed\xa0\x80\"",
        std::string("[1,\0]", 4), "/* comment */ 1",
    };
    for (auto& text : texts) {
        SCOPED_TRACE(text);
        std::string error;
        auto value = JsonValue::Parse(text, error);
        // The false turns exceptions off, so refused text comes back as a discarded value. That
        // verdict decides what is expected of JsonValue; the grouping in the list above has no
        // effect on the test.
        Json library = Json::parse(text, nullptr, false);
        if (library.is_discarded()) {
            EXPECT_FALSE(value);
            continue;
        }
        ASSERT_TRUE(value) << error;
        EXPECT_EQ(value->Dump(-1), library.dump());
    }
}

struct OutOfRangeCase {
    const char* name;
    const char* text;
    double value;
};

class JsonNumbersBeyondTheDoubleRange : public EngineTest, public testing::WithParamInterface<OutOfRangeCase> {};

TEST_P(JsonNumbersBeyondTheDoubleRange, ReadAsInfiniteWhenTooLargeAndAsZeroWhenTooSmall) {
    std::string error;
    // Members on both sides of the number show that the parser takes exactly its characters and
    // then goes on.
    auto value = JsonValue::Parse(fmt::format(R"({{"before": 1, "number": {}, "after": 2}})", GetParam().text), error);
    ASSERT_TRUE(value) << error;
    const JsonValue* number = value->Find("number");
    ASSERT_TRUE(number && number->IsNumber());
    EXPECT_EQ(number->AsNumber(), GetParam().value);
    // -0.0 == 0.0 is true, so the comparison above cannot tell them apart; the sign bit can.
    EXPECT_EQ(std::signbit(number->AsNumber()), std::signbit(GetParam().value));
    EXPECT_EQ(value->Find("after")->AsInteger(), 2) << "the rest of the document still reads";
}

constexpr double infinity = std::numeric_limits<double>::infinity();
// A 1 with 310 zeros, about 1e310, is too large without any exponent. It has to live at namespace
// scope because the case below keeps only a pointer to its characters.
const std::string manyDigits = "1" + std::string(310, '0') + ".5";
// Neither the digits nor the exponent decides alone: 0.001e312 is 1e309, too large, and
// 1000000e-330 is 1e-324, less than half the smallest double, so it rounds to zero. The huge
// exponents do not fit a 64-bit integer themselves, so their direction has to survive that
// overflow.
INSTANTIATE_TEST_SUITE_P(Cases, JsonNumbersBeyondTheDoubleRange,
                         testing::Values(OutOfRangeCase{"Large", "1e400", infinity},
                                         OutOfRangeCase{"NegativeLarge", "-1e400", -infinity},
                                         OutOfRangeCase{"JustAboveTheLargestDouble", "1.8e308", infinity},
                                         OutOfRangeCase{"ManyDigitsNoExponent", manyDigits.c_str(), infinity},
                                         OutOfRangeCase{"SmallDigitsLargeExponent", "0.001e312", infinity},
                                         OutOfRangeCase{"LargeDigitsSmallExponent", "1000000e-330", 0.0},
                                         OutOfRangeCase{"Small", "1e-400", 0.0},
                                         OutOfRangeCase{"NegativeSmall", "-1e-400", -0.0},
                                         OutOfRangeCase{"HugeExponent", "1e99999999999999999999", infinity},
                                         OutOfRangeCase{"HugeNegativeExponent", "-2E-99999999999999999999", -0.0}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(JsonValueTest, ReadsAnObjectOfManyKeysInOrderKeepingEachRepeatedKeysFirstPlaceAndLastValue) {
    // Each key ending in 9 repeats the key five before it (ending in 4) with its own value.
    constexpr int count = 300000;
    std::string text = "{";
    // For i = 9 this writes "k4": 9, so k4 appears first with 4 and later with 9.
    for (int i = 0; i < count; ++i) text += fmt::format(R"({}"k{}": {})", i ? "," : "", i % 10 == 9 ? i - 5 : i, i);
    text += "}";
    std::string error;
    auto value = JsonValue::Parse(text, error);
    ASSERT_TRUE(value) << error;
    const auto& members = value->Members();
    // One entry in ten repeats an earlier key: 300000 entries leave 270000 members.
    ASSERT_EQ(members.size(), size_t(count - count / 10));
    size_t next = 0;
    for (int key = 0; key < count; ++key) {
        // Keys ending in 9 were not written under their own number. next counts only real members,
        // so it falls one further behind key at each skip.
        if (key % 10 == 9) continue;
        ASSERT_EQ(members[next].first, fmt::format("k{}", key));
        // k14 must hold 19, the value of its repeat, while k15 holds 15.
        ASSERT_EQ(members[next].second.AsInteger(), key % 10 == 4 ? key + 5 : key) << members[next].first;
        ++next;
    }
}

TEST_F(JsonValueTest, RefusesNestingBeyondTheBoundWithoutExhaustingTheStack) {
    // nested(2, "[", "]") gives [[1]].
    auto nested = [](int depth, std::string_view open, std::string_view close) {
        std::string text;
        for (int i = 0; i < depth; ++i) text += open;
        text += "1";
        for (int i = 0; i < depth; ++i) text += close;
        return text;
    };
    struct Case {
        std::string text;
        bool accepted;
    };
    const int bound = JsonValue::MaxNestingDepth;
    // One repeat of {"a":[ opens two levels, so bound / 2 repeats reach the bound exactly only
    // while the bound is even. The wrapped case relies on that to be one level over.
    const std::vector<Case> cases = {
        {nested(bound, "[", "]"), true},
        {nested(bound / 2, R"({"a":[)", "]}"), true},
        {"[\"" + std::string(1000, '[') + "\"]", true},  // brackets inside text do not nest
        {nested(bound + 1, "[", "]"), false},
        {"[" + nested(bound / 2, R"({"a":[)", "]}") + "]", false},
        {std::string(100000, '['), false},
        {nested(100000, R"({"a":)", "}"), false},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.text.substr(0, 24));
        std::string error;
        auto value = JsonValue::Parse(c.text, error);
        EXPECT_EQ(value.has_value(), c.accepted) << error;
        if (!c.accepted) {
            // The reason must be the nesting. The case with 100000 open brackets is never closed,
            // so the bound has to be noticed before the end of the text.
            EXPECT_NE(error.find(fmt::format("nested more than {} levels", bound)), std::string::npos) << error;
        }
    }
}

TEST_F(JsonValueTest, ParseErrorsSayWhereTheTextBreaksAndTheReaderNamesItsSource) {
    std::string error;
    EXPECT_FALSE(JsonValue::Parse("{\"a\": 1,\n  \"b\": }", error));
    // Lines and columns count from 1: after two spaces, "b", the colon and a space, the brace is
    // the eighth character of the second line.
    EXPECT_NE(error.find("line 2, column 8"), std::string::npos) << error;

    std::vector<std::string> errors;
    // ParseJsonObject puts the source name before the parser's message and sends it to both the
    // list and the log.
    EXPECT_FALSE(Engine::ParseJsonObject(std::string(100000, '['), "Parameters/Deep.json", &errors));
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("Parameters/Deep.json: arrays and objects nested more than"), std::string::npos)
        << errors[0];
    EXPECT_TRUE(HasLog(Engine::ELogLevel::Error, {"Parameters/Deep.json", "nested"}));
}

}  // namespace
}  // namespace Tarvolin::Testing
