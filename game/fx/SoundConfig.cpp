#include "game/fx/SoundConfig.h"

#include "engine/assets/Fields.h"
#include "engine/audio/AudioClip.h"
#include "game/core/Configs/SoundID.h"
#include "game/fx/AudioManager.h"

namespace Tarvolin {

void SoundConfig::Reflect(Engine::Fields& fields) {
    DataBankItem::Reflect(fields);
    fields.Field("soundList", soundList);
    fields.Field("volume", volume, {0, 1});
    fields.Field("randomPitch", randomPitch, {0, 2});
    // An hour bounds the lock: longer is surely a typo, and the routine that lifts it would outlive any session.
    fields.Field("minInterval", minInterval, {0, 3600});
    fields.Field("isLooped", isLooped);
}

Engine::AudioSource* SoundConfig::Play() const {
    AudioManager* manager = AudioManager::Instance();
    return manager ? manager->Play(SoundID(ID())) : nullptr;
}

// Defined with the audio manager: the identifier lives with the banks, which include nothing of the effects.
Engine::AudioSource* SoundID::Play() const {
    if (!IsValid()) return nullptr;
    AudioManager* manager = AudioManager::Instance();
    return manager ? manager->Play(*this) : nullptr;
}

}  // namespace Tarvolin
