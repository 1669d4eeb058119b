#pragma once
#include "game/autoplay/IPolicy.h"

namespace Tarvolin::Autoplay {

class AutoplayParameters;

/// Takes what its authored preferences score highest (AutoplayParameters): upgrades and doublers of the kinds it
/// holds many of, else the spawn card with most units. Equal scores are broken by a draw.
class GreedyPolicy final : public IPolicy {
public:
    /// `parameters` must outlive the policy.
    explicit GreedyPolicy(const AutoplayParameters& parameters) : parameters(parameters) {}

    [[nodiscard]] size_t Choose(const std::vector<Choice>& choices, const PlayerMemory& memory,
                                PlayerRandom& random) const override;
    /// How much the policy wants the choice.
    [[nodiscard]] float Score(const Choice& choice, const PlayerMemory& memory) const;

private:
    const AutoplayParameters& parameters;
};

}  // namespace Tarvolin::Autoplay
