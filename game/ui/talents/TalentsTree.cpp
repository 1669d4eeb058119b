/*
 * Builds the main talent tree from the authored nodes, bottom to top, and keeps the branches of a
 * fork exclusive. CreateTree walks the nodes in order, CreateButton records each in treeNodes, and
 * CreateBranches hands back the branch tops for the next main node to connect to. States are
 * refreshed after the links are made, and then forks with a bought talent lock their other
 * branches. Later purchases reach LockOtherBranches through the subscriptions made in
 * CreateButton.
 */
#include "game/ui/talents/TalentsTree.h"

#include <algorithm>

#include "engine/assets/Fields.h"
#include "engine/core/Entity.h"
#include "engine/core/Log.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/UiLayout.h"
#include "engine/ui/UiRect.h"
#include "game/talents/TalentsParameters.h"
#include "game/ui/talents/SecondaryTalentsTree.h"
#include "game/ui/talents/TalentNode.h"
#include "game/ui/talents/TalentsTreeBuilder.h"

namespace Tarvolin::Talents {

void TalentsTree::Reflect(Engine::Fields& fields) {
    fields.Field("talentTemplate", talentTemplate);
    fields.Field("connectionTemplate", connectionTemplate);
    fields.Field("verticalSpacing", verticalSpacing);
    fields.Field("horizontalSpacing", horizontalSpacing);
    fields.Field("treeRoot", treeRoot);
    fields.Field("treeScroll", treeScroll);
    fields.Field("treeVerticalOffset", treeVerticalOffset);
    fields.Field("treeOffset", treeOffset);
    fields.Field("secondaryTalentsTree", secondaryTalentsTree);
}

void TalentsTree::OnFirstFrame() {
    CreateTree();
    if (SecondaryTalentsTree* secondary = secondaryTalentsTree.Get())
        if (const TalentNode* first = FirstNode()) secondary->CreateTree(*first);
    // Comes last because it needs the node states and the content height that CreateTree sets.
    ScrollToLastOpenedNode();
}

TalentNode* TalentsTree::FirstNode() const { return treeNodes.empty() ? nullptr : treeNodes.front().Get(); }

// The index is {main node, branch, place in the branch}, with -1 for the last two on a main node:
// {2, 0, 1} is the second talent of the first branch at main node 2. The caller must have checked
// treeRoot.
TalentNode* TalentsTree::CreateButton(const TalentConfig& config, std::vector<int> nodeIndex, Engine::Vector2 at) {
    TalentNode* node = TalentsTreeBuilder::CreateNode(talentTemplate, *treeRoot, config, std::move(nodeIndex), at);
    if (!node) return nullptr;
    treeNodes.emplace_back(node);
    // Read back from the node because nodeIndex has been moved from. Only branch talents
    // subscribe, as buying a main node excludes nothing.
    if (node->NodeIndex()[1] >= 0) {
        int mainIndex = node->NodeIndex()[0], branch = node->NodeIndex()[1];
        branchPurchaseSubscriptions.push_back(
            node->OnPurchase.Add([this, mainIndex, branch] { LockOtherBranches(mainIndex, branch); }));
    }
    return node;
}

void TalentsTree::CreateBranches(const TalentsParameters::TalentNode& authored, int mainIndex, TalentNode& mainNode,
                                 std::vector<TalentNode*>& branchEnds) {
    // The offsets below have two or three entries and are indexed by branch, so the caller tests
    // HasBranchesInTree first. With a horizontalSpacing of 200 they are -200, 0 and 200, or -150
    // and 150.
    const auto& branches = authored.Branches();
    // Three branches stand left, straight up and right; two stand closer, either side of the line.
    const std::vector<float> offsets = branches.size() == 3
                                           ? std::vector<float>{-horizontalSpacing, 0, horizontalSpacing}
                                           : std::vector<float>{-0.75f * horizontalSpacing, 0.75f * horizontalSpacing};
    const Engine::Vector2 root = Engine::UiRect::Of(mainNode.GetEntity())->Offset();
    for (int b = 0; b < static_cast<int>(branches.size()); ++b) {
        TalentNode* previous = &mainNode;
        Engine::Vector2 at{root.x + offsets[size_t(b)], root.y};
        const auto& talents = branches[size_t(b)].Talents();
        for (int k = 0; k < static_cast<int>(talents.size()); ++k) {
            // Raised before use, so the first talent stands one spacing above the main node: from
            // y 100 with a spacing of 200, talents land at 300, 500 and so on.
            at.y += verticalSpacing;
            TalentNode* node = CreateButton(talents[size_t(k)], {mainIndex, b, k}, at);
            if (!node) return;
            TalentsTreeBuilder::Connect(connectionTemplate, *treeRoot, *previous, *node);
            previous = node;
        }
        // An empty branch has no top of its own. If every branch is empty, the next main node
        // connects straight to this one.
        if (previous != &mainNode) branchEnds.push_back(previous);
    }
}

void TalentsTree::CreateTree() {
    const TalentsParameters* parameters = TalentsParameters::Instance();
    if (!parameters || !treeRoot) {
        Engine::Log::Error("TalentsTree", parameters ? "the tree has no treeRoot: it shows no talents"
                                                     : "TalentsParameters cannot be read: the tree shows no talents");
        return;
    }
    const auto& nodes = parameters->Nodes();
    TalentNode* previousMain = nullptr;
    std::vector<TalentNode*> branchEnds;
    for (int m = 0; m < static_cast<int>(nodes.size()); ++m) {
        Engine::Vector2 at{treeOffset, treeVerticalOffset + verticalSpacing * 0.5f};
        if (previousMain) {
            Engine::Vector2 below = Engine::UiRect::Of(previousMain->GetEntity())->Offset();
            float top = below.y;
            // The next main node must clear the tallest branch: with tops at 500 and 700 and a
            // spacing of 200 it stands at 900, still at the previous main node's x.
            for (const TalentNode* end : branchEnds) top = std::max(top, Engine::UiRect::Of(end->GetEntity())->Offset().y);
            at = {below.x, top + verticalSpacing};
        }
        TalentNode* node = CreateButton(nodes[size_t(m)].Talent(), {m, -1, -1}, at);
        if (!node) return;
        // After a fork the next main node is linked to the top of each branch, not to the fork's
        // main node.
        if (!branchEnds.empty()) {
            for (TalentNode* end : branchEnds) TalentsTreeBuilder::Connect(connectionTemplate, *treeRoot, *end, *node);
            branchEnds.clear();
        } else if (previousMain) {
            TalentsTreeBuilder::Connect(connectionTemplate, *treeRoot, *previousMain, *node);
        }
        if (nodes[size_t(m)].UseBranches()) {
            if (nodes[size_t(m)].HasBranchesInTree()) CreateBranches(nodes[size_t(m)], m, *node, branchEnds);
            else Engine::Log::Error("TalentsTree", "Wrong branches count!");
        }
        previousMain = node;
    }

    float highest = 0;
    for (const auto& node : treeNodes) highest = std::max(highest, Engine::UiRect::Of(node->GetEntity())->Offset().y);
    // The content only grows: a highest node at 900 with a spacing of 200 needs 900 + 100 + 250 =
    // 1250, and a taller authored height stays.
    treeRoot->SetHeight(std::max(treeRoot->Height(), highest + verticalSpacing * 0.5f + TopMargin));
    // Waits until Connect has added the blockers, and precedes the loop below, which reads the
    // refreshed states to restore the locks of earlier purchases.
    for (const auto& node : treeNodes) node->UpdateState();
    for (const auto& node : treeNodes)
        if (node->NodeIndex()[1] >= 0 && node->NodeState() == TalentNode::State::Purchased)
            LockOtherBranches(node->NodeIndex()[0], node->NodeIndex()[1]);
}

// Main nodes carry branch -1 and are passed over, so only the sibling branches of the same fork
// are locked.
void TalentsTree::LockOtherBranches(int mainIndex, int keptBranch) {
    for (const auto& ref : treeNodes)
        if (TalentNode* node = ref.Get())
            if (node->NodeIndex()[0] == mainIndex && node->NodeIndex()[1] >= 0 && node->NodeIndex()[1] != keptBranch)
                node->ForceLock();
}

void TalentsTree::ScrollToLastOpenedNode() {
    if (!treeRoot || !treeScroll) return;
    const Engine::UiRect* highest = nullptr;
    for (TalentNode* node : treeRoot->GetEntity().FindAllBelow<TalentNode>()) {
        const Engine::UiRect* rect = Engine::UiRect::Of(node->GetEntity());
        if (node->NodeState() == TalentNode::State::Purchased && rect &&
            (!highest || rect->Offset().y > highest->Offset().y))
            highest = rect;
    }
    if (!highest) return;
    Engine::UiLayout::Refresh(*treeRoot);
    float hidden = treeRoot->Height() - treeScroll->Viewport().Height();
    // Content that fits the view has nothing to scroll, and the division below needs a positive
    // value.
    if (hidden <= 0) return;
    // The bought node in the middle of the view, as far as the content reaches.
    float bottom = highest->Offset().y - treeScroll->Viewport().Height() * 0.5f;
    // With content 1250 and a viewport of 800, 450 is hidden; a node at 500 gives (500 - 400) /
    // 450, about 0.22. A node at 100 gives a negative value, clamped to 0, the bottom.
    treeScroll->SetVerticalNormalizedPosition(std::clamp(bottom / hidden, 0.f, 1.f));
}

}  // namespace Tarvolin::Talents
