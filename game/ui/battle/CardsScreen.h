#pragma once
#include <string_view>
#include <vector>

#include "game/ui/UIScreenBase.h"

namespace Tarvolin::Meta::Cards {
class CardConfig;
}

namespace Tarvolin::Gameplay::Cards {

/// The player's card choice: the offered cards as a hand, a countdown bar that takes a random card when the time
/// is up. Tapped cards apply at once; a spawn card's units are dragged onto the player's placement area (or placed
/// in a popup in tap mode). The window closes itself once a card is taken; the back key closes it empty-handed.
class CardsScreen final : public UI::UIScreenBase {
public:
    static constexpr std::string_view ClassName = "CardsScreen";

    /// Builds the hand, in offer order. The configs are bank items and must outlive the window.
    void FillCards(const std::vector<const Meta::Cards::CardConfig*>& cardsConfigs);
    /// Marks the comeback choice; it changes nothing visible.
    void ShowComebackBonus() {}

    [[nodiscard]] const char* TypeName() const override { return ClassName.data(); }
};

}  // namespace Tarvolin::Gameplay::Cards
