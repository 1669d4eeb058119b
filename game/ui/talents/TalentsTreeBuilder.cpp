/*
 * Copies node and connector templates under a tree's content and wires the copies together.
 * CreateNode places and initialises a single node; Connect then makes the first of two nodes a
 * blocker of the second and lays a line between them. Failures are logged under one shared tag,
 * and a copy that lacks the component it needs is destroyed, so it does not linger in the tree.
 */
#include "game/ui/talents/TalentsTreeBuilder.h"

#include <fmt/format.h>

#include "engine/assets/Template.h"
#include "engine/assets/Templates.h"
#include "engine/core/Entity.h"
#include "engine/core/Log.h"
#include "engine/ui/UiRect.h"
#include "game/ui/talents/TalentNode.h"
#include "game/ui/talents/TalentsNodesConnector.h"

namespace Tarvolin::Talents {
namespace {
constexpr const char* TalentsTreeBuilderLog = "TalentsTree";
}  // namespace

void TalentsTreeBuilder::Place(Engine::UiRect& rect, Engine::Vector2 at) {
    // Equal minimum and maximum anchors pin the rect to one point, so a taller parent does not
    // stretch it.
    rect.SetAnchors({0.5f, 0}, {0.5f, 0});
    rect.SetOffset(at);
}

TalentNode* TalentsTreeBuilder::CreateNode(const Engine::TemplateRef& nodeTemplate, Engine::UiRect& root,
                                           const TalentConfig& config, std::vector<int> nodeIndex,
                                           Engine::Vector2 at) {
    std::shared_ptr<Engine::Template> source = nodeTemplate.Get();
    if (!source) {
        Engine::Log::Error(TalentsTreeBuilderLog,
                           fmt::format("the node template '{}' cannot be read: the tree is incomplete",
                                       nodeTemplate.Path()));
        return nullptr;
    }
    Engine::Entity& entity = Engine::Templates::Copy(*source, &root.GetTransform());
    auto* node = entity.Find<TalentNode>();
    Engine::UiRect* rect = Engine::UiRect::Of(entity);
    // Both are required: the UiRect to place the copy, the TalentNode to carry the talent.
    if (!node || !rect) {
        Engine::Log::Error(TalentsTreeBuilderLog, fmt::format("the node template '{}' has no TalentNode and UiRect",
                                                              nodeTemplate.Path()));
        Engine::Destroy(&entity);
        return nullptr;
    }
    Place(*rect, at);
    node->Initialize(config, std::move(nodeIndex));
    return node;
}

void TalentsTreeBuilder::Connect(const Engine::TemplateRef& connectionTemplate, Engine::UiRect& root,
                                 TalentNode& from, TalentNode& to) {
    // Linked before the template is read, so the order in which talents open does not depend on
    // the line being drawn.
    to.AddBlocker(from);
    std::shared_ptr<Engine::Template> source = connectionTemplate.Get();
    if (!source) {
        Engine::Log::Error(TalentsTreeBuilderLog, fmt::format("the connection template '{}' cannot be read: the "
                                                              "tree draws no lines",
                                                              connectionTemplate.Path()));
        return;
    }
    Engine::Entity& entity = Engine::Templates::Copy(*source, &root.GetTransform());
    entity.GetTransform().SetAsFirstSibling();
    // The connector reads both nodes' offsets and takes over the anchors of `from`, so both nodes
    // must already be placed.
    if (auto* connector = entity.Find<TalentsNodesConnector>()) connector->Initialize(from, to);
    else {
        Engine::Log::Error(TalentsTreeBuilderLog, fmt::format("the connection template '{}' has no "
                                                              "TalentsNodesConnector",
                                                              connectionTemplate.Path()));
        Engine::Destroy(&entity);
    }
}

}  // namespace Tarvolin::Talents
