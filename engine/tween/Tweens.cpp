/*
 * Forwards the public tween controls to the node registry; both kills share one collect-then-kill
 * pass and differ only in what they match.
 */
#include "engine/tween/Tweens.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/time/Time.h"
#include "engine/tween/TweenNode.h"

namespace Engine {
namespace {
void KillWhere(const std::function<bool(const TweenNode&)>& matches, bool complete) {
    // Collect first: finishing one tween runs callbacks that may start or kill others.
    std::vector<std::shared_ptr<TweenNode>> found;
    // Steps are visited as well as roots, so a step can match although its chain does not. The
    // shared pointers keep collected nodes alive while earlier kills run callbacks.
    TweenNode::ForEach([&](TweenNode& node) {
        if (node.IsActive() && matches(node)) found.push_back(node.shared_from_this());
    });
    for (auto& node : found) node->Kill(complete);
}
}  // namespace

void Tweens::Kill(Object& target, bool complete) {
    KillWhere([&target](const TweenNode& node) { return node.target.Get() == &target; }, complete);
}

void Tweens::KillById(std::string_view id, bool complete) {
    // Nodes never given an id hold an empty one and would all match.
    if (id.empty()) return;
    KillWhere([id](const TweenNode& node) { return node.id == id; }, complete);
}

size_t Tweens::Count() { return TweenNode::ActiveRootCount(); }

void Tweens::Advance() { TweenNode::AdvanceAll(Time::DeltaTime(), Time::UnscaledDeltaTime()); }

void Tweens::Reset() { TweenNode::Clear(); }

}  // namespace Engine
