#pragma once
#include "game/core/Configs/SoundID.h"
#include "game/ui/common/PlaySoundAndHapticOnButtonClick.h"

namespace Tarvolin {

/// A button click with a sound of its own: the authored "sound" instead of the general click sound.
class PlayCustomSoundAndHapticOnButtonClick final : public PlaySoundAndHapticOnButtonClick {
public:
    [[nodiscard]] const SoundID& Sound() const override { return sound; }
    /// "sound".
    void Reflect(Engine::Fields& fields) override;
    [[nodiscard]] const char* TypeName() const override { return "PlayCustomSoundAndHapticOnButtonClick"; }

private:
    SoundID sound;
};

}  // namespace Tarvolin
