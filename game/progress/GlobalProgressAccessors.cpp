// The accessors of Global whose types belong to the saved document.
#include "game/core/Global.h"
#include "game/progress/PlayerProgress.h"

namespace Tarvolin {

Progress::PlayerProgress* Global::PlayerProgress() {
    // Asks HasInstance first because Instance asserts when nothing is loaded; callers get null
    // instead and can test for it.
    return Progress::PlayerProgress::HasInstance() ? &Progress::PlayerProgress::Instance() : nullptr;
}

void Global::LoadPlayerProgress() { Progress::PlayerProgress::Load(); }

void Global::CheckForDefaultDeck() {
    // The null test lets this be called before a load, when it does nothing.
    if (Progress::PlayerProgress* progress = PlayerProgress()) progress->CardsData().CheckForDefaultDeck();
}

void Global::CheckChests() {
    Progress::PlayerProgress* progress = PlayerProgress();
    if (!progress) return;
    progress->ChestsData().CheckChests();
    progress->ChestsData().FollowApplicationFocus();
}

}  // namespace Tarvolin
