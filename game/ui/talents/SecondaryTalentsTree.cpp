/*
 * Builds the secondary talents as a single vertical chain and keeps its nodes in order. CreateTree
 * reads the talents from TalentsParameters, has TalentsTreeBuilder make and connect the nodes, and
 * then refreshes them all. FirstNode and TreeNodes have content only after that call.
 */
#include "game/ui/talents/SecondaryTalentsTree.h"

#include "engine/assets/Fields.h"
#include "engine/core/Entity.h"
#include "engine/core/Log.h"
#include "engine/ui/UiRect.h"
#include "game/talents/TalentsParameters.h"
#include "game/ui/talents/TalentNode.h"
#include "game/ui/talents/TalentsTreeBuilder.h"

namespace Tarvolin::Talents {

void SecondaryTalentsTree::Reflect(Engine::Fields& fields) {
    fields.Field("talentTemplate", talentTemplate);
    fields.Field("connectionTemplate", connectionTemplate);
    fields.Field("verticalSpacing", verticalSpacing);
    fields.Field("treeRoot", treeRoot);
    fields.Field("treeOffset", treeOffset);
}

TalentNode* SecondaryTalentsTree::FirstNode() const { return treeNodes.empty() ? nullptr : treeNodes.front().Get(); }

// Nodes are appended to treeNodes without clearing it, so a second call would add another chain on
// top of the first.
void SecondaryTalentsTree::CreateTree(const TalentNode& mainFirstNode) {
    const TalentsParameters* parameters = TalentsParameters::Instance();
    const Engine::UiRect* mainRect = Engine::UiRect::Of(mainFirstNode.GetEntity());
    if (!parameters || !treeRoot || !mainRect) {
        Engine::Log::Error("SecondaryTalentsTree", "the secondary tree has no parameters, treeRoot or first main "
                                                   "node: it shows no talents");
        return;
    }
    const auto& nodes = parameters->SecondaryTreeNodes();
    Engine::Vector2 at{treeOffset, mainRect->Offset().y};
    TalentNode* previous = nullptr;
    for (int i = 0; i < static_cast<int>(nodes.size()); ++i) {
        // The one-element index is what makes TalentNode treat this as a secondary node, whose
        // state comes from the bought count.
        TalentNode* node = TalentsTreeBuilder::CreateNode(talentTemplate, *treeRoot, nodes[size_t(i)].Talent(), {i}, at);
        // A node that cannot be made ends the chain here; those already made stay.
        if (!node) return;
        treeNodes.emplace_back(node);
        if (previous) TalentsTreeBuilder::Connect(connectionTemplate, *treeRoot, *previous, *node);
        previous = node;
        // With the first node at y 150 and a spacing of 200, the nodes sit at 150, 350 and 550.
        at.y += verticalSpacing;
    }
    for (const auto& node : treeNodes) node->UpdateState();
}

}  // namespace Tarvolin::Talents
