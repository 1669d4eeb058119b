#include "engine/platform/MemoryPreferenceStore.h"

namespace Engine {

std::optional<std::string> MemoryPreferenceStore::ReadValue(const std::string& key) {
    std::lock_guard lock(mutex);
    auto found = values.find(key);
    if (found == values.end()) return std::nullopt;
    return found->second;
}

bool MemoryPreferenceStore::WriteValue(const std::string& key, std::string_view value) {
    std::lock_guard lock(mutex);
    values[key] = std::string(value);
    return true;
}

bool MemoryPreferenceStore::ContainsKey(const std::string& key) {
    std::lock_guard lock(mutex);
    return values.contains(key);
}

bool MemoryPreferenceStore::RemoveKey(const std::string& key) {
    std::lock_guard lock(mutex);
    return values.erase(key) > 0;
}

std::vector<std::string> MemoryPreferenceStore::ListKeys() {
    std::lock_guard lock(mutex);
    std::vector<std::string> keys;
    for (const auto& [key, value] : values) keys.push_back(key);
    return keys;
}

}  // namespace Engine
