#include "game/core/StaticRegistries.h"

#include <algorithm>
#include <vector>

namespace Tarvolin {
namespace {
std::vector<StaticRegistries::ClearFunction>& Functions() {
    static std::vector<StaticRegistries::ClearFunction> functions;
    return functions;
}
}  // namespace

void StaticRegistries::Add(ClearFunction clear) {
    auto& functions = Functions();
    if (std::ranges::find(functions, clear) == functions.end()) functions.push_back(clear);
}

void StaticRegistries::ClearAll() {
    // A copy: a clearing operation may touch a registry that registers itself for the first time.
    auto functions = Functions();
    for (auto it = functions.rbegin(); it != functions.rend(); ++it) (*it)();
}

}  // namespace Tarvolin
