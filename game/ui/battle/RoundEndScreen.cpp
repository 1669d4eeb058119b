#include "game/ui/battle/RoundEndScreen.h"

namespace Tarvolin::UI {
void RoundEndScreen::Proceed() {}
}  // namespace Tarvolin::UI
