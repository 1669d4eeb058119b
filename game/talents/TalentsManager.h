#pragma once
#include <set>
#include <span>
#include <vector>

#include "engine/core/Event.h"
#include "game/core/StaticSceneService.h"
#include "game/talents/ETalentType.h"

namespace Tarvolin::Talents {

class TalentConfig;
class TalentNode;
class TalentsParameters;

/// The purchase rules and value queries of the talent trees (TalentsParameters) over the purchases stored in the
/// loaded PlayerProgress; one copy lives in the first scene, reached through Global::TalentsManager(). Without a
/// loaded document nothing is bought and nothing is affordable; without the parameter asset the trees are empty.
///
/// A stored main-tree identifier that names no node of the authored trees (a purchase made under an older tree)
/// counts as bought for nothing: no node shows it bought, it locks no branch and the value queries skip it, with
/// one warning per identifier and run.
class TalentsManager : public StaticSceneService<TalentsManager> {
public:
    /// Raised after every stored purchase with the tree view's node that was bought (null when bought without the
    /// view). Listeners run at once, on the main thread.
    Engine::Event<TalentNode*> OnTalentPurchase;

    /// Stores the purchase of node `nodeIndex` (one element: secondary node; three: main-tree node) and raises
    /// OnTalentPurchase(node). It takes no currency: the purchase button does. Refused, with an error and false,
    /// for a node the trees do not have, a node already bought, or a secondary node other than the next one: each
    /// would store a purchase that counts twice or that was never made.
    bool PurchaseNewTalent(std::span<const int> nodeIndex, TalentNode* node = nullptr);
    /// Some stored main-tree identifier equals `nodeIndex` element by element.
    [[nodiscard]] bool IsTalentPurchased(std::span<const int> nodeIndex) const;
    /// A talent of another branch than `branchIndex` of main node `rootNodeIndex` is bought, which locks this one.
    [[nodiscard]] bool IsBranchLocked(int rootNodeIndex, int branchIndex) const;
    /// The bought talents of `type`: main-tree ones in purchase order, then secondary ones in tree order.
    [[nodiscard]] std::vector<const TalentConfig*> GetPurchasedTalentsOfType(ETalentType type) const;
    /// The sum of the bought talents' values; 0 without any. Single precision.
    [[nodiscard]] float GetFlatTalentValue(ETalentType type) const;
    /// The product of (1 + value) over the bought talents; 1 without any. Single precision.
    [[nodiscard]] float GetScaledTalentValue(ETalentType type) const;
    /// The balance covers the talent's price.
    [[nodiscard]] bool HasMoneyForTalent(const TalentConfig& config) const;
    /// Whether the main tree's next talent on the player's way up is affordable: walking the main nodes upward,
    /// the answer is the first unbought node's affordability; at a bought fork, any open branch whose first
    /// unbought talent is affordable answers yes.
    [[nodiscard]] bool CanPurchaseTalent() const;
    /// The secondary tree has a next node and it is affordable.
    [[nodiscard]] bool CanPurchaseSecondaryTalent() const;

    [[nodiscard]] const char* TypeName() const override { return "TalentsManager"; }

private:
    /// The stored main-tree identifiers that name a node of the trees, in purchase order; warns about the rest.
    [[nodiscard]] std::vector<std::span<const int>> KnownPurchases(const TalentsParameters& parameters) const;
    [[nodiscard]] bool CanPurchaseFromFork(const TalentsParameters& parameters, int mainIndex) const;

    mutable std::set<std::vector<int>> reportedUnknownPurchases;
};

}  // namespace Tarvolin::Talents
