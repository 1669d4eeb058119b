#include "engine/audio/AudioSource.h"

#include "engine/audio/Audio.h"
#include "engine/core/Object.h"

namespace Engine {
namespace {
// The looping source whose clip is the music track; reads null once that source is destroyed.
Ref<AudioSource>& MusicHolder() {
    static Ref<AudioSource> holder;
    return holder;
}
}  // namespace

void AudioSource::Play() {
    if (!clip) return;
    if (!loop) {
        Audio::PlayOneShot(*clip, volume, pitch);
        return;
    }
    Audio::PlayMusic(*clip, true, volume);
    MusicHolder() = this;
}

void AudioSource::Stop() {
    if (!HoldsMusic()) return;
    Audio::StopMusic();
    MusicHolder().Reset();
}

bool AudioSource::HoldsMusic() const { return MusicHolder().Get() == this && Audio::IsMusicPlaying(); }

double AudioSource::ClipLength() const { return clip ? clip->Duration() : 0; }

void AudioSource::OnDestroyed() { Stop(); }

}  // namespace Engine
