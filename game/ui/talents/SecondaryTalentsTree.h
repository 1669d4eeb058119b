#pragma once
#include <vector>

#include "engine/assets/TemplateRef.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace Engine {
class Fields;
class UiRect;
}  // namespace Engine

namespace Tarvolin::Talents {

class TalentNode;

/// The secondary talent tree: TalentsParameters::SecondaryTreeNodes as a chain of nodes one above another,
/// starting level with the main tree's first node, bought strictly in order. The main tree builds it. Positions
/// are canvas units from the content's bottom centre, as in TalentsTree.
class SecondaryTalentsTree : public Engine::Component {
public:
    /// The first node created; null before the tree is built or when it has none.
    [[nodiscard]] TalentNode* FirstNode() const;
    [[nodiscard]] const std::vector<Engine::Ref<TalentNode>>& TreeNodes() const { return treeNodes; }

    /// Builds the chain, its first node level with `mainFirstNode` (whose content it shares or matches).
    void CreateTree(const TalentNode& mainFirstNode);

    /// "talentTemplate", "connectionTemplate", "verticalSpacing", "treeRoot", "treeOffset".
    void Reflect(Engine::Fields& fields) override;
    [[nodiscard]] const char* TypeName() const override { return "SecondaryTalentsTree"; }

private:
    Engine::TemplateRef talentTemplate;
    Engine::TemplateRef connectionTemplate;
    float verticalSpacing = 200;
    Engine::Ref<Engine::UiRect> treeRoot;
    float treeOffset = 0;

    std::vector<Engine::Ref<TalentNode>> treeNodes;
};

}  // namespace Tarvolin::Talents
