/*
 * Ties the sound switch to the audio manager, or to the loaded progress when there is no manager,
 * for both reading and writing.
 */
#include "game/ui/lobby/SoundToggle.h"

#include "game/fx/AudioManager.h"
#include "game/progress/PlayerProgress.h"

namespace Tarvolin::UI {

void SoundToggle::SubscribeOnStateChange() {
    stateSubscription = OnStateChange.Add([](bool on) {
        if (AudioManager* manager = AudioManager::Instance()) manager->SetSoundsEnabled(on);
        else if (Progress::PlayerProgress::HasInstance()) Progress::PlayerProgress::Instance().SetSoundEnabled(on);
    });
}

bool SoundToggle::GetInitialState() {
    if (AudioManager* manager = AudioManager::Instance()) return manager->IsSoundsEnabled();
    // With neither a manager nor loaded progress the switch starts off.
    return Progress::PlayerProgress::HasInstance() && Progress::PlayerProgress::Instance().IsSoundsEnabled();
}

}  // namespace Tarvolin::UI
