#pragma once
#include <memory>
#include <optional>
#include <string_view>

#include "game/autoplay/IPolicy.h"

namespace Tarvolin::Autoplay {

class AutoplayParameters;

enum class EPolicy { Random, Greedy };

/// The policies the command line can name.
class PolicyFactory {
public:
    /// "random" or "greedy"; empty for any other name.
    [[nodiscard]] static std::optional<EPolicy> Parse(std::string_view name);
    /// `parameters` must outlive the policy.
    [[nodiscard]] static std::unique_ptr<IPolicy> Make(EPolicy policy, const AutoplayParameters& parameters);
};

}  // namespace Tarvolin::Autoplay
