#pragma once
#include <span>

#include "game/progress/Reward.h"

namespace Tarvolin::Rewards {

/// The one way anything is granted: rewards go into the loaded document (PlayerProgress must be loaded), each
/// through the record it changes, which marks the document changed.
class RewardExtensions {
public:
    /// Currency: added, with the counters refreshed. Card: `amount` copies, counted as one collected card; a card
    /// not in CardsBank is skipped (logged). Chest: `amount` chests, each the next predefined chest while some are
    /// left, else the reward's own; chests beyond the free slots are lost. PlayerXP: logged, nothing given. Any
    /// other type: logged and skipped.
    static void Receive(const Reward& reward);
    /// Each reward in order.
    static void Receive(std::span<const Reward> rewards);
};

}  // namespace Tarvolin::Rewards
