#pragma once
#include <vector>

#include "engine/core/Object.h"
#include "game/core/Configs/SoundID.h"
#include "game/core/StaticSceneService.h"

namespace Engine {
class AudioSource;
class Entity;
class Routine;
}  // namespace Engine

namespace Tarvolin {

/// Every sound of the game goes through here: items of SoundBank played by SoundID, one music track kept running,
/// repeats of an item within its minInterval (game seconds) dropped, and the player's sound setting applied. It sits
/// in the persistent first scene, so the music goes on across content-scene loads. Each sound plays from an entity
/// of its own under this one; a one-shot's entity goes after its clip's length, the music's with the next track.
class AudioManager final : public StaticSceneService<AudioManager> {
public:
    /// Whether sound is on: taken from the saved document before the first frame, then changed by SetSoundsEnabled.
    [[nodiscard]] bool IsSoundsEnabled() const { return isSoundsEnabled; }
    /// The last music asked for (valid or not); not valid before the first request.
    [[nodiscard]] const SoundID& LastPlayedMusic() const { return lastPlayedMusic; }
    /// The entity playing the music, or null.
    [[nodiscard]] Engine::Entity* CurrentMusicObject() const { return currentMusicObject.Get(); }

    /// Plays the item once (looped when it IsLooped); heard only while sound is on, though the entity is made and
    /// the item's interval lock taken either way. Null when CreateSoundObject gives nothing.
    Engine::AudioSource* Play(const SoundID& id);
    /// Replaces the music: stops the current track, remembers `id` as the last music and starts it looping (heard
    /// while sound is on). An id that plays nothing leaves no music.
    void PlayMusic(const SoundID& id);
    /// The lobby's and the match's music, from the general parameters.
    void PlayMainMusic();
    void PlayGameplayMusic();
    void StopCurrentMusic();
    /// Stores the setting in the saved document, mutes or unmutes everything, and restarts the last music from its
    /// beginning when sound comes on (none when no music was ever asked for).
    void SetSoundsEnabled(bool value);
    /// Sets the listener (master) volume from the setting: 1 when sound is on, else 0.
    void UpdateMixer();
    /// A new entity under this one with a source for a random clip of the item, at its volume and a random pitch
    /// within its randomPitch, not started; takes the item's interval lock. Null (and no lock) when the item is
    /// inside its interval, `id` names no item, its clip list is empty, or the picked clip cannot be loaded.
    Engine::AudioSource* CreateSoundObject(const SoundID& id);

    void OnFirstFrame() override;
    [[nodiscard]] const char* TypeName() const override { return "AudioManager"; }

private:
    Engine::Routine ReleaseIntervalLock(int id, float seconds);

    bool isSoundsEnabled = true;
    SoundID lastPlayedMusic;
    Engine::Ref<Engine::Entity> currentMusicObject;
    std::vector<int> intervalSounds;  // item ids inside their minInterval, once per running lock
};

}  // namespace Tarvolin
