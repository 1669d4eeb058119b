/*
 * Decides which talents can be bought and what the bought ones add up to, by matching the
 * purchases in PlayerProgress against the trees in TalentsParameters. Either may be absent, so the
 * methods fetch and test them on each call. Main-tree purchases are stored as identifiers and
 * secondary ones as a mere count, which is why the two take separate paths. Branch locks and value
 * queries read the main tree through KnownPurchases, which drops identifiers that match no node.
 */
#include "game/talents/TalentsManager.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <algorithm>
#include <array>

#include "engine/core/Log.h"
#include "game/progress/PlayerProgress.h"
#include "game/talents/TalentConfig.h"
#include "game/talents/TalentsParameters.h"

namespace Tarvolin::Talents {
namespace {
constexpr const char* TalentsManagerLog = "TalentsManager";

// Null stands for "no document loaded", so callers test the pointer and never call Instance()
// without an instance.
Progress::PlayerProgress* TalentsProgress() {
    return Progress::PlayerProgress::HasInstance() ? &Progress::PlayerProgress::Instance() : nullptr;
}

int StoredSecondaryTalentsCount() {
    const Progress::PlayerProgress* progress = TalentsProgress();
    return progress ? progress->PurchasedSecondaryTalentsCount() : 0;
}
}  // namespace

// The returned spans refer to the stored identifiers without copying them, so use the result
// before the stored purchases change.
std::vector<std::span<const int>> TalentsManager::KnownPurchases(const TalentsParameters& parameters) const {
    std::vector<std::span<const int>> known;
    const Progress::PlayerProgress* progress = TalentsProgress();
    if (!progress) return known;
    for (const PurchasedNodeData& stored : progress->PurchasedTalents()) {
        // A one-element identifier would name a secondary node, which is never stored this way.
        if (stored.NodeIndex.size() == 3 && parameters.GetTalentConfigByNodeIndex(stored.NodeIndex)) {
            known.emplace_back(stored.NodeIndex);
        } else if (reportedUnknownPurchases.insert(stored.NodeIndex).second) {
            // The insert succeeds only the first time an identifier is seen, so repeated queries
            // do not repeat the warning. The set is mutable because this happens in a const
            // method.
            Engine::Log::Warning(TalentsManagerLog,
                                 fmt::format("the stored talent [{}] names no node of the talent tree; it counts "
                                             "for nothing",
                                             fmt::join(stored.NodeIndex, ", ")));
        }
    }
    return known;
}

bool TalentsManager::PurchaseNewTalent(std::span<const int> nodeIndex, TalentNode* node) {
    Progress::PlayerProgress* progress = TalentsProgress();
    const TalentsParameters* parameters = TalentsParameters::Instance();
    auto refuse = [&](std::string_view why) {
        Engine::Log::Error(TalentsManagerLog,
                           fmt::format("the talent [{}] was not bought: {}", fmt::join(nodeIndex, ", "), why));
        return false;
    };
    // All refusals come before anything is stored, so a refused purchase leaves the progress as it
    // was and raises no event.
    if (!progress) return refuse("no saved document is loaded");
    if (!parameters || !parameters->GetTalentConfigByNodeIndex(nodeIndex)) return refuse("the tree has no such node");
    if (nodeIndex.size() == 1) {
        // The count is also the index of the next node: with 2 bought, nodes 0 and 1 are owned and
        // only [2] is accepted.
        if (nodeIndex[0] != progress->PurchasedSecondaryTalentsCount())
            return refuse("the secondary tree is bought one node after another");
        progress->PurchaseNewSecondaryTalent();
    } else {
        if (IsTalentPurchased(nodeIndex)) return refuse("it is bought already");
        progress->AddPurchasedTalent(PurchasedNodeData(std::vector<int>(nodeIndex.begin(), nodeIndex.end())));
    }
    // Raised after storing, so a listener that queries this manager already sees the purchase.
    OnTalentPurchase.Raise(node);
    return true;
}

// Searches all stored identifiers without the KnownPurchases filter, so it needs no parameter
// asset and gives no warning.
bool TalentsManager::IsTalentPurchased(std::span<const int> nodeIndex) const {
    const Progress::PlayerProgress* progress = TalentsProgress();
    if (!progress) return false;
    return std::ranges::any_of(progress->PurchasedTalents(), [nodeIndex](const PurchasedNodeData& stored) {
        return std::ranges::equal(stored.NodeIndex, nodeIndex);
    });
}

bool TalentsManager::IsBranchLocked(int rootNodeIndex, int branchIndex) const {
    const TalentsParameters* parameters = TalentsParameters::Instance();
    if (!parameters) return false;
    return std::ranges::any_of(KnownPurchases(*parameters), [&](std::span<const int> stored) {
        // A stored [2, 0, 1] locks branches 1 and 2 of main node 2 but not branch 0. The fork's
        // own purchase, [2, -1, -1], has a negative branch and locks nothing.
        return stored[0] == rootNodeIndex && stored[1] >= 0 && stored[1] != branchIndex;
    });
}

std::vector<const TalentConfig*> TalentsManager::GetPurchasedTalentsOfType(ETalentType type) const {
    std::vector<const TalentConfig*> talents;
    const TalentsParameters* parameters = TalentsParameters::Instance();
    if (!parameters) return talents;
    for (std::span<const int> stored : KnownPurchases(*parameters)) {
        // Needs no null test: KnownPurchases keeps only identifiers for which this same lookup
        // succeeds.
        const TalentConfig* config = parameters->GetTalentConfigByNodeIndex(stored);
        if (config->Talent() == type) talents.push_back(config);
    }
    // A count beyond the authored chain (a shortened tree) buys nothing more.
    int secondaryCount = std::min(StoredSecondaryTalentsCount(), static_cast<int>(parameters->SecondaryTreeNodes().size()));
    for (int i = 0; i < secondaryCount; ++i) {
        const TalentConfig& config = parameters->SecondaryTreeNodes()[size_t(i)].Talent();
        if (config.Talent() == type) talents.push_back(&config);
    }
    return talents;
}

float TalentsManager::GetFlatTalentValue(ETalentType type) const {
    float sum = 0;
    for (const TalentConfig* config : GetPurchasedTalentsOfType(type)) sum += config->Value();
    return sum;
}

float TalentsManager::GetScaledTalentValue(ETalentType type) const {
    float product = 1;
    // Values 0.1 and 0.2 give 1.1 * 1.2 = 1.32 here, while GetFlatTalentValue gives 0.3.
    for (const TalentConfig* config : GetPurchasedTalentsOfType(type)) product *= 1 + config->Value();
    return product;
}

bool TalentsManager::HasMoneyForTalent(const TalentConfig& config) const {
    Progress::PlayerProgress* progress = TalentsProgress();
    return progress && progress->CurrenciesData().GetAmount(config.Price().Currency) >= config.Price().Amount;
}

// Looks only at the first unbought talent of each open branch. Once a talent of one branch is
// bought the others are locked, so just that branch is left to examine. The caller must pass a
// valid main index, since it is used unchecked.
bool TalentsManager::CanPurchaseFromFork(const TalentsParameters& parameters, int mainIndex) const {
    const auto& branches = parameters.Nodes()[size_t(mainIndex)].Branches();
    for (int b = 0; b < static_cast<int>(branches.size()); ++b) {
        if (IsBranchLocked(mainIndex, b)) continue;
        const auto& talents = branches[size_t(b)].Talents();
        for (int k = 0; k < static_cast<int>(talents.size()); ++k) {
            if (IsTalentPurchased(std::array{mainIndex, b, k})) continue;
            if (HasMoneyForTalent(talents[size_t(k)])) return true;
            break;  // this branch's next talent is too dear; another branch may still offer one
        }
    }
    return false;
}

bool TalentsManager::CanPurchaseTalent() const {
    const TalentsParameters* parameters = TalentsParameters::Instance();
    if (!parameters) return false;
    const auto& nodes = parameters->Nodes();
    for (int m = 0; m < static_cast<int>(nodes.size()); ++m) {
        // An unbought main node ends the walk whether or not it is affordable, so nothing above it
        // is considered, its own branches included.
        if (!IsTalentPurchased(std::array{m, -1, -1})) return HasMoneyForTalent(nodes[size_t(m)].Talent());
        // A fork with nothing affordable does not end the walk; the next main node may still
        // answer yes.
        if (nodes[size_t(m)].HasBranchesInTree() && CanPurchaseFromFork(*parameters, m)) return true;
    }
    return false;
}

bool TalentsManager::CanPurchaseSecondaryTalent() const {
    const TalentsParameters* parameters = TalentsParameters::Instance();
    if (!parameters) return false;
    int next = StoredSecondaryTalentsCount();
    const auto& secondary = parameters->SecondaryTreeNodes();
    // When the count equals the chain's length there is no next node, and the range test stops the
    // indexing.
    return next >= 0 && next < static_cast<int>(secondary.size()) && HasMoneyForTalent(secondary[size_t(next)].Talent());
}

}  // namespace Tarvolin::Talents
