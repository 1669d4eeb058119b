/*
 * Checks the Audio service, the static front that scales and clamps volumes, picks clips and
 * passes sounds to a backend. The tests read the results from the null backend, which records
 * one-shots and the state of the one music track. Master volume and the seeded random are shared
 * state, so the order of setting, seeding and playing matters in each test.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include "engine/assets/AssetRef.h"
#include "engine/audio/Audio.h"
#include "engine/audio/null/NullAudioBackend.h"
#include "engine/core/Random.h"
#include "tests/support/EngineTest.h"

using namespace Engine;
using Tarvolin::Testing::EngineTest;

namespace {
class AudioService : public EngineTest {
protected:
    [[nodiscard]] static NullAudioBackend& Null() {
        // The pointer form of the cast gives null on a mismatch, so the failure can be reported
        // with a message first.
        auto* backend = dynamic_cast<NullAudioBackend*>(&Audio::Backend());
        EXPECT_NE(backend, nullptr) << "headless runs play on the null backend";
        return *backend;
    }
    [[nodiscard]] int AudioWarnings() const {
        int count = 0;
        // Each comparison adds 1 or 0. The source is checked too, so warnings from other parts of
        // the engine do not count.
        for (const LogRecord& record : Logged()) count += record.level == ELogLevel::Warning && record.source == "Audio";
        return count;
    }

    const AudioClip click{"Sounds/Click.json", 1, std::vector<int16_t>(441)};
    // Built from a path and a length in seconds, with no samples, as music needs neither here.
    const AudioClip theme{"Music/Theme.ogg", 120.0};
};
}  // namespace

TEST_F(AudioService, RecordsOneShotsAtTheirVolumeTimesTheMasterVolume) {
    struct Case {
        float master, volume, heard;
    };
    // What is heard is master times volume, so 0.5 and 0.5 give 0.25. A product of 0 is still
    // recorded as played.
    const Case cases[] = {{1, 1, 1}, {1, 0.5f, 0.5f}, {0.5f, 0.5f, 0.25f}, {0.2f, 1, 0.2f}, {0, 1, 0}, {0, 0, 0}};
    for (const Case& c : cases) {
        Audio::SetMasterVolume(c.master);
        Audio::PlayOneShot(click, c.volume, 1.25f);
        ASSERT_FALSE(Null().Played().empty());
        EXPECT_EQ(Null().Played().back(), (NullAudioBackend::PlayedSound{"Sounds/Click.json", c.heard, 1.25f}))
            << "master " << c.master << ", volume " << c.volume;
    }
}

TEST_F(AudioService, MutesMusicPlayingOrStartedAtMasterVolumeZero) {
    Audio::PlayMusic(theme);
    EXPECT_EQ(Null().MusicVolume(), 1);
    Audio::SetMasterVolume(0);
    EXPECT_EQ(Null().MusicVolume(), 0) << "a track already playing is muted";
    EXPECT_TRUE(Audio::IsMusicPlaying()) << "muted, not stopped: raising the volume brings it back";
    Audio::PlayMusic(theme);
    EXPECT_EQ(Null().MusicVolume(), 0) << "a track started while muted is muted too";
    // The track was started while muted, yet it follows the new volume, so its own volume must be
    // kept apart from the master.
    Audio::SetMasterVolume(0.6f);
    EXPECT_FLOAT_EQ(Null().MusicVolume(), 0.6f);
    EXPECT_FLOAT_EQ(Audio::MasterVolume(), 0.6f);
}

TEST_F(AudioService, ClampsVolumesAndPitchesToUsableValues) {
    struct Case {
        float volume, pitch, heardVolume, heardPitch;
    };
    const float nan = std::nanf("");
    // Volumes are held to 0 to 1 and pitches to MinPitch to MaxPitch, so a pitch of 0 or -3
    // becomes MinPitch. NaN fits no range: it silences a volume but leaves a pitch at the normal
    // 1.
    const Case cases[] = {
        {2, 1, 1, 1}, {-1, 1, 0, 1}, {nan, 1, 0, 1}, {1, 10, 1, Audio::MaxPitch}, {1, 0, 1, Audio::MinPitch},
        {1, -3, 1, Audio::MinPitch}, {1, nan, 1, 1},
    };
    for (const Case& c : cases) {
        Audio::PlayOneShot(click, c.volume, c.pitch);
        EXPECT_EQ(Null().Played().back(), (NullAudioBackend::PlayedSound{"Sounds/Click.json", c.heardVolume, c.heardPitch}))
            << "volume " << c.volume << ", pitch " << c.pitch;
    }
    // The master follows the same rule as a sound's volume: 3 becomes 1, while -2 and NaN become
    // 0.
    for (auto [set, kept] : {std::pair(3.f, 1.f), std::pair(-2.f, 0.f), std::pair(nan, 0.f)}) {
        Audio::SetMasterVolume(set);
        EXPECT_EQ(Audio::MasterVolume(), kept) << "master " << set;
    }
}

TEST_F(AudioService, PicksOneShotsFromAListWithTheSeededRandom) {
    const std::vector<AssetRef<AudioClip>> clips{AssetRef<AudioClip>("Sounds/Click"), AssetRef<AudioClip>("Sounds/Hit"),
                                                 AssetRef<AudioClip>("Sounds/Coin")};
    auto playTwenty = [&clips] {
        for (int i = 0; i < 20; ++i) Audio::PlayOneShot(clips, 0.5f);
    };
    Random::Seed(7);
    playTwenty();
    std::vector<NullAudioBackend::PlayedSound> first = Null().Played();
    Random::Seed(7);
    playTwenty();
    // The backend keeps adding to one list, so the second run of twenty starts at index 20.
    std::vector<NullAudioBackend::PlayedSound> second(Null().Played().begin() + 20, Null().Played().end());
    EXPECT_EQ(second, first) << "the same seed picks the same clips";
    std::set<std::string> picked;
    for (auto& sound : first) picked.insert(sound.clip);
    // Twenty draws should reach all three clips; a picker stuck on one would also pass the
    // comparison of the two runs.
    EXPECT_EQ(picked, (std::set<std::string>{"Sounds/Click.json", "Sounds/Hit.json", "Sounds/Coin.json"}));
}

TEST_F(AudioService, PlaysNothingAndDrawsNothingForAnEmptyOrSingleClipList) {
    Random::Seed(3);
    // The first value after seeding with 3. If either call below drew a number, the next value
    // would be the second of the sequence and differ.
    float expected = Random::Value();
    Random::Seed(3);
    Audio::PlayOneShot(std::vector<AssetRef<AudioClip>>{});
    Audio::PlayOneShot(std::vector<AssetRef<AudioClip>>{AssetRef<AudioClip>("Sounds/Coin")});
    EXPECT_EQ(Random::Value(), expected);
    ASSERT_EQ(Null().Played().size(), 1u);
    EXPECT_EQ(Null().Played()[0].clip, "Sounds/Coin.json");
}

TEST_F(AudioService, PlaysOneMusicTrackUntilStopped) {
    const AudioClip other{"Music/Other.ogg", 30.0};
    EXPECT_FALSE(Audio::IsMusicPlaying());
    Audio::PlayMusic(theme);
    EXPECT_TRUE(Audio::IsMusicPlaying());
    EXPECT_TRUE(Null().MusicLoops());
    Audio::PlayMusic(other, false);
    EXPECT_EQ(Null().Music(), "Music/Other.ogg") << "a new track replaces the old one";
    EXPECT_FALSE(Null().MusicLoops());
    Audio::StopMusic();
    EXPECT_FALSE(Audio::IsMusicPlaying());
    // With no track playing the backend reports a music volume of 0, not the last one used.
    EXPECT_EQ(Null().MusicVolume(), 0);
}

TEST_F(AudioService, RunsSilentAfterExactlyOneWarningWhenThereIsNoAudioDevice) {
    int attempts = 0;
    // The opener reports failure by returning null and filling in the reason, which must turn up
    // in the warning.
    Audio::Install([&attempts](std::string& failure) -> std::unique_ptr<AudioBackend> {
        ++attempts;
        failure = "no such device";
        return nullptr;
    });
    EXPECT_EQ(attempts, 1);
    EXPECT_EQ(AudioWarnings(), 1);
    EXPECT_TRUE(HasLog(ELogLevel::Warning, {"Audio", "no such device", "silent"}));

    std::shared_ptr<AudioClip> coin = Assets::Load<AudioClip>("Sounds/Coin");
    ASSERT_NE(coin, nullptr) << "clips still load";
    Audio::PlayOneShot(*coin);
    // Picking from a list has to work without a device too, so game code needs no check for one.
    Audio::PlayOneShot(std::vector<AssetRef<AudioClip>>{AssetRef<AudioClip>("Sounds/Hit"), AssetRef<AudioClip>("Sounds/Click")});
    Audio::PlayMusic(theme);
    Audio::SetMasterVolume(0.5f);
    Audio::StopMusic();
    EXPECT_EQ(AudioWarnings(), 1) << "nothing more is said after the first warning";
    // The null backend has taken over and still records: one sound for the coin and one for the
    // list.
    EXPECT_EQ(Null().Played().size(), 2u);
}

TEST_F(AudioService, GivesANewBackendTheCurrentMasterVolume) {
    Audio::SetMasterVolume(0.25f);
    // A new backend knows nothing of earlier calls, so the service has to hand over the master
    // volume. The sound's own volume is the default, leaving 0.25.
    Audio::Install(&NullAudioBackend::Open);
    Audio::PlayOneShot(click);
    EXPECT_EQ(Null().Played().back().volume, 0.25f);
    EXPECT_EQ(AudioWarnings(), 0);
}

TEST_F(AudioService, StartsOverSilentAtFullVolumeAfterReset) {
    Audio::SetMasterVolume(0.3f);
    Audio::PlayMusic(theme);
    // Clears the volume, the music and the record of sounds together, so nothing carries over to
    // what runs next.
    Audio::Reset();
    EXPECT_EQ(Audio::MasterVolume(), 1);
    EXPECT_FALSE(Audio::IsMusicPlaying());
    EXPECT_TRUE(Null().Played().empty());
}
