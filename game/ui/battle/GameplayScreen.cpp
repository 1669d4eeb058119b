#include "game/ui/battle/GameplayScreen.h"

namespace Tarvolin::UI {
LivesCounter* GameplayScreen::PlayerLivesCounter() const { return nullptr; }
LivesCounter* GameplayScreen::EnemyLivesCounter() const { return nullptr; }
Engine::Routine GameplayScreen::StartCountdown() { co_return; }
}  // namespace Tarvolin::UI
