#include "engine/platform/PreferenceStore.h"

#include <fmt/format.h>

#include <algorithm>
#include <cassert>

#include "engine/core/Log.h"
#include "engine/platform/FilePreferenceStore.h"
#include "engine/platform/PrintableText.h"

namespace Engine {
namespace {
constexpr size_t maxKeyLength = 100;

std::unique_ptr<PreferenceStore>& Active() {
    static std::unique_ptr<PreferenceStore> store;
    return store;
}

bool IsKeyCharacter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == '-' ||
           c == '.';
}
}  // namespace

PreferenceStore& PreferenceStore::Current() {
    if (!Active()) Active() = std::make_unique<FilePreferenceStore>();
    return *Active();
}

void PreferenceStore::Use(std::unique_ptr<PreferenceStore> store) {
    assert(store && "PreferenceStore::Use: the store must not be null; call ResetToDefault for the file store");
    Active() = std::move(store);
}

void PreferenceStore::ResetToDefault() { Active().reset(); }

bool PreferenceStore::IsValidKey(std::string_view key) {
    return !key.empty() && key.size() <= maxKeyLength && key.front() != '.' && std::ranges::all_of(key, IsKeyCharacter);
}

bool PreferenceStore::AcceptKey(std::string_view key, std::string_view operation) {
    if (IsValidKey(key)) return true;
    Log::Error(
        "PreferenceStore",
        fmt::format("{}: refused key {} (a key is 1-{} ASCII letters, digits, '_', '-', '.', not starting with '.')",
                    operation, PrintableText(key), maxKeyLength));
    return false;
}

std::optional<std::string> PreferenceStore::GetString(std::string_view key) {
    if (!AcceptKey(key, "GetString")) return std::nullopt;
    return ReadValue(std::string(key));
}

bool PreferenceStore::SetString(std::string_view key, std::string_view value) {
    return AcceptKey(key, "SetString") && WriteValue(std::string(key), value);
}

bool PreferenceStore::HasKey(std::string_view key) { return AcceptKey(key, "HasKey") && ContainsKey(std::string(key)); }

bool PreferenceStore::DeleteKey(std::string_view key) {
    return AcceptKey(key, "DeleteKey") && RemoveKey(std::string(key));
}

std::vector<std::string> PreferenceStore::Keys() {
    auto keys = ListKeys();
    std::ranges::sort(keys);
    return keys;
}

}  // namespace Engine
