#pragma once
#include <vector>

#include "engine/assets/TemplateRef.h"
#include "engine/core/Math.h"

namespace Engine {
class UiRect;
}

namespace Tarvolin::Talents {

class TalentConfig;
class TalentNode;

/// The one way both talent trees place their nodes and connectors under their content: everything is anchored at
/// the content's bottom centre, positions are canvas units from there.
class TalentsTreeBuilder {
public:
    /// A copy of `nodeTemplate` under `root` at `at`, initialised as node `nodeIndex` of `config`; null, with an
    /// error, when the template cannot be read or has no TalentNode.
    static TalentNode* CreateNode(const Engine::TemplateRef& nodeTemplate, Engine::UiRect& root,
                                  const TalentConfig& config, std::vector<int> nodeIndex, Engine::Vector2 at);
    /// A connector from `from` to `to` copied from `connectionTemplate` as the root's first child, so every line
    /// is drawn behind the nodes; `to` learns that `from` opens it. Without a readable template the nodes are
    /// still linked, with an error.
    static void Connect(const Engine::TemplateRef& connectionTemplate, Engine::UiRect& root, TalentNode& from,
                        TalentNode& to);
    /// Anchors `rect` at its parent's bottom centre and puts its pivot at `at`.
    static void Place(Engine::UiRect& rect, Engine::Vector2 at);
};

}  // namespace Tarvolin::Talents
