#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

/// The ordered list of sorting layer names: a visual on a later layer draws over one on an earlier layer,
/// whatever their orders within the layer.
class SortingLayers {
public:
    /// Replaces the list (first draws first); an empty list or one without "Default" gets "Default" in front.
    static void Set(std::vector<std::string> names);
    [[nodiscard]] static const std::vector<std::string>& Names();
    /// Position of `name` in the list; an unknown name is logged once and sorts as "Default".
    [[nodiscard]] static int IndexOf(std::string_view name);
    /// Bumped by every Set, so visuals can cache their layer index.
    [[nodiscard]] static uint64_t Version();
    /// Back to the standard list: "Default", "Foreground", "New Layer 2".
    static void Reset();
};

}  // namespace Engine
