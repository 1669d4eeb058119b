/*
 * Checks AudioSource through what reaches the null backend, which records sounds instead of
 * playing them. A source that does not loop plays a one-shot, while a looping one takes the single
 * music track. The tests follow who holds that track as sources are played, replaced, stopped and
 * destroyed.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/audio/Audio.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/null/NullAudioBackend.h"
#include "engine/core/Entity.h"
#include "tests/support/EngineTest.h"

namespace {
class AudioSources : public Tarvolin::Testing::EngineTest {
protected:
    // A cast to a reference throws std::bad_cast if another backend is installed, so a wrong setup
    // fails at once.
    static Engine::NullAudioBackend& Null() { return dynamic_cast<Engine::NullAudioBackend&>(Engine::Audio::Backend()); }

    // Each call creates a new entity, which owns the source; the reference is valid only until
    // that entity is destroyed.
    static Engine::AudioSource& Source(std::shared_ptr<Engine::AudioClip> clip, bool loop, float volume = 1) {
        auto& source = Engine::Entity::Create("Sound").Add<Engine::AudioSource>();
        source.SetClip(std::move(clip));
        source.SetLoop(loop);
        source.SetVolume(volume);
        return source;
    }

    // One channel of 4410 silent samples, a tenth of a second at 44100 a second; the two below
    // last a full second.
    std::shared_ptr<Engine::AudioClip> blip = std::make_shared<Engine::AudioClip>("Sounds/Blip.json", 1, std::vector<int16_t>(4410));
    std::shared_ptr<Engine::AudioClip> lobby = std::make_shared<Engine::AudioClip>("Sounds/Lobby.json", 1, std::vector<int16_t>(44100));
    std::shared_ptr<Engine::AudioClip> battle = std::make_shared<Engine::AudioClip>("Sounds/Battle.json", 1, std::vector<int16_t>(44100));
};
}  // namespace

TEST_F(AudioSources, AOneShotPlaysAtItsVolumeAndPitchAndKnowsItsLength) {
    Engine::AudioSource& source = Source(blip, false, 0.5f);
    source.SetPitch(1.5f);
    source.Play();

    ASSERT_EQ(Null().Played().size(), 1u);
    EXPECT_EQ(Null().Played()[0], (Engine::NullAudioBackend::PlayedSound{"Sounds/Blip.json", 0.5f, 1.5f}));
    EXPECT_FALSE(Engine::Audio::IsMusicPlaying());
    EXPECT_DOUBLE_EQ(source.ClipLength(), 0.1);
}

TEST_F(AudioSources, ALoopingSourceIsTheMusicTrackUntilItIsDestroyed) {
    Engine::AudioSource& source = Source(lobby, true, 0.6f);
    source.Play();

    EXPECT_TRUE(source.HoldsMusic());
    EXPECT_EQ(Null().Music(), "Sounds/Lobby.json");
    EXPECT_TRUE(Null().MusicLoops());
    EXPECT_FLOAT_EQ(Null().MusicVolume(), 0.6f);
    // Destroys at once rather than at the end of a frame, so the music can be checked on the next
    // line.
    Engine::DestroyNow(&source.GetEntity());
    EXPECT_FALSE(Engine::Audio::IsMusicPlaying());
}

TEST_F(AudioSources, DestroyingASourceWhoseTrackWasReplacedLeavesTheNewTrackPlaying) {
    Engine::AudioSource& first = Source(lobby, true);
    first.Play();
    Engine::AudioSource& second = Source(battle, true);
    // There is one music track, so playing the second source takes it from the first.
    second.Play();

    EXPECT_FALSE(first.HoldsMusic());
    // A source may stop the music only while it still holds it; otherwise removing the first would
    // silence the second's track.
    Engine::DestroyNow(&first.GetEntity());
    EXPECT_TRUE(Engine::Audio::IsMusicPlaying());
    EXPECT_EQ(Null().Music(), "Sounds/Battle.json");
    second.Stop();
    EXPECT_FALSE(Engine::Audio::IsMusicPlaying());
}

TEST_F(AudioSources, ASourceWithoutAClipPlaysNothing) {
    Engine::AudioSource& source = Source(nullptr, false);
    source.Play();
    // Tried again as a loop because that takes the music path, which must cope with a missing clip
    // as well.
    source.SetLoop(true);
    source.Play();

    EXPECT_TRUE(Null().Played().empty());
    EXPECT_FALSE(Engine::Audio::IsMusicPlaying());
    EXPECT_DOUBLE_EQ(source.ClipLength(), 0);
}
