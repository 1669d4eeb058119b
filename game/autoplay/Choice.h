#pragma once
#include <optional>
#include <string>

#include "engine/core/Math.h"
#include "game/core/Configs/ECardType.h"

namespace Tarvolin::Autoplay {

/// How a person acts on one part of the screen.
enum class EGesture {
    Tap,   ///< press and release on the part
    Drag,  ///< press on the part, slide to `to`, release there
};

/// What a card shows on its face: its type, the unit kind it is about and the units it brings.
struct CardFace {
    Meta::Cards::ECardType type = Meta::Cards::ECardType::UnitSpawn;
    int unitID = 0;
    int unitsCount = 0;
};

/// One thing the scripted player can do on the screen as it is, in screen points (pixels, origin bottom-left).
struct Choice {
    EGesture gesture = EGesture::Tap;
    Engine::Vector2 at;
    /// Where a drag begins: the first point past the pointer's drag threshold. Equals `at` for a tap.
    Engine::Vector2 via;
    /// Where a drag is released; equals `at` for a tap.
    Engine::Vector2 to;
    /// The card's face when the part is a card; empty for a plain button.
    std::optional<CardFace> card;
    /// The part's entity name, for messages.
    std::string name;
};

}  // namespace Tarvolin::Autoplay
