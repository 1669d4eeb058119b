/*
 * Adds a sound after the inherited vibration; Sound() is virtual, so a derived class changes the
 * sound without touching the click handling.
 */
#include "game/ui/common/PlaySoundAndHapticOnButtonClick.h"

#include "game/core/Configs/SoundID.h"
#include "game/core/GeneralParameters.h"
#include "game/core/Global.h"

namespace Tarvolin {

const SoundID& PlaySoundAndHapticOnButtonClick::Sound() const { return Global::GeneralParameters().ButtonClickSound(); }

void PlaySoundAndHapticOnButtonClick::OnButtonClick() {
    PlayHapticOnButtonClick::OnButtonClick();
    (void)Sound().Play();
}

}  // namespace Tarvolin
