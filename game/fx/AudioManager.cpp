/*
 * Turns sound identifiers into playing entities and keeps one music track. Play and PlayMusic both
 * go through CreateSoundObject, which picks the clip, builds the source and takes the interval
 * lock; they then set looping and start the source only while sound is on. The lock list is shared
 * with ReleaseIntervalLock, a routine that removes the entry later. SetSoundsEnabled ties the
 * saved setting, the mixer and the music together by replaying the remembered track.
 */
#include "game/fx/AudioManager.h"

#include <algorithm>

#include "engine/audio/Audio.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Entity.h"
#include "engine/core/Random.h"
#include "engine/routines/Routine.h"
#include "engine/routines/Routines.h"
#include "engine/routines/Wait.h"
#include "game/core/GeneralParameters.h"
#include "game/core/Global.h"
#include "game/fx/SoundConfig.h"
#include "game/progress/PlayerProgress.h"

namespace Tarvolin {

void AudioManager::OnFirstFrame() {
    if (Progress::PlayerProgress* progress = Global::PlayerProgress()) isSoundsEnabled = progress->IsSoundsEnabled();
    UpdateMixer();
}

void AudioManager::UpdateMixer() { Engine::Audio::SetMasterVolume(isSoundsEnabled ? 1.f : 0.f); }

Engine::AudioSource* AudioManager::CreateSoundObject(const SoundID& id) {
    if (std::ranges::find(intervalSounds, id.ID()) != intervalSounds.end()) return nullptr;
    const SoundConfig* item = id.Item();
    if (!item || item->SoundList().empty()) return nullptr;
    const auto& clips = item->SoundList();
    // The draw is used as an index, so it relies on the integer Range leaving out its upper bound:
    // three clips give 0, 1 or 2.
    size_t pick = clips.size() == 1 ? 0 : size_t(Engine::Random::Range(0, int(clips.size())));
    std::shared_ptr<Engine::AudioClip> clip = clips[pick].Get();  // a clip that cannot load is logged by Assets
    if (!clip) return nullptr;

    Engine::Entity& entity = Engine::Entity::Create(item->Name(), &GetTransform());
    auto& source = entity.Add<Engine::AudioSource>();
    source.SetClip(std::move(clip));
    source.SetVolume(item->Volume());
    if (item->RandomPitch() > 0) source.SetPitch(1 + Engine::Random::Range(-item->RandomPitch(), item->RandomPitch()));
    // Locked only once the source exists, so a clip that fails to load does not block the next
    // attempt.
    if (item->MinInterval() > 0) {
        intervalSounds.push_back(id.ID());
        Engine::StartRoutine(*this, ReleaseIntervalLock(id.ID(), item->MinInterval()));
    }
    return &source;
}

Engine::Routine AudioManager::ReleaseIntervalLock(int id, float seconds) {
    co_await Engine::WaitSeconds(seconds);
    if (auto found = std::ranges::find(intervalSounds, id); found != intervalSounds.end()) intervalSounds.erase(found);
}

Engine::AudioSource* AudioManager::Play(const SoundID& id) {
    Engine::AudioSource* source = CreateSoundObject(id);
    if (!source) return nullptr;
    // Item() needs no null check here, because CreateSoundObject returns a source only after
    // finding the item.
    bool looped = id.Item()->IsLooped();
    source->SetLoop(looped);
    if (isSoundsEnabled) source->Play();
    if (!looped) Engine::Destroy(&source->GetEntity(), float(source->ClipLength()));
    return source;
}

void AudioManager::PlayMusic(const SoundID& id) {
    StopCurrentMusic();
    // Remembered before the source is made, so a track that was muted or failed to load is tried
    // again when sound comes on. SetSoundsEnabled passes this very member, which makes this a
    // self-assignment.
    lastPlayedMusic = id;
    Engine::AudioSource* source = CreateSoundObject(id);
    if (!source) return;
    source->SetLoop(true);
    if (isSoundsEnabled) source->Play();
    currentMusicObject = &source->GetEntity();
}

void AudioManager::PlayMainMusic() { PlayMusic(Global::GeneralParameters().MainMusic()); }

void AudioManager::PlayGameplayMusic() { PlayMusic(Global::GeneralParameters().GameplayMusic()); }

void AudioManager::StopCurrentMusic() {
    Engine::Entity* music = currentMusicObject.Get();
    if (!music) return;
    // Stopped now, not when the entity goes at the end of the frame: the next track may start in this very frame.
    if (auto* source = music->Find<Engine::AudioSource>()) source->Stop();
    Engine::Destroy(music);
    currentMusicObject.Reset();
}

void AudioManager::SetSoundsEnabled(bool value) {
    isSoundsEnabled = value;
    if (Progress::PlayerProgress* progress = Global::PlayerProgress()) progress->SetSoundEnabled(value);
    UpdateMixer();
    // Music requested while sound was off has a source that was never started, so it is replaced
    // rather than resumed.
    StopCurrentMusic();
    if (isSoundsEnabled && lastPlayedMusic.IsValid()) PlayMusic(lastPlayedMusic);
}

}  // namespace Tarvolin
