/*
 * Runs the SDL audio backend through the engine's Audio and AudioClipLoader calls. Each test first
 * passes SdlAudioBackend::Open to Audio::Install, and only then loads or plays clips. The tests
 * look at decoded samples, the music state and the log, since nothing can be heard.
 */
#include <gtest/gtest.h>

#include "engine/assets/AssetRef.h"
#include "engine/audio/Audio.h"
#include "engine/audio/AudioClipLoader.h"
#include "engine/audio/sdl/SdlAudioBackend.h"
#include "tests/engine/audio/AudioTestSupport.h"
#include "tests/engine/platform/TemporaryFolder.h"
#include "tests/support/EngineTest.h"

using namespace Engine;
using namespace Engine::Testing;
using Tarvolin::Testing::EngineTest;

namespace {
// The fixture selects SDL's dummy audio driver: a device that consumes sound in real time and plays it nowhere.
class SdlAudio : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        std::string failure;
        // The probe is released when SetUp returns, before the test body installs a backend of its
        // own. A skip here also keeps the test body from running.
        std::unique_ptr<AudioBackend> probe = SdlAudioBackend::Open(failure);
        if (!probe) GTEST_SKIP() << "SDL cannot open even its dummy audio device: " << failure;
    }
};
}  // namespace

TEST_F(SdlAudio, DecodesWavFilesToStereoAtTheDeviceRate) {
    Audio::Install(&SdlAudioBackend::Open);
    TemporaryFolder folder;
    std::vector<int16_t> mono(4410, 1000);
    WriteWav(folder.Path() / "Beep.wav", mono, 1, AudioClip::SampleRate);
    std::shared_ptr<AudioClip> clip = AudioClipLoader::Load(folder.Path() / "Beep.wav");
    ASSERT_NE(clip, nullptr);
    EXPECT_EQ(clip->Channels(), 2);
    // Each mono sample is written to both channels, so 4410 samples become 8820 values. The
    // duration stays 4410 / 44100 = 0.1 s.
    EXPECT_EQ(clip->Samples().size(), 2 * mono.size());
    EXPECT_NEAR(clip->Duration(), 0.1, 1e-9);
    EXPECT_EQ(clip->Samples()[100], 1000);
}

TEST_F(SdlAudio, PlaysOneShotsAndMusicWithoutComplaint) {
    Audio::Install(&SdlAudioBackend::Open);
    std::shared_ptr<AudioClip> coin = Assets::Load<AudioClip>("Sounds/Coin");
    ASSERT_NE(coin, nullptr);
    for (float pitch : {1.f, 0.5f, 2.f}) Audio::PlayOneShot(*coin, 0.8f, pitch);
    for (int i = 0; i < 20; ++i) Audio::PlayOneShot(*coin);  // more than there are channels: the rest are dropped
    Audio::PlayMusic(*coin);
    EXPECT_TRUE(Audio::IsMusicPlaying());
    // Silence is not a stop: the music must still count as playing at volume zero.
    Audio::SetMasterVolume(0);
    EXPECT_TRUE(Audio::IsMusicPlaying());
    Audio::StopMusic();
    EXPECT_FALSE(Audio::IsMusicPlaying());
    for (const LogRecord& record : Logged()) EXPECT_LT(record.level, ELogLevel::Warning) << record.message;
}

TEST_F(SdlAudio, KeepsPlayingAClipThatIsReleased) {
    Audio::Install(&SdlAudioBackend::Open);
    {
        // Two channels of 44100 frames make one second of sound, so the clip is destroyed at the
        // closing brace while it is still being played.
        AudioClip shortLived("Test/Stereo", 2, std::vector<int16_t>(2 * 44100, 500));
        Audio::PlayOneShot(shortLived);
        Audio::PlayMusic(shortLived);
    }
    EXPECT_TRUE(Audio::IsMusicPlaying()) << "the backend holds its own share of the samples";
    Audio::Reset();
}
