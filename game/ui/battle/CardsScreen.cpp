#include "game/ui/battle/CardsScreen.h"

namespace Tarvolin::Gameplay::Cards {
void CardsScreen::FillCards(const std::vector<const Meta::Cards::CardConfig*>&) {}
}  // namespace Tarvolin::Gameplay::Cards
