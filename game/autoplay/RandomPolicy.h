#pragma once
#include "game/autoplay/IPolicy.h"

namespace Tarvolin::Autoplay {

/// Picks uniformly among everything on screen.
class RandomPolicy final : public IPolicy {
public:
    [[nodiscard]] size_t Choose(const std::vector<Choice>& choices, const PlayerMemory& memory,
                                PlayerRandom& random) const override;
};

}  // namespace Tarvolin::Autoplay
