#include "engine/render/SortingLayers.h"

#include <algorithm>
#include <fmt/format.h>
#include <set>

#include "engine/core/Log.h"

namespace Engine {
namespace {
const std::vector<std::string> standardNames{"Default", "Foreground", "New Layer 2"};

struct State {
    std::vector<std::string> names = standardNames;
    std::set<std::string, std::less<>> reportedUnknown;
    uint64_t version = 1;
};
State state;
}  // namespace

void SortingLayers::Set(std::vector<std::string> names) {
    if (std::find(names.begin(), names.end(), "Default") == names.end()) names.insert(names.begin(), "Default");
    state.names = std::move(names);
    state.reportedUnknown.clear();
    ++state.version;
}

const std::vector<std::string>& SortingLayers::Names() { return state.names; }

int SortingLayers::IndexOf(std::string_view name) {
    for (size_t i = 0; i < state.names.size(); ++i)
        if (state.names[i] == name) return int(i);
    if (state.reportedUnknown.insert(std::string(name)).second)
        Log::Warning("SortingLayers", fmt::format("unknown sorting layer '{}': drawn on \"Default\"", name));
    return IndexOf("Default");
}

uint64_t SortingLayers::Version() { return state.version; }

void SortingLayers::Reset() {
    uint64_t version = state.version;
    state = State{};
    state.version = version + 1;
}

}  // namespace Engine
