#pragma once
#include <vector>

#include "engine/assets/AssetRef.h"
#include "game/core/DataBanks/DataBankItem.h"

namespace Engine {
class AudioClip;
class AudioSource;
class Fields;
}  // namespace Engine

namespace Tarvolin {

/// One sound the game plays by identifier (SoundID): clips to pick from, how loud, how varied, how often. An item of
/// SoundBank, authored as {"id": 3, "name": "Hit", "soundList": ["Sounds/Hit"], "volume": 0.7, "randomPitch": 0.1,
/// "minInterval": 0.05, "isLooped": false}.
class SoundConfig : public DataBanks::DataBankItem {
public:
    /// One clip is picked at random for each play; an empty list plays nothing.
    [[nodiscard]] const std::vector<Engine::AssetRef<Engine::AudioClip>>& SoundList() const { return soundList; }
    /// In [0, 1].
    [[nodiscard]] float Volume() const { return volume; }
    /// In [0, 2]: each play's pitch is 1 plus a uniform draw in [-RandomPitch, RandomPitch].
    [[nodiscard]] float RandomPitch() const { return randomPitch; }
    /// Game seconds after a play during which further plays of this item are dropped; 0: no limit.
    [[nodiscard]] float MinInterval() const { return minInterval; }
    /// A looped item plays as the music track (see Engine::AudioSource) until it is stopped.
    [[nodiscard]] bool IsLooped() const { return isLooped; }

    /// Plays this item through the audio manager (AudioManager::Play); null when there is no manager or it plays
    /// nothing.
    Engine::AudioSource* Play() const;

    void Reflect(Engine::Fields& fields);

private:
    std::vector<Engine::AssetRef<Engine::AudioClip>> soundList;
    float volume = 1;
    float randomPitch = 0;
    float minInterval = 0;
    bool isLooped = false;
};

}  // namespace Tarvolin
