/*
 * Checks how a sequence written in JSON becomes timed sound. Note tokens are parsed to
 * frequencies, Read turns a JSON text into a SoundRecipe, AllLayers gives the notes as delayed
 * layers, and the synthesizer renders them to mono samples. Timing is checked both on the layers
 * and on the loudness of stretches of the rendered sound. Tests that look at the log use the
 * EngineTest fixture; the others need no fixture.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/assets/Fields.h"
#include "engine/assets/JsonValue.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/SoundRecipe.h"
#include "engine/audio/SoundSynthesizer.h"
#include "tests/engine/audio/AudioTestSupport.h"
#include "tests/support/CaseName.h"
#include "tests/support/EngineTest.h"

namespace {
using Engine::AudioClip;
using Engine::SoundRecipe;
using Engine::SoundVoice;
using Engine::Testing::Peak;

struct NoteCase {
    const char* name;
    const char* token;
    // The two markers are no real frequencies, so one float can carry a pitch, a rest or the
    // instrument's own pitch.
    float hertz;  // 0 rest, -1 as authored
};

class NoteNames : public testing::TestWithParam<NoteCase> {};

TEST_P(NoteNames, ReadAsTheirEqualTemperedPitch) {
    const NoteCase& c = GetParam();
    std::vector<float> steps = SoundVoice::ParseSteps(c.token);
    // Must stop the test on failure, because the next line indexes the first step.
    ASSERT_EQ(steps.size(), 1u);
    EXPECT_NEAR(steps[0], c.hertz, 0.01) << c.token;
}

// Pitches are counted in semitones from A4 = 440 Hz: C4 lies nine below, so 440 * 2^(-9/12) =
// 261.63. Tokens that cannot be read, such as a lower case letter or a missing octave, give 0 just
// as a written rest does.
INSTANTIATE_TEST_SUITE_P(Cases, NoteNames,
                         testing::ValuesIn(std::vector<NoteCase>{
                             {"concert A", "A4", 440},
                             {"middle C", "C4", 261.63f},
                             {"sharp", "F#3", 185.00f},
                             {"flat", "Bb2", 116.54f},
                             {"lowest octave", "C0", 16.35f},
                             {"as authored", "x", -1},
                             {"rest", ".", 0},
                             {"lower case letter", "a4", 0},
                             {"octave out of range", "C9", 0},
                             {"no octave", "C#", 0},
                             {"trailing junk", "C4x", 0},
                         }),
                         Tarvolin::Testing::ByName{});

SoundRecipe Read(const std::string& json) {
    std::string error;
    auto document = Engine::JsonValue::Parse(json, error);
    EXPECT_TRUE(document) << error;
    SoundRecipe recipe;
    Engine::Fields::Read(*document, recipe);
    return recipe;
}

// A one-voice sequence of short sine blips at 120 bpm, two steps per beat: a step is 0.25 s.
std::string Blips(const std::string& notes, bool loop, float noteSeconds = 0.1f) {
    // The envelope holds full level until its last 0.01 s, so a blip is loud for nearly all of
    // noteSeconds and exactly silent afterwards. The instrument is authored at 440 Hz, which makes
    // A4 its unchanged pitch.
    return R"({"sequence": {"tempo": 120, "stepsPerBeat": 2, "loop": )" + std::string(loop ? "true" : "false") +
           R"(, "voices": [{"instrument": {"type": "Tone", "wave": "Sine", "frequency": 440, "envelope": )"
           R"({"attack": 0, "decay": 0, "sustain": 1, "release": 0.01, "duration": )" +
           std::to_string(noteSeconds) + R"(}}, "notes": ")" + notes + R"("}]}})";
}

class SoundSequenceReading : public Tarvolin::Testing::EngineTest {};

/// The loudest sample in [from, to) seconds.
int PeakBetween(const std::vector<int16_t>& samples, double from, double to) {
    // The end is clamped to the samples there are, and a window that is empty or starts past the
    // end counts as silent instead of reaching beyond the span.
    auto first = size_t(from * AudioClip::SampleRate), last = std::min(samples.size(), size_t(to * AudioClip::SampleRate));
    return first >= last ? 0 : Peak(std::span<const int16_t>(samples).subspan(first, last - first));
}
}  // namespace

TEST(SoundSequence, StartsEachNoteOnItsStepAndLeavesRestsSilent) {
    SoundRecipe recipe = Read(Blips("A4 . A5 .", false));
    std::vector<int16_t> samples = Engine::SoundSynthesizer::Render(recipe);

    // The closing rest adds nothing: step 3 would run to 1.0 s, but the sound ends with the last
    // note at 0.5 + 0.1 s.
    EXPECT_NEAR(recipe.Duration(), 0.6, 1e-4) << "until the last note (step 2, at 0.5 s) has rung out";
    EXPECT_GT(PeakBetween(samples, 0, 0.1), 20000);
    EXPECT_EQ(PeakBetween(samples, 0.11, 0.5), 0) << "the rest and the gap before the next note";
    EXPECT_GT(PeakBetween(samples, 0.5, 0.6), 20000);
    // 4000 samples are about 0.09 s, which stays inside the 0.1 s note.
    auto secondNote = std::span<const int16_t>(samples).subspan(size_t(0.5 * AudioClip::SampleRate), 4000);
    // A sine crosses zero twice a cycle, so half the crossings divided by the window's length in
    // seconds is its frequency.
    EXPECT_NEAR(Engine::Testing::ZeroCrossings(secondNote) / 2.0 / (4000.0 / AudioClip::SampleRate), 880, 15)
        << "A5 sounds an octave above the instrument's A4";
}

TEST(SoundSequence, ALoopLastsExactlyItsGridAndFoldsTheLastTailOntoTheStart) {
    // The last note starts 0.25 s before the end and rings for 0.4 s: 0.15 s of it belongs to the start.
    SoundRecipe recipe = Read(Blips(". . . A4", true, 0.4f));
    std::vector<int16_t> samples = Engine::SoundSynthesizer::Render(recipe);

    EXPECT_NEAR(recipe.Duration(), 1.0, 1e-4);
    // Without folding, the sound would run to 0.75 + 0.4 = 1.15 s and the loop would come round
    // late.
    EXPECT_EQ(samples.size(), size_t(AudioClip::SampleRate));
    EXPECT_GT(PeakBetween(samples, 0, 0.14), 20000) << "the tail plays at the start of the next time round";
    EXPECT_EQ(PeakBetween(samples, 0.16, 0.75), 0);
}

TEST(SoundSequence, RepeatsAVoiceAndSlidesKeepTheirInterval) {
    SoundRecipe recipe = Read(R"({"sequence": {"tempo": 60, "stepsPerBeat": 1, "voices": [{"instrument": {"type": "Tone",
        "frequency": 200, "endFrequency": 100}, "notes": "x A4", "repeat": 3}]}})");
    std::vector<Engine::SoundLayer> notes = recipe.AllLayers();

    // Two notes repeated three times make six layers, one second apart at 60 bpm and one step per
    // beat, so the last starts at 5 s.
    ASSERT_EQ(notes.size(), 6u);
    EXPECT_FLOAT_EQ(notes[5].delay, 5);
    EXPECT_FLOAT_EQ(notes[0].frequency, 200) << "x plays as authored";
    EXPECT_FLOAT_EQ(notes[1].frequency, 440);
    // A4 raises the authored 200 Hz by a factor of 2.2, and the same factor takes the end of the
    // slide from 100 to 220 Hz.
    EXPECT_FLOAT_EQ(notes[1].endFrequency, 220) << "the slide still falls an octave";
}

TEST_F(SoundSequenceReading, AnUnreadableNoteIsReportedAndPlaysAsARest) {
    SoundRecipe recipe = Read(Blips("A4 H4 A4", false));

    EXPECT_TRUE(HasLog(Engine::ELogLevel::Warning, {"'H4' is no note"}));
    // Only the two A4 notes yield layers; like a rest, the unreadable token yields none.
    EXPECT_EQ(recipe.AllLayers().size(), 2u);
}

TEST_F(SoundSequenceReading, NotesPastTheLongestGridAreLeftOut) {
    // 300 steps of a second each: five minutes asked for, a minute kept.
    std::string notes;
    for (int i = 0; i < 300; ++i) notes += "x ";
    SoundRecipe recipe = Read(R"({"sequence": {"tempo": 60, "stepsPerBeat": 1, "loop": true, "voices": [{"notes": ")" +
                              notes + R"("}]}})");

    EXPECT_FLOAT_EQ(recipe.Duration(), Engine::SoundSequence::MaxSeconds);
    // With one note a second, the number of layers kept equals the number of seconds kept.
    EXPECT_EQ(recipe.AllLayers().size(), size_t(Engine::SoundSequence::MaxSeconds));
}
