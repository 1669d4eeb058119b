/*
 * Finds authored talents by their position and supplies the texts and icon shown for them.
 * GetTalentConfigByNodeIndex tests each index it uses, so an identifier that fits no node gives
 * null. The display methods go through FindCommonConfig, which selects the entry of the talent's
 * type, and return an empty result when there is none.
 */
#include "game/talents/TalentsParameters.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/assets/Fields.h"
#include "engine/core/Log.h"
#include "engine/core/NumberFormat.h"
#include "engine/platform/Localization.h"
#include "engine/render/Sprite.h"

namespace Tarvolin::Talents {
namespace {
/// The element at `index` of `items`, or null when the index is outside them.
template <typename T>
const T* TalentsElementAt(const std::vector<T>& items, int index) {
    // The pointer leads into the vector itself, so it holds only while the vector is unchanged.
    return index >= 0 && index < static_cast<int>(items.size()) ? &items[size_t(index)] : nullptr;
}
}  // namespace

void TalentsParameters::TalentBranch::Reflect(Engine::Fields& fields) {
    fields.Field("talents", talents);
    fields.Field("branchName", branchName);
}

bool TalentsParameters::TalentNode::HasBranchesInTree() const {
    int count = static_cast<int>(talentBranches.size());
    // A new node starts with one branch, below MinBranches, so setting useBranches alone does not
    // make it a fork.
    return useBranches && count >= MinBranches && count <= MaxBranches;
}

void TalentsParameters::TalentNode::Reflect(Engine::Fields& fields) {
    fields.Field("talent", talent);
    fields.Field("useBranches", useBranches);
    fields.Field("talentBranches", talentBranches);
    fields.Field("nodeName", nodeName);
}

const TalentConfig* TalentsParameters::GetTalentConfigByNodeIndex(std::span<const int> nodeIndex) const {
    if (nodeIndex.size() == 1) {
        const TalentNode* node = TalentsElementAt(secondaryTreeNodes, nodeIndex[0]);
        return node ? &node->Talent() : nullptr;
    }
    if (nodeIndex.size() != 3) return nullptr;
    const TalentNode* node = TalentsElementAt(nodes, nodeIndex[0]);
    if (!node) return nullptr;
    // Both trailing numbers must be negative to name the main node's own talent: [3, -1, -1] finds
    // it, while [3, -1, 0] gives null.
    if (nodeIndex[1] < 0) return nodeIndex[2] < 0 ? &node->Talent() : nullptr;
    // Branches may be authored on a node that does not count as a fork; they cannot be reached by
    // any identifier.
    if (!node->HasBranchesInTree()) return nullptr;
    const TalentBranch* branch = TalentsElementAt(node->Branches(), nodeIndex[1]);
    return branch ? TalentsElementAt(branch->Talents(), nodeIndex[2]) : nullptr;
}

const TalentsCommonConfig* TalentsParameters::FindCommonConfig(ETalentType type) const {
    // If two entries share a type, the first one is used.
    auto found = std::ranges::find_if(commonConfig, [type](const auto& common) { return common.TalentType() == type; });
    if (found != commonConfig.end()) return &*found;
    Engine::Log::Error("TalentsParameters",
                       fmt::format("commonConfig has no entry for talent type {}", static_cast<int>(type)));
    return nullptr;
}

const Engine::AssetRef<Engine::Sprite>& TalentsParameters::GetTalentIcon(const TalentConfig& config) const {
    // Static because the method returns a reference, which must outlive the call.
    static const Engine::AssetRef<Engine::Sprite> none;
    const TalentsCommonConfig* common = FindCommonConfig(config.Talent());
    return common ? common->Icon() : none;
}

std::string TalentsParameters::GetTalentName(const TalentConfig& config) const {
    const TalentsCommonConfig* common = FindCommonConfig(config.Talent());
    return common ? common->Name().ToString() : std::string();
}

std::string TalentsParameters::GetTalentDescription(const TalentConfig& config) const {
    const TalentsCommonConfig* common = FindCommonConfig(config.Talent());
    return common ? common->Description().ToString() : std::string();
}

std::string TalentsParameters::FormatTalentDescription(const TalentConfig& config) const {
    const TalentsCommonConfig* common = FindCommonConfig(config.Talent());
    if (!common) return {};
    // Takes the description's ID and fills the placeholder, which GetTalentDescription leaves in
    // its text. A value of 0.1 is passed as 10.
    return Engine::Localization::Format(common->Description().ID(),
                                        {Engine::NumberFormat::Format(config.Value() * 100, "0")});
}

void TalentsParameters::Reflect(Engine::Fields& fields) {
    fields.Field("nodes", nodes);
    fields.Field("secondaryTreeNodes", secondaryTreeNodes);
    fields.Field("commonConfig", commonConfig);
}

}  // namespace Tarvolin::Talents
