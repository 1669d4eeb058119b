#pragma once
#include <vector>

#include "engine/assets/TemplateRef.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "game/talents/TalentsParameters.h"

namespace Engine {
class Fields;
class ScrollView;
class UiRect;
}  // namespace Engine

namespace Tarvolin::Talents {

class SecondaryTalentsTree;
class TalentConfig;
class TalentNode;

/// The main talent tree of the lobby's talent tab, built before its first frame from TalentsParameters::Nodes
/// inside a vertically scrolling content area: main nodes one above another along the x `treeOffset`, a fork's
/// branches side by side above their main node, every node joined to the ones it opens by a connector. Buying a
/// branch talent locks the fork's other branches for good. It then builds the secondary tree, if one is set, and
/// scrolls to the highest bought node.
///
/// Positions are canvas units from the content's bottom centre: every node and connector is anchored there, so
/// growing the content to the tree's height moves none of them.
class TalentsTree : public Engine::Component {
public:
    /// Canvas units of free content kept above the highest node.
    static constexpr float TopMargin = 250;

    /// The first node created (main node 0); null before the tree is built or when it has none.
    [[nodiscard]] TalentNode* FirstNode() const;
    /// The nodes in creation order.
    [[nodiscard]] const std::vector<Engine::Ref<TalentNode>>& TreeNodes() const { return treeNodes; }

    /// Builds the nodes and connectors (see the class comment); logs "Wrong branches count!" for a fork of other
    /// than two or three branches and draws none of them.
    void CreateTree();
    /// Scrolls so that the highest bought node is in view; no scrolling while nothing is bought.
    void ScrollToLastOpenedNode();

    void OnFirstFrame() override;
    /// "talentTemplate", "connectionTemplate", "verticalSpacing", "horizontalSpacing", "treeRoot", "treeScroll",
    /// "treeVerticalOffset", "treeOffset", "secondaryTalentsTree" (optional).
    void Reflect(Engine::Fields& fields) override;
    [[nodiscard]] const char* TypeName() const override { return "TalentsTree"; }

private:
    TalentNode* CreateButton(const TalentConfig& config, std::vector<int> nodeIndex, Engine::Vector2 at);
    void CreateBranches(const TalentsParameters::TalentNode& authored, int mainIndex, TalentNode& mainNode,
                        std::vector<TalentNode*>& branchEnds);
    void LockOtherBranches(int mainIndex, int keptBranch);

    Engine::TemplateRef talentTemplate;
    Engine::TemplateRef connectionTemplate;
    float verticalSpacing = 200;
    float horizontalSpacing = 200;
    Engine::Ref<Engine::UiRect> treeRoot;
    Engine::Ref<Engine::ScrollView> treeScroll;
    float treeVerticalOffset = 0;
    float treeOffset = 0;
    Engine::Ref<SecondaryTalentsTree> secondaryTalentsTree;

    std::vector<Engine::Ref<TalentNode>> treeNodes;
    std::vector<Engine::Subscription> branchPurchaseSubscriptions;
};

}  // namespace Tarvolin::Talents
