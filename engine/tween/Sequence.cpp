#include "engine/tween/Sequence.h"

#include <algorithm>
#include <fmt/format.h>
#include <limits>
#include <vector>

#include "engine/core/Log.h"
#include "engine/tween/TweenNode.h"

namespace Engine {
namespace {
class SequenceNode final : public TweenNode {
public:
    struct Step {
        double start;
        std::shared_ptr<TweenNode> node;
    };
    /// Ordered by start time (in the order added for equal starts): a forward pass moves them in this order,
    /// a backward one in reverse, so of several steps on one value the latest in time decides it.
    std::vector<Step> steps;
    /// Where Join places a step: the start of whatever was added last.
    double lastStart = 0;

    void Add(double at, std::shared_ptr<TweenNode> node) {
        auto later = std::upper_bound(steps.begin(), steps.end(), at,
                                      [](double t, const Step& s) { return t < s.start; });
        node->parent = this;
        steps.insert(later, {at, std::move(node)});
        lastStart = at;
    }

    void Visit(const std::function<void(TweenNode&)>& visit) override {
        visit(*this);
        for (size_t i = 0; i < steps.size(); ++i) steps[i].node->Visit(visit);
    }

protected:
    void Seek(double from, double to) override {
        // Copies keep a step alive even when a call in it clears the registry or kills the chain.
        if (to >= from) {
            for (size_t i = 0; i < steps.size() && IsActive(); ++i) {
                Step step = steps[i];
                if (step.start <= to) step.node->Goto(to - step.start);
            }
        } else {
            for (size_t i = steps.size(); i-- > 0 && IsActive();) {
                Step step = steps[i];
                if (step.start <= from) step.node->Goto(to - step.start);
            }
        }
    }

    void ResetToStart() override {
        for (size_t i = steps.size(); i-- > 0;) steps[i].node->Rewind();
    }
};

SequenceNode* AsSequence(const std::shared_ptr<TweenNode>& node) { return static_cast<SequenceNode*>(node.get()); }

void RefuseStep(std::string_view why) { Log::Error("Tween", fmt::format("Sequence: step refused: {}", why)); }
}  // namespace

Sequence Sequence::Create(Object& owner) {
    auto node = std::make_shared<SequenceNode>();
    node->target = &owner;
    TweenNode::Register(node);
    return Sequence(node);
}

void Sequence::Place(double at, const TweenHandle& step) {
    auto chain = node.lock();
    auto added = step.node.lock();
    if (!chain || !chain->IsActive()) return RefuseStep("the chain has ended or was killed");
    if (!added || !added->IsActive()) return RefuseStep("the step has ended, was killed or lost its target");
    if (added->parent) return RefuseStep("the step is already in a chain");
    if (added->IsStarted() || added->Position() > 0) return RefuseStep("the step has already started to run");
    for (TweenNode* n = chain.get(); n; n = n->parent)
        if (n == added.get()) return RefuseStep("a chain cannot be a step of itself");
    if (added->Total() == std::numeric_limits<double>::infinity())
        return RefuseStep("a step with endless loops would never end; it runs on its own");
    auto* sequence = AsSequence(chain);
    sequence->Add(at, added);
    sequence->duration = std::max(sequence->duration, at + added->Total());
}

Sequence& Sequence::Append(const TweenHandle& step) {
    if (auto chain = node.lock()) Place(chain->duration, step);
    else RefuseStep("the chain has ended or was killed");
    return *this;
}

Sequence& Sequence::Join(const TweenHandle& step) {
    if (auto chain = node.lock()) Place(AsSequence(chain)->lastStart, step);
    else RefuseStep("the chain has ended or was killed");
    return *this;
}

Sequence& Sequence::Insert(float atSeconds, const TweenHandle& step) {
    Place(std::max(0.f, atSeconds), step);
    return *this;
}

Sequence& Sequence::AppendInterval(float seconds) {
    if (auto chain = node.lock()) {
        AsSequence(chain)->lastStart = chain->duration;
        chain->duration += std::max(0.f, seconds);
    }
    return *this;
}

Sequence& Sequence::AppendCallback(std::function<void()> call) {
    auto chain = node.lock();
    if (!chain) return *this;
    // A call is a step of no duration that completes as soon as the chain reaches it.
    auto callStep = std::make_shared<TweenNode>();
    callStep->target = chain->target;
    callStep->onComplete = std::move(call);
    AsSequence(chain)->Add(chain->duration, std::move(callStep));
    return *this;
}

float Sequence::Duration() const {
    auto chain = node.lock();
    return chain ? float(chain->duration) : 0.f;
}

}  // namespace Engine
