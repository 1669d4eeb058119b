#pragma once
#include "game/core/Configs/SoundBank.h"
#include "game/core/DataBanks/DataBankItemID.h"

namespace Engine {
class AudioSource;
}

namespace Tarvolin {

/// A reference to an item of SoundBank, {"id": n}.
class SoundID : public DataBanks::DataBankItemID<SoundBank, SoundConfig> {
public:
    using DataBankItemID::DataBankItemID;

    /// Plays the item through the audio manager (game/fx, where this is defined): the source playing it, owned by
    /// the manager's scene (a one-shot's goes once its clip has played), or null when the identifier is not valid,
    /// names no item, there is no manager, or the item plays nothing just now (see AudioManager::CreateSoundObject).
    Engine::AudioSource* Play() const;
};

}  // namespace Tarvolin
