/*
 * Keeps the ordered layer names and maps a name to its index, which the renderer sorts by. A
 * version number tells holders of a cached index when to look it up again.
 */
#include "engine/render/SortingLayers.h"

#include <algorithm>
#include <fmt/format.h>
#include <set>

#include "engine/core/Log.h"

namespace Engine {
namespace {
// Must stay above sortingLayersState, whose initialiser copies it; globals in one source file are
// initialised in order.
const std::vector<std::string> standardNames{"Default", "Foreground", "New Layer 2"};

struct SortingLayersState {
    std::vector<std::string> names = standardNames;
    std::set<std::string, std::less<>> reportedUnknown;
    uint64_t version = 1;
};
SortingLayersState sortingLayersState;
}  // namespace

void SortingLayers::Set(std::vector<std::string> names) {
    if (std::find(names.begin(), names.end(), "Default") == names.end()) names.insert(names.begin(), "Default");
    sortingLayersState.names = std::move(names);
    // A name missing from the new list as well is logged again.
    sortingLayersState.reportedUnknown.clear();
    ++sortingLayersState.version;
}

const std::vector<std::string>& SortingLayers::Names() { return sortingLayersState.names; }

int SortingLayers::IndexOf(std::string_view name) {
    for (size_t i = 0; i < sortingLayersState.names.size(); ++i)
        if (sortingLayersState.names[i] == name) return int(i);
    if (sortingLayersState.reportedUnknown.insert(std::string(name)).second)
        Log::Warning("SortingLayers", fmt::format("unknown sorting layer '{}': drawn on \"Default\"", name));
    // The recursion ends at once, because Set makes sure "Default" is in the list.
    return IndexOf("Default");
}

uint64_t SortingLayers::Version() { return sortingLayersState.version; }

void SortingLayers::Reset() {
    uint64_t version = sortingLayersState.version;
    sortingLayersState = SortingLayersState{};
    // Continues the count instead of restarting at 1, so an index cached before the reset cannot
    // pass as current.
    sortingLayersState.version = version + 1;
}

}  // namespace Engine
