/*
 * Checks how an animation graph is read from its asset and which clip events fall into a stretch
 * of playing time. The loading tests take two authored graphs: Unit must load without an error or
 * a warning, while Broken must report its listed faults and still give a graph with an entry state
 * and a clip in each state. The event test needs no graph: it parses two clips from text and calls
 * CollectEvents on them. Log messages count as results here, so rewording one in the engine fails
 * these tests.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/anim/AnimationClip.h"
#include "engine/anim/AnimationGraph.h"
#include "engine/assets/Assets.h"
#include "engine/assets/Fields.h"
#include "engine/render/Sprite.h"
#include "tests/support/EngineTest.h"

using namespace Engine;

namespace {

class AnimationGraphTest : public Tarvolin::Testing::EngineTest {};

// Uses EXPECT throughout because GoogleTest's ASSERT macros only work in functions that return
// void. When the text does not parse, the test is already marked as failed and a default clip
// comes back.
AnimationClip ClipFromText(std::string_view text) {
    std::string error;
    auto document = JsonValue::Parse(text, error);
    EXPECT_TRUE(document.has_value()) << error;
    AnimationClip clip;
    if (document) {
        EXPECT_TRUE(Fields::Read(*document, clip));
    }
    return clip;
}

// One stretch of playing time in seconds, counted on across loops. The end belongs to the stretch,
// the start only with includeFrom, so two stretches that meet do not both pass the same event.
struct WindowCase {
    bool loop;
    double from, to;
    bool includeFrom;
    std::vector<std::string> expected;
};

}  // namespace

TEST_F(AnimationGraphTest, ReadsStatesParametersAndClipsInlineOrByPath) {
    auto graph = Assets::Load<AnimationGraph>("Animations/Test/Unit");
    ASSERT_NE(graph, nullptr);
    EXPECT_FALSE(HasLog(ELogLevel::Error, {}));
    EXPECT_FALSE(HasLog(ELogLevel::Warning, {}));
    ASSERT_EQ(graph->States().size(), 5u);
    EXPECT_EQ(graph->EntryState(), graph->FindState("Idle"));
    EXPECT_EQ(graph->Transitions().size(), 8u);
    const AnimationState& walk = graph->States()[size_t(graph->FindState("Walk"))];
    EXPECT_EQ(walk.clip, Assets::Load<AnimationClip>("Animations/Test/Walk")) << "a clip by path is the shared asset";
    EXPECT_TRUE(walk.clip->Loops());
    const AnimationState& attack = graph->States()[size_t(graph->FindState("Attack"))];
    EXPECT_EQ(attack.speedParameterIndex, graph->FindParameter("SpeedModifier"));
    EXPECT_FALSE(attack.clip->Loops());
    ASSERT_EQ(attack.clip->Tracks().size(), 1u);
    auto& sprites = attack.clip->Tracks()[0].sprite;
    ASSERT_EQ(sprites.size(), 2u);
    EXPECT_EQ(sprites[0].time, 0) << "keys are sorted by time";
    ASSERT_NE(sprites[0].value, nullptr);
    EXPECT_EQ(sprites[0].value->Path(), "Sprites/Test/Square.svg");
}

TEST_F(AnimationGraphTest, ReportsBadAuthoredDataAndKeepsWhatIsUsable) {
    auto graph = Assets::Load<AnimationGraph>("Animations/Test/Broken");
    ASSERT_NE(graph, nullptr);
    // Each inner list must be found whole in one error record; fragments spread over several
    // messages do not count. The loop takes each list by value because the file name is added to
    // it below.
    for (auto fragments : std::vector<std::vector<std::string_view>>{
             {"parameter 'Grounded' is listed more than once"},
             {"entry 'Flying' names no state; starting in 'Stand'"},
             {"states[0].clip", "'length' must be above 0 seconds, got 0; using 1"},
             {"state 'Fall': clip 'Animations/Test/Missing' could not be loaded"},
             {"state 'Land': 'clip' must be a clip object or the path of a clip, got 7"},
             {"state 'Fall': speedParameter 'Hit' is not a Float parameter"},
             {"transitions[0] ('Stand' to 'Nowhere'): no state 'Nowhere'; left out"},
             {"transitions[1]", "no parameter 'Falling'"},
             {"transitions[2]", "bool 'Grounded' needs \"equals\": true or false"},
             {"transitions[3]", "trigger 'Hit' takes no"},
         }) {
        std::string described;
        for (auto f : fragments) described += std::string(f) + " ";
        fragments.push_back("Animations/Test/Broken.json");
        bool found = false;
        for (auto& record : Logged()) {
            if (record.level != ELogLevel::Error) continue;
            bool all = true;
            for (auto f : fragments) all = all && record.message.find(f) != std::string::npos;
            found = found || all;
        }
        EXPECT_TRUE(found) << "no error with: " << described;
    }
    // Numbers out of range are warnings, not errors: they are moved to the nearest allowed value
    // and loading goes on.
    EXPECT_TRUE(HasLog(ELogLevel::Warning, {"states[2].speed", "-1 is outside 0..100; using 0"}));
    EXPECT_TRUE(HasLog(ELogLevel::Warning, {"event 'Late' at 3 s lies outside the clip's 0..1 s; using 1"}));

    EXPECT_EQ(graph->EntryState(), 0);
    ASSERT_EQ(graph->States().size(), 3u);
    for (auto& state : graph->States()) EXPECT_NE(state.clip, nullptr) << state.name;
    // The event limit follows the repaired length: length 0 became 1, so the event authored at 3 s
    // moves to 1 s.
    EXPECT_EQ(graph->States()[0].clip->Length(), 1);
    ASSERT_EQ(graph->States()[0].clip->Events().size(), 1u);
    EXPECT_EQ(graph->States()[0].clip->Events()[0].time, 1);
    // -1 stands for no speed parameter, since 'Hit' was refused for its type.
    EXPECT_EQ(graph->States()[1].speedParameterIndex, -1);
    // The four transitions reported above are gone; the one left leads to Land.
    ASSERT_EQ(graph->Transitions().size(), 1u);
    EXPECT_EQ(graph->Transitions()[0].toState, graph->FindState("Land"));
}

TEST_F(AnimationGraphTest, ClipEventsArePassedOncePerPassOfTheirMoment) {
    // Listed out of time order on purpose: the expected lists below are in order of time.
    std::string events = R"("events": [{"time": 0.5, "name": "B"}, {"time": 0, "name": "A"}, {"time": 1, "name": "C"}])";
    AnimationClip looping = ClipFromText(R"({"length": 1, "loop": true, )" + events + "}");
    AnimationClip once = ClipFromText(R"({"length": 1, )" + events + "}");
    // For 0.2..3.3 on the 1 s loop, B passes at 0.5, 1.5 and 2.5, and C then A at 1, 2 and 3,
    // which makes nine events.
    for (const WindowCase& c : std::vector<WindowCase>{
             {true, 0, 0.5, true, {"A", "B"}},
             {true, 0, 0.5, false, {"B"}},
             {true, 0.5, 1, false, {"C", "A"}},  // the end of one pass is the start of the next
             {true, 1, 2, false, {"B", "C", "A"}},
             {true, 0.2, 3.3, false, {"B", "C", "A", "B", "C", "A", "B", "C", "A"}},
             {true, 0.7, 0.7, false, {}},
             {false, 0.5, 5, false, {"C"}},
             {false, 1, 5, false, {}},
         }) {
        std::vector<std::string> passed;
        (c.loop ? looping : once).CollectEvents(c.from, c.to, c.includeFrom, passed);
        EXPECT_EQ(passed, c.expected) << (c.loop ? "looping " : "once ") << c.from << ".." << c.to;
    }
}
