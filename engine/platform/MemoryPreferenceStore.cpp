#include "engine/platform/MemoryPreferenceStore.h"

#include <fmt/format.h>

namespace Engine {

PreferenceStore::Reading MemoryPreferenceStore::ReadValue(const std::string& key, size_t maxBytes) {
    auto found = values.find(key);
    if (found == values.end()) return {};
    if (found->second.size() > maxBytes) {
        return {.status = Reading::EStatus::TooLarge,
                .problem = fmt::format("the value has {} bytes, more than the {} allowed", found->second.size(), maxBytes)};
    }
    return {.status = Reading::EStatus::Found, .value = found->second};
}

bool MemoryPreferenceStore::WriteValue(const std::string& key, std::string_view value) {
    values[key] = std::string(value);
    return true;
}

bool MemoryPreferenceStore::ContainsKey(const std::string& key) { return values.contains(key); }

bool MemoryPreferenceStore::RemoveKey(const std::string& key) { return values.erase(key) > 0; }

std::vector<std::string> MemoryPreferenceStore::ListKeys() {
    std::vector<std::string> keys;
    for (const auto& [key, value] : values) keys.push_back(key);
    return keys;
}

}  // namespace Engine
