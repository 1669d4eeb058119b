#pragma once
#include "game/ui/common/PlayHapticOnButtonClick.h"

namespace Tarvolin {

class SoundID;

/// Like PlayHapticOnButtonClick, and every click then plays Sound(): the general button click sound.
class PlaySoundAndHapticOnButtonClick : public PlayHapticOnButtonClick {
public:
    /// The sound a click plays (GeneralParameters::ButtonClickSound); valid while the parameters stay loaded.
    [[nodiscard]] virtual const SoundID& Sound() const;
    [[nodiscard]] const char* TypeName() const override { return "PlaySoundAndHapticOnButtonClick"; }

protected:
    void OnButtonClick() override;
};

}  // namespace Tarvolin
