/*
 * Checks how sound assets become AudioClips: JSON recipes are synthesised, while sound files give
 * a clip with a length. Clips come either by name through Assets or by file path through
 * AudioClipLoader, with bad input written to a temporary folder first. The returned pointer says
 * whether loading succeeded and the log says what was wrong, so tests that load several bad files
 * clear the log between them.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "engine/assets/Assets.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioClipLoader.h"
#include "tests/engine/audio/AudioTestSupport.h"
#include "tests/engine/platform/TemporaryFolder.h"
#include "tests/support/EngineTest.h"

using namespace Engine;
using namespace Engine::Testing;
using Tarvolin::Testing::EngineTest;

namespace {
class ClipLoading : public EngineTest {
protected:
    // gtest builds a new fixture for each test, so files written by one test are not seen by
    // another.
    TemporaryFolder folder;

    std::filesystem::path Write(const std::string& name, const std::string& text) {
        // The temporary stream closes at the end of this statement, so the text is on disk when
        // the path is returned. Writing the same name again replaces the old content.
        std::ofstream(folder.Path() / name) << text;
        return folder.Path() / name;
    }
    [[nodiscard]] bool LoggedProblems() const {
        // Relies on the levels being ordered by severity, so errors count along with warnings.
        for (const LogRecord& record : Logged())
            if (record.level >= ELogLevel::Warning) return true;
        return false;
    }
};
}  // namespace

TEST_F(ClipLoading, SynthesisesEveryAuthoredSoundFromItsRecipe) {
    struct Case {
        const char* path;
        double minSeconds, maxSeconds;
    };
    const Case cases[] = {
        {"Sounds/Click", 0.02, 0.1}, {"Sounds/Hit", 0.08, 0.3}, {"Sounds/Explosion", 0.8, 2},
        {"Sounds/Coin", 0.2, 0.8},   {"Sounds/Whoosh", 0.25, 0.8},
    };
    for (const Case& c : cases) {
        std::shared_ptr<AudioClip> clip = Assets::Load<AudioClip>(c.path);
        ASSERT_NE(clip, nullptr) << c.path;
        EXPECT_EQ(clip->Path(), std::string(c.path) + ".json");
        EXPECT_EQ(clip->Channels(), 1);
        EXPECT_GE(clip->Duration(), c.minSeconds) << c.path;
        EXPECT_LE(clip->Duration(), c.maxSeconds) << c.path;
        std::span<const int16_t> samples = clip->Samples();
        // The length is known before synthesis, so it must equal the number of samples made
        // divided by the rate exactly, not merely come close.
        EXPECT_EQ(clip->Duration(), double(samples.size()) / AudioClip::SampleRate)
            << c.path << " was promised as long as it was made";
        // The bound is 6553.4, so a peak of 6554 passes; full scale, 32767, counts as clipping.
        EXPECT_GT(Peak(samples), 0.2 * 32767) << c.path << " is loud enough to hear";
        EXPECT_LT(Peak(samples), 32767) << c.path << " does not clip";
        // Eleven samples last about a quarter of a millisecond at 44100 a second. With a peak of
        // 20000 they must all stay below 200.
        EXPECT_LT(Peak(samples.last(11)), 0.01 * Peak(samples)) << c.path << " fades out instead of stopping with a click";
    }
    EXPECT_FALSE(LoggedProblems()) << "the authored recipes are clean";
}

TEST_F(ClipLoading, ReturnsNullAndLogsTheNameOfAMissingClip) {
    EXPECT_EQ(Assets::Load<AudioClip>("Sounds/Missing"), nullptr);
    EXPECT_TRUE(HasLog(ELogLevel::Error, {"Sounds/Missing"}));
    // Without this, messages from the load by name would still be there when the load by path is
    // checked.
    ClearLog();
    EXPECT_EQ(AudioClipLoader::Load(folder.Path() / "Gone.wav"), nullptr);
    EXPECT_TRUE(HasLog(ELogLevel::Error, {"Gone.wav", "cannot open"}));
}

TEST_F(ClipLoading, ReportsBadRecipesByFieldAndLoadsWhatItCan) {
    struct Case {
        const char* recipe;
        ELogLevel level;
        const char* fragment;
        bool loads;
    };
    // Values of the wrong kind and unknown names are errors, numbers out of range are warnings,
    // and either way a clip comes back. Only text that is not valid JSON, or whose root is not an
    // object, gives null.
    const Case cases[] = {
        {R"({"layers": []})", ELogLevel::Error, "layers", true},
        {R"({"layers": [{"wave": "Organ"}]})", ELogLevel::Error, "layers[0].wave", true},
        {R"({"layers": [{"frequency": 50000}]})", ELogLevel::Warning, "layers[0].frequency", true},
        {R"({"layers": [{"envelope": {"duration": 600}}]})", ELogLevel::Warning, "layers[0].envelope.duration", true},
        {R"({"volume": "loud", "layers": [{}]})", ELogLevel::Error, "volume", true},
        {R"({"layers": [)", ELogLevel::Error, "cannot load sound", false},
        {R"([1, 2])", ELogLevel::Error, "Bad.json", false},
    };
    for (const Case& c : cases) {
        // The fragments overlap, "layers" being part of several messages, so an earlier case could
        // otherwise satisfy a later one.
        ClearLog();
        std::shared_ptr<AudioClip> clip = AudioClipLoader::Load(Write("Bad.json", c.recipe));
        EXPECT_EQ(clip != nullptr, c.loads) << c.recipe;
        EXPECT_TRUE(HasLog(c.level, {c.fragment})) << c.recipe;
    }
}

TEST_F(ClipLoading, KeepsTheLengthButNotTheSoundOfAFileWithoutADevice) {
    // The samples are interleaved stereo: 22050 values make 11025 frames, which at 22050 frames a
    // second last 0.5 seconds.
    WriteWav(folder.Path() / "Tone.wav", std::vector<int16_t>(2 * 11025), 2, 22050);
    std::shared_ptr<AudioClip> clip = AudioClipLoader::Load(folder.Path() / "Tone.wav");
    ASSERT_NE(clip, nullptr);
    EXPECT_DOUBLE_EQ(clip->Duration(), 0.5);
    // The length survives although no samples are kept, so callers must not derive a file's
    // duration from its samples.
    EXPECT_TRUE(clip->Samples().empty());
    EXPECT_FALSE(LoggedProblems());
}

TEST_F(ClipLoading, RefusesSoundFilesThatAreNotWhatTheirNameSays) {
    // The content is the same for both extensions, so each of the two decoders has to reject it by
    // what it holds.
    for (const char* name : {"Noise.wav", "Noise.ogg"}) {
        ClearLog();
        EXPECT_EQ(AudioClipLoader::Load(Write(name, "plain text, not sound")), nullptr) << name;
        EXPECT_TRUE(HasLog(ELogLevel::Error, {name})) << name;
    }
}
