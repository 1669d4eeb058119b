#pragma once
#include <optional>
#include <string>

#include "engine/core/Math.h"
#include "game/core/Configs/ECardType.h"

namespace Tarvolin::Autoplay {

/// How a person acts on one part of the screen.
enum class EGesture {
    Tap,   ///< press and release on the part
    Drag,  ///< press on the part, slide it over, release where its units stand inside `landing`
    Swipe, ///< press on the part, slide to `swipeTo` and release (turns a carousel's page)
};

/// What a card shows on its face: its type, the unit kind it is about and the units it brings.
struct CardFace {
    Meta::Cards::ECardType type = Meta::Cards::ECardType::UnitSpawn;
    int unitID = 0;
    int unitsCount = 0;
};

/// What a choice does for the player's errands in the lobby, so each is done once a visit.
enum class EErrand {
    None,
    OpenCards,     ///< opens the cards tab to see to the deck
    Upgrade,       ///< pays for a card's next level
    LeaveCards,    ///< the cards are seen to: back to the battle tab
    ShopTalent,    ///< opens the talent tab, or a node's purchase label, toward an affordable talent
    BuyTalent,     ///< the purchase label's price button
    LeaveTalents,  ///< back from the talent tab to the battle tab
};

/// What the player has done on the current lobby visit, as a person remembers it: it sees to its cards once a visit,
/// upgrades at most one card, and goes shopping for a talent at most once (bought, or the tab left without buying).
struct LobbyVisit {
    bool cardsSeen = false;
    bool upgraded = false;
    bool talentsSeen = false;
};

/// One thing the scripted player can do on the screen as it is, in screen points (pixels, origin bottom-left).
struct Choice {
    EGesture gesture = EGesture::Tap;
    Engine::Vector2 at;
    /// For a drag: the screen box inside which the dragged units may come to stand (their row's centre), so
    /// the player can try another spot when units already stand at one.
    std::optional<Engine::Rect> landing;
    /// The card's face when the part is a card; empty for a plain button.
    std::optional<CardFace> card;
    /// The part's entity name, for messages.
    std::string name;
    /// For a swipe: where the finger lifts, in screen points.
    std::optional<Engine::Vector2> swipeTo;
    EErrand errand = EErrand::None;
};

}  // namespace Tarvolin::Autoplay
