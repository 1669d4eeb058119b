/*
 * Tests the text form of a recorded run: what is written must read back equal, and a damaged or
 * foreign file must be refused with a message that names the trouble. SmallReplay is the valid
 * starting point, and its frame numbers and list positions are what the refusal cases edit. The
 * text is JSON, so those cases parse it, change one thing, write it out again and hand it to
 * Parse.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include <nlohmann/json.hpp>

#include "game/autoplay/Replay.h"
#include "tests/support/CaseName.h"

namespace {
using Tarvolin::Autoplay::Replay;

Replay SmallReplay() {
    Replay replay;
    // Parse refuses a replay of another build, so this has to be the running one.
    replay.build = TARVOLIN_VERSION;
    // The largest 64-bit value, which would lose digits if it passed through a floating-point
    // number.
    replay.seed = 18446744073709551615ULL;
    replay.document = "{\"levelNumber\":0}";
    for (int i = 0; i < 40; ++i) replay.AddFrame(1.f / 60);
    // Frame 40, the last of 41, differs in length from the 40 before it, so the file needs a
    // second entry of count and length.
    replay.AddFrame(0.05f);
    replay.pointer = {{3, Replay::EPointer::Press, 270, 117.5f}, {4, Replay::EPointer::Release, 270, 117.5f},
                      {10, Replay::EPointer::Press, 10, 20}, {10, Replay::EPointer::MoveTo, 30, 40}};
    replay.text = {{12, "Ada"}};
    // The last checkpoint has to sit on the final frame, 40, or Parse refuses the replay.
    replay.checkpoints = {{29, 0x0123456789abcdefULL}, {40, 0xfedcba9876543210ULL}};
    replay.result = "match 1 winner=player";
    return replay;
}

TEST(ReplayFile, ReadsBackExactlyWhatItWrote) {
    Replay replay = SmallReplay();
    std::string error;
    std::optional<Replay> read = Replay::Parse(replay.ToText(), error);
    ASSERT_TRUE(read) << error;
    EXPECT_EQ(*read, replay);
    EXPECT_EQ(read->FrameCount(), 41);
    EXPECT_FLOAT_EQ(read->FrameSeconds(40), 0.05f);
}

TEST(ReplayFile, KeepsARunWithoutASavedDocumentApartFromAnEmptyOne) {
    Replay fresh = SmallReplay();
    // The saved document is optional, and its absence has to survive the round trip instead of
    // turning into an empty text.
    fresh.document.reset();
    std::string error;
    std::optional<Replay> read = Replay::Parse(fresh.ToText(), error);
    ASSERT_TRUE(read) << error;
    EXPECT_FALSE(read->document.has_value());
}

struct HostileReplay {
    std::string name;
    // Changes the parsed JSON of a valid replay in place.
    std::function<void(nlohmann::json&)> edit;
    /// A part of the message that says what is wrong.
    std::string says;
};

// The positions refer to SmallReplay. Frames run from 0 to 40, so a touch on 41 is outside, and
// moving the second touch to frame 2 puts it before the first on frame 3. Erasing item 3 of a
// touch drops its y and leaves three values of four. Without its second checkpoint the replay ends
// at 29, short of the last frame.
const HostileReplay HostileReplays[] = {
    {"another format", [](nlohmann::json& f) { f["format"] = 2; }, "format 2"},
    {"another build", [](nlohmann::json& f) { f["build"] = "0.0.1"; }, "build 0.0.1"},
    {"negative seed", [](nlohmann::json& f) { f["seed"] = -1; }, "'seed'"},
    {"seed as text", [](nlohmann::json& f) { f["seed"] = "1"; }, "'seed'"},
    {"document as number", [](nlohmann::json& f) { f["document"] = 3; }, "'document'"},
    {"no frames", [](nlohmann::json& f) { f["frames"] = nlohmann::json::array(); }, "no frames"},
    {"zero length frame", [](nlohmann::json& f) { f["frames"][0][1] = 0; }, "frame length"},
    {"endless frame", [](nlohmann::json& f) { f["frames"][0][1] = 1e9; }, "frame length"},
    {"too many frames", [](nlohmann::json& f) { f["frames"][0][0] = 100000000; }, "'frames'"},
    {"touch past the end", [](nlohmann::json& f) { f["pointer"][3][0] = 41; }, "outside"},
    {"touches out of order", [](nlohmann::json& f) { f["pointer"][1][0] = 2; }, "out of order"},
    {"unknown touch kind", [](nlohmann::json& f) { f["pointer"][0][1] = 7; }, "kind"},
    {"touch far away", [](nlohmann::json& f) { f["pointer"][0][2] = 1e30; }, "position"},
    {"touch with a missing value", [](nlohmann::json& f) { f["pointer"][0].erase(3); }, "list of 4"},
    {"text as a number", [](nlohmann::json& f) { f["text"][0][1] = 5; }, "'text'"},
    {"hash not hexadecimal", [](nlohmann::json& f) { f["checkpoints"][0][1] = "zz23456789abcdef"; }, "hash"},
    {"no checkpoint at the end", [](nlohmann::json& f) { f["checkpoints"].erase(1); }, "last checkpoint"},
    {"no result", [](nlohmann::json& f) { f.erase("result"); }, "'result'"},
    {"not an object", [](nlohmann::json& f) { f = nlohmann::json::array({1, 2}); }, "not a replay file"},
};

class ReplayFileRefuses : public testing::TestWithParam<HostileReplay> {};

TEST_P(ReplayFileRefuses, WithAMessageThatSaysWhatIsWrong) {
    nlohmann::json file = nlohmann::json::parse(SmallReplay().ToText());
    // The unedited text is known to parse from the round-trip test, so a refusal here is due to
    // this edit.
    GetParam().edit(file);
    std::string error;
    EXPECT_FALSE(Replay::Parse(file.dump(), error));
    EXPECT_NE(error.find(GetParam().says), std::string::npos) << error;
}

INSTANTIATE_TEST_SUITE_P(Cases, ReplayFileRefuses, testing::ValuesIn(HostileReplays), Tarvolin::Testing::ByName{});

TEST(ReplayFile, RefusesTextThatIsNotJsonOrCutShort) {
    std::string text = SmallReplay().ToText();
    // No text at all, bytes that are neither JSON nor valid UTF-8, and a good replay that breaks
    // off halfway.
    for (const std::string& broken : {std::string(), std::string("\x01\xff garbage"), text.substr(0, text.size() / 2)}) {
        // Declared inside the loop, so each broken text has to produce a message of its own.
        std::string error;
        EXPECT_FALSE(Replay::Parse(broken, error));
        EXPECT_FALSE(error.empty());
    }
}
}  // namespace
