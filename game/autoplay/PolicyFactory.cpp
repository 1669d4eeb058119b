/*
 * Maps a policy name, matched exactly and case-sensitively, to an EPolicy value, and builds the
 * policy for such a value as an object the caller owns; only the greedy one receives the
 * parameters.
 */
#include "game/autoplay/PolicyFactory.h"

#include "game/autoplay/GreedyPolicy.h"
#include "game/autoplay/RandomPolicy.h"

namespace Tarvolin::Autoplay {

std::optional<EPolicy> PolicyFactory::Parse(std::string_view name) {
    if (name == "random") return EPolicy::Random;
    if (name == "greedy") return EPolicy::Greedy;
    return std::nullopt;
}

std::unique_ptr<IPolicy> PolicyFactory::Make(EPolicy policy, const AutoplayParameters& parameters) {
    if (policy == EPolicy::Greedy) return std::make_unique<GreedyPolicy>(parameters);
    return std::make_unique<RandomPolicy>();
}

}  // namespace Tarvolin::Autoplay
