/*
 * Keeps preference values in a map for the life of the object. The public calls of PreferenceStore
 * check the key and then reach these overrides, each of which holds `mutex` for its whole body, so
 * calls from several threads take turns.
 */
#include "engine/platform/MemoryPreferenceStore.h"

#include <fmt/format.h>

namespace Engine {

PreferenceStore::Reading MemoryPreferenceStore::ReadValue(const std::string& key, size_t maxBytes) {
    std::lock_guard lock(mutex);
    auto found = values.find(key);
    if (found == values.end()) return {};
    // A value of exactly maxBytes passes: with a limit of 4, four bytes are Found and five are
    // TooLarge.
    if (found->second.size() > maxBytes) {
        return {.status = Reading::EStatus::TooLarge,
                .problem = fmt::format("the value has {} bytes, more than the {} allowed", found->second.size(), maxBytes)};
    }
    return {.status = Reading::EStatus::Found, .value = found->second};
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

bool MemoryPreferenceStore::RenameKey(const std::string& from, const std::string& to) {
    std::lock_guard lock(mutex);
    auto found = values.find(from);
    if (found == values.end()) return false;
    values[to] = std::move(found->second);
    // Needs `from` and `to` to differ, or this would erase the value just stored; MoveKey refuses
    // equal keys beforehand.
    values.erase(from);
    return true;
}

std::vector<std::string> MemoryPreferenceStore::ListKeys() {
    std::lock_guard lock(mutex);
    std::vector<std::string> keys;
    for (const auto& [key, value] : values) keys.push_back(key);
    return keys;
}

}  // namespace Engine
