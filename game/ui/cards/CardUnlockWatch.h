#pragma once
#include <vector>

namespace Tarvolin::Meta::Cards {

class CardConfig;
class CardUnlockScreen;

/// What the player owned when it was made, so the cards gained for the first time since (from a card pack or a
/// reward) can be presented. Make it just before the cards are given; it holds no reference to the collection.
class CardUnlockWatch {
public:
    /// Records the cards owned now (none without a loaded PlayerProgress).
    CardUnlockWatch();

    /// The cards owned now that were not owned when the watch was made, in the order they were obtained.
    [[nodiscard]] std::vector<const CardConfig*> NewCards() const;
    /// Shows CardUnlockScreen with NewCards; null, showing nothing, when there are none or the screen cannot open.
    CardUnlockScreen* ShowNewCards() const;

private:
    std::vector<int> ownedBefore;
};

}  // namespace Tarvolin::Meta::Cards
