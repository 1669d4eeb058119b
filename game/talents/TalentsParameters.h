#pragma once
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/AssetRef.h"
#include "game/core/StaticParameterAsset.h"
#include "game/talents/TalentConfig.h"
#include "game/talents/TalentsCommonConfig.h"

namespace Engine {
class Fields;
class Sprite;
}  // namespace Engine

namespace Tarvolin::Talents {

/// The authored talent trees ("Parameters/TalentsParameters"). The main tree is `nodes` from the bottom up, each of
/// which may fork into two or three mutually exclusive branches; the secondary tree is a chain bought in order.
/// A node is named by its position: [m, -1, -1] for main node m, [m, b, k] for talent k of its branch b, [i] for
/// secondary node i. Stored purchases use these positions, so reordering authored nodes changes what a stored
/// purchase means.
class TalentsParameters : public StaticParameterAsset<TalentsParameters> {
public:
    static constexpr std::string_view AssetName = "TalentsParameters";
    /// How many branches a fork may have.
    static constexpr int MinBranches = 2;
    static constexpr int MaxBranches = 3;

    /// One fork's branch: a chain of talents from the fork upward.
    class TalentBranch {
    public:
        [[nodiscard]] const std::vector<TalentConfig>& Talents() const { return talents; }
        /// "talents", "branchName" (an authoring label).
        void Reflect(Engine::Fields& fields);

    private:
        std::vector<TalentConfig> talents;
        std::string branchName;
    };

    /// One main-tree node: its own talent and, when it forks, its branches. A secondary-tree node uses its talent
    /// only.
    class TalentNode {
    public:
        [[nodiscard]] const TalentConfig& Talent() const { return talent; }
        [[nodiscard]] bool UseBranches() const { return useBranches; }
        [[nodiscard]] const std::vector<TalentBranch>& Branches() const { return talentBranches; }
        /// Whether the tree has this node's branches: it forks, into MinBranches to MaxBranches of them. A fork
        /// of any other count is an authoring error the tree view reports; its branches are not part of the tree.
        [[nodiscard]] bool HasBranchesInTree() const;
        /// "talent", "useBranches", "talentBranches", "nodeName" (an authoring label).
        void Reflect(Engine::Fields& fields);

    private:
        TalentConfig talent;
        bool useBranches = false;
        std::vector<TalentBranch> talentBranches = std::vector<TalentBranch>(1);
        std::string nodeName;
    };

    [[nodiscard]] const std::vector<TalentNode>& Nodes() const { return nodes; }
    [[nodiscard]] const std::vector<TalentNode>& SecondaryTreeNodes() const { return secondaryTreeNodes; }
    [[nodiscard]] const std::vector<TalentsCommonConfig>& CommonConfig() const { return commonConfig; }

    /// The talent of the node named `nodeIndex` (one element: secondary node; three: main-tree node); null when
    /// no node of the tree has that name, which is what a stored purchase from an older tree may hold.
    [[nodiscard]] const TalentConfig* GetTalentConfigByNodeIndex(std::span<const int> nodeIndex) const;
    /// The icon, localised name and localised description format of the talent's type; an empty icon or text,
    /// with an error, for a type without a common configuration.
    [[nodiscard]] const Engine::AssetRef<Engine::Sprite>& GetTalentIcon(const TalentConfig& config) const;
    [[nodiscard]] std::string GetTalentName(const TalentConfig& config) const;
    [[nodiscard]] std::string GetTalentDescription(const TalentConfig& config) const;
    /// The localised description with {0} filled by the talent's value in whole percent (0.05 gives "5").
    [[nodiscard]] std::string FormatTalentDescription(const TalentConfig& config) const;

    /// "nodes", "secondaryTreeNodes", "commonConfig".
    void Reflect(Engine::Fields& fields);

private:
    [[nodiscard]] const TalentsCommonConfig* FindCommonConfig(ETalentType type) const;

    std::vector<TalentNode> nodes;
    std::vector<TalentNode> secondaryTreeNodes;
    std::vector<TalentsCommonConfig> commonConfig;
};

}  // namespace Tarvolin::Talents
