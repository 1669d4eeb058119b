#pragma once
#include <utility>
#include <vector>

namespace Engine {
class Fields;
}

namespace Tarvolin::Talents {

/// One bought node of the main talent tree, as stored in the saved document.
struct PurchasedNodeData {
    /// [main node, branch, index inside the branch], all 0-based; [m, -1, -1] is main node m itself.
    std::vector<int> NodeIndex;

    PurchasedNodeData() = default;
    explicit PurchasedNodeData(std::vector<int> nodeIndex) : NodeIndex(std::move(nodeIndex)) {}

    void Reflect(Engine::Fields& fields);
    bool operator==(const PurchasedNodeData&) const = default;
};

}  // namespace Tarvolin::Talents
