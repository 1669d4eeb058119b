/*
 * Tests the audio manager, the button components and the settings switches against a small sound
 * bank that the fixture writes. The null audio backend records what would have been heard, and a
 * recording haptics backend stores the vibrations. A sound shows up both in the backend's records
 * and as a child entity of the manager, and the tests use the two to tell "nothing heard" from
 * "nothing created". The last tests save the player's progress, drop it and load it again; as that
 * instance is shared, it is cleared after each test.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/Audio.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/null/NullAudioBackend.h"
#include "engine/core/Entity.h"
#include "engine/platform/Haptics.h"
#include "engine/platform/RecordingHapticsBackend.h"
#include "engine/ui/Button.h"
#include "game/core/Configs/SoundID.h"
#include "game/fx/AudioManager.h"
#include "game/progress/PlayerProgress.h"
#include "game/ui/common/PlayCustomSoundAndHapticOnButtonClick.h"
#include "game/ui/lobby/HapticToggle.h"
#include "game/ui/lobby/SoundToggle.h"
#include "tests/game/core/TestAssets.h"
#include "tests/support/CaseName.h"

namespace Tarvolin {
namespace {
// Item ids of the bank each test writes.
constexpr int BlipID = 1;       // 0.1 s interval
constexpr int SilentID = 2;     // no clips, 0.5 s interval
constexpr int ThemeID = 3;      // looped
constexpr int PlainID = 4;      // no interval
constexpr int ClickID = 5;      // the button click
constexpr int CustomID = 6;     // a button's own sound

class AudioManagerPlayback : public Testing::AuthoredAssetsTest {
protected:
    void SetUp() override {
        Testing::AuthoredAssetsTest::SetUp();
        // Blip and Tick share this 0.05 s recipe. Tests tell them apart by the clip path the
        // backend records.
        const char* blip = R"({"layers": [{"envelope": {"duration": 0.05, "release": 0.01}}]})";
        Write("Sounds/Blip.json", blip);
        Write("Sounds/Tick.json", blip);
        Write("Sounds/Tune.json", R"({"sequence": {"loop": true, "voices": [{"notes": "C4 E4 G4 ."}]}})");
        // The ids repeat the constants above and must change with them. The names matter too,
        // since a playing sound's entity is expected to carry its item's name.
        Write("DataBanks/SoundBank.json", R"({"items": [
            {"id": 1, "name": "Blip", "soundList": ["Sounds/Blip"], "minInterval": 0.1},
            {"id": 2, "name": "Silent", "soundList": [], "minInterval": 0.5},
            {"id": 3, "name": "Theme", "soundList": ["Sounds/Tune"], "volume": 0.5, "isLooped": true},
            {"id": 4, "name": "Plain", "soundList": ["Sounds/Blip", "Sounds/Tick"], "volume": 0.8, "randomPitch": 0.2},
            {"id": 5, "name": "Click", "soundList": ["Sounds/Tick"]},
            {"id": 6, "name": "Custom", "soundList": ["Sounds/Blip"]}]})");
        // Ties the main music to Theme and the button click to Click, so that calls which name no
        // id still end at a known item.
        Write("Parameters/GeneralParameters.json",
              R"({"clickHaptic": "LightImpact", "mainMusic": {"id": 3}, "buttonClickSound": {"id": 5}})");
        auto recording = std::make_unique<Engine::RecordingHapticsBackend>();
        // The raw pointer is taken before the move, which leaves the unique_ptr empty. From then
        // on the haptics own the backend, and this pointer is good only while that backend stays
        // in use.
        haptics = recording.get();
        Engine::Haptics::Use(std::move(recording));
    }
    void TearDown() override {
        // Cleared for every test, even one that never loaded progress, so that no setting reaches
        // the next test through the shared instance.
        Progress::PlayerProgress::ClearInstance();
        Testing::AuthoredAssetsTest::TearDown();
    }

    // Tests change the sound setting only after this returns; a change made before the manager's
    // first frame could be overwritten by the saved setting.
    AudioManager& CreateManager() {
        auto& created = Engine::Entity::Create("AudioManager").Add<AudioManager>();
        Frames(1);  // its first frame reads the saved setting
        return created;
    }
    // The cast to a reference throws std::bad_cast if another backend is in use, so a wrong set-up
    // fails at once.
    static Engine::NullAudioBackend& Null() { return dynamic_cast<Engine::NullAudioBackend&>(Engine::Audio::Backend()); }
    // Relies on each sound object being a direct child of the manager's transform.
    static size_t SoundObjects(const AudioManager& manager) { return manager.GetTransform().Children().size(); }

    Engine::RecordingHapticsBackend* haptics = nullptr;
};

TEST_F(AudioManagerPlayback, AnItemAskedForThreeTimesInOneFramePlaysOnceAndAgainAfterItsInterval) {
    AudioManager& manager = CreateManager();

    EXPECT_NE(manager.Play(SoundID(BlipID)), nullptr);
    EXPECT_EQ(manager.Play(SoundID(BlipID)), nullptr);
    // Asking through the id meets the same lock as asking the manager, so the interval belongs to
    // the item and not to the way it is requested.
    EXPECT_EQ(SoundID(BlipID).Play(), nullptr);
    EXPECT_EQ(Null().Played().size(), 1u);
    // Two steps of 0.05 s add up to the item's minInterval of 0.1 s. The first leaves the item
    // locked and the second frees it, so reaching the interval is enough.
    Seconds(0.05f);
    EXPECT_EQ(manager.Play(SoundID(BlipID)), nullptr) << "still inside the interval";
    Seconds(0.05f);
    EXPECT_NE(manager.Play(SoundID(BlipID)), nullptr) << "0.1 s of game time later";
    EXPECT_EQ(Null().Played().size(), 2u);
}

TEST_F(AudioManagerPlayback, AnItemWithoutClipsPlaysNothingAndTakesNoLock) {
    AudioManager& manager = CreateManager();

    EXPECT_EQ(manager.Play(SoundID(SilentID)), nullptr);
    EXPECT_EQ(manager.CreateSoundObject(SoundID(SilentID)), nullptr);
    Frames(1);
    EXPECT_TRUE(Null().Played().empty());
    EXPECT_EQ(SoundObjects(manager), 0u);
    // An empty clip list is an accepted setting and logs no warning.
    EXPECT_FALSE(LoggedProblems());
}

struct UnknownSoundCase {
    std::string name;
    int id;
};

class UnknownSounds : public AudioManagerPlayback, public testing::WithParamInterface<UnknownSoundCase> {};

TEST_P(UnknownSounds, PlayNothingAndReturnNone) {
    AudioManager& manager = CreateManager();

    EXPECT_EQ(SoundID(GetParam().id).Play(), nullptr);
    EXPECT_EQ(manager.Play(SoundID(GetParam().id)), nullptr);
    EXPECT_TRUE(Null().Played().empty());
    EXPECT_EQ(SoundObjects(manager), 0u);
}

// The bank holds ids 1 to 6, so these cases ask for zero, a negative id and one above the range.
INSTANTIATE_TEST_SUITE_P(Cases, UnknownSounds,
                         testing::ValuesIn(std::vector<UnknownSoundCase>{
                             {"no item", 0}, {"negative", -4}, {"not in the bank", 99}}),
                         Testing::ByName{});

TEST_F(AudioManagerPlayback, AOneShotPlaysAtItsVolumeAndPitchRangeAndItsEntityGoesAfterTheClip) {
    AudioManager& manager = CreateManager();

    Engine::AudioSource* source = manager.Play(SoundID(PlainID));
    ASSERT_NE(source, nullptr);
    ASSERT_EQ(Null().Played().size(), 1u);
    EXPECT_FLOAT_EQ(Null().Played()[0].volume, 0.8f);
    // The pitch is random, so only its range can be checked: a randomPitch of 0.2 around 1 gives
    // 0.8 to 1.2.
    EXPECT_GE(Null().Played()[0].pitch, 0.8f);
    EXPECT_LE(Null().Played()[0].pitch, 1.2f);
    // Read before time passes, because the entity is gone after the wait below and source must not
    // be used then.
    EXPECT_EQ(source->GetEntity().Name(), "Plain");
    Seconds(0.1f);
    EXPECT_EQ(SoundObjects(manager), 0u) << "a 0.05 s clip's entity is gone 0.1 s later";
}

TEST_F(AudioManagerPlayback, WithSoundOffNothingIsHeardButSoundObjectsAndLocksStillCount) {
    AudioManager& manager = CreateManager();
    manager.SetSoundsEnabled(false);

    // A non-null result means that a sound object was made, not that anyone hears it.
    EXPECT_NE(manager.Play(SoundID(BlipID)), nullptr);
    EXPECT_EQ(manager.Play(SoundID(BlipID)), nullptr) << "the lock is taken though nothing was heard";
    EXPECT_TRUE(Null().Played().empty());
    EXPECT_FLOAT_EQ(Engine::Audio::MasterVolume(), 0);
}

TEST_F(AudioManagerPlayback, TurningSoundOffAndOnRestartsTheLastMusicFromItsBeginning) {
    AudioManager& manager = CreateManager();
    manager.PlayMainMusic();
    ASSERT_TRUE(Engine::Audio::IsMusicPlaying());
    EXPECT_EQ(Null().Music(), "Sounds/Tune.json");
    // This is the item's own volume from the bank. It is separate from the master volume, which
    // the sound switch moves between 0 and 1.
    EXPECT_FLOAT_EQ(Null().MusicVolume(), 0.5f);

    manager.SetSoundsEnabled(false);
    EXPECT_FALSE(Engine::Audio::IsMusicPlaying());
    EXPECT_EQ(manager.CurrentMusicObject(), nullptr);
    manager.SetSoundsEnabled(true);

    EXPECT_TRUE(Engine::Audio::IsMusicPlaying());
    // The first start came from PlayMainMusic and the second from switching sound on. The manager
    // has to remember the item by itself, since the music object was dropped when sound went off.
    EXPECT_EQ(Null().MusicStarts(), 2) << "started again, from the beginning";
    EXPECT_FLOAT_EQ(Engine::Audio::MasterVolume(), 1);
    EXPECT_NE(manager.CurrentMusicObject(), nullptr);
}

TEST_F(AudioManagerPlayback, TurningSoundOnWhenNoMusicWasEverAskedForStartsNone) {
    AudioManager& manager = CreateManager();
    manager.SetSoundsEnabled(false);
    manager.SetSoundsEnabled(true);

    EXPECT_FALSE(Engine::Audio::IsMusicPlaying());
    // With no remembered item, switching sound on must not fall back to the main music, although
    // the parameters name one.
    EXPECT_EQ(Null().MusicStarts(), 0);
}

TEST_F(AudioManagerPlayback, NewMusicReplacesTheOldAndMusicThatPlaysNothingLeavesSilence) {
    AudioManager& manager = CreateManager();
    manager.PlayMusic(SoundID(ThemeID));
    manager.PlayMusic(SoundID(SilentID));
    // Gives the old track's entity a frame to be removed before the children are counted.
    Frames(1);

    EXPECT_FALSE(Engine::Audio::IsMusicPlaying());
    EXPECT_EQ(SoundObjects(manager), 0u) << "the old track's entity went with it";
    // The request is remembered even though it played nothing, so the id is 2 and not the 3 of the
    // replaced track.
    EXPECT_EQ(manager.LastPlayedMusic().ID(), SilentID);
}

// A case carries a function and not a type, because Add is a template and each component needs its
// own instantiation.
struct ButtonComponentCase {
    std::string name;
    std::function<void(Engine::Entity&)> add;
};

class ButtonComponentsWithoutAButton : public AudioManagerPlayback,
                                       public testing::WithParamInterface<ButtonComponentCase> {};

TEST_P(ButtonComponentsWithoutAButton, RemoveThemselves) {
    Engine::Entity& entity = Engine::Entity::Create("NotAButton");
    GetParam().add(entity);
    // The components discover the missing button during this frame, not while they are being
    // added.
    Frames(1);

    EXPECT_EQ(entity.Find<PlayHapticOnButtonClick>(), nullptr);
    EXPECT_TRUE(HasLog(Engine::ELogLevel::Warning, {"NotAButton", "has no Button"}));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ButtonComponentsWithoutAButton,
    testing::ValuesIn(std::vector<ButtonComponentCase>{
        {"haptic only", [](Engine::Entity& e) { e.Add<PlayHapticOnButtonClick>(); }},
        {"click sound", [](Engine::Entity& e) { e.Add<PlaySoundAndHapticOnButtonClick>(); }},
        {"custom sound", [](Engine::Entity& e) { e.Add<PlayCustomSoundAndHapticOnButtonClick>(); }}}),
    Testing::ByName{});

TEST_F(AudioManagerPlayback, AClickVibratesWithTheClickPresetAndPlaysTheButtonsSound) {
    // The result is not needed: the manager only has to exist, and the click reaches it without a
    // reference.
    CreateManager();
    Engine::Entity& plain = Engine::Entity::Create("Plain");
    auto& plainButton = plain.Add<Engine::Button>();
    plain.Add<PlaySoundAndHapticOnButtonClick>();
    Engine::Entity& quiet = Engine::Entity::Create("Quiet");
    auto& quietButton = quiet.Add<Engine::Button>();
    quiet.Add<PlayHapticOnButtonClick>();
    // The components need a frame to hook up to their buttons; a click before that could go
    // unnoticed.
    Frames(1);

    plainButton.Click();
    quietButton.Click();

    // One entry per button: both components take the preset from clickHaptic in the parameters,
    // whether or not they also play a sound.
    EXPECT_EQ(haptics->Played(),
              (std::vector<Engine::EHapticPreset>{Engine::EHapticPreset::LightImpact, Engine::EHapticPreset::LightImpact}));
    ASSERT_EQ(Null().Played().size(), 1u) << "only the sound button plays a sound";
    EXPECT_EQ(Null().Played()[0].clip, "Sounds/Tick.json");
}

TEST_F(AudioManagerPlayback, ACustomSoundButtonPlaysItsOwnSound) {
    CreateManager();
    Engine::Entity& entity = Engine::Entity::Create("Custom");
    auto& button = entity.Add<Engine::Button>();
    // Fills the component's fields from JSON before its first frame, giving it item 6 as its
    // sound.
    Testing::ReadInto(entity.Add<PlayCustomSoundAndHapticOnButtonClick>(), R"({"sound": {"id": 6}})");
    Frames(1);

    button.Click();

    ASSERT_EQ(Null().Played().size(), 1u);
    // Blip is the clip of item 6. The general click sound would have recorded Tick instead.
    EXPECT_EQ(Null().Played()[0].clip, "Sounds/Blip.json");
}

TEST_F(AudioManagerPlayback, TheSoundSwitchIsStoredAndTheReloadedSettingMutesANewManager) {
    Progress::PlayerProgress::Load();
    CreateManager();
    auto& toggle = Engine::Entity::Create("SoundSwitch").Add<UI::SoundToggle>();
    Frames(1);
    ASSERT_TRUE(toggle.IsOn()) << "a new document has sound on";

    toggle.Click();
    // Flush has to come before ClearInstance, so that the change is in the store when the progress
    // is loaded again. Dropping the instance makes the later check read stored data and not
    // memory.
    ASSERT_TRUE(Progress::PlayerProgress::Instance().Flush());
    Progress::PlayerProgress::ClearInstance();
    Progress::PlayerProgress::Load();

    EXPECT_FALSE(Progress::PlayerProgress::Instance().IsSoundsEnabled());
    // Raised by hand so that the 0 expected at the end can only be set by the new manager and not
    // be left over from the old one.
    Engine::Audio::SetMasterVolume(1);
    AudioManager& reloaded = CreateManager();
    EXPECT_FALSE(reloaded.IsSoundsEnabled());
    EXPECT_FLOAT_EQ(Engine::Audio::MasterVolume(), 0);
}

TEST_F(AudioManagerPlayback, TheVibrationSwitchIsStoredAndSwitchesTheHapticsAgainOnReload) {
    Progress::PlayerProgress::Load();
    // No audio manager is created here, because the haptics are switched by the progress itself.
    auto& toggle = Engine::Entity::Create("VibrationSwitch").Add<UI::HapticToggle>();
    Frames(1);
    ASSERT_FALSE(toggle.IsOn()) << "a new document has vibration off";
    ASSERT_FALSE(Engine::Haptics::IsEnabled());

    toggle.Click();
    EXPECT_TRUE(Engine::Haptics::IsEnabled());
    ASSERT_TRUE(Progress::PlayerProgress::Instance().Flush());
    Progress::PlayerProgress::ClearInstance();
    // Switched off by hand for the same reason as the master volume above: only the load can turn
    // it on again.
    Engine::Haptics::SetEnabled(false);
    Progress::PlayerProgress::Load();

    EXPECT_TRUE(Progress::PlayerProgress::Instance().IsVibrationEnabled());
    EXPECT_TRUE(Engine::Haptics::IsEnabled()) << "loading the document switches the haptics";
}
}  // namespace
}  // namespace Tarvolin
