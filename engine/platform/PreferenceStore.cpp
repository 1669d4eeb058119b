/*
 * Stands between callers and a preference backend: calls that take a key check it before reaching
 * the virtual functions a store implements. Read records the keys whose values it could not take
 * in, SetString and DeleteKey refuse those through MayReplace, and a successful MoveKey takes its
 * source key off the record. The active store sits in one static pointer, filled with the file
 * store on the first Current call when none was installed.
 */
#include "engine/platform/PreferenceStore.h"

#include <fmt/format.h>

#include <algorithm>
#include <cassert>
#include <limits>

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
    // ResetToDefault only empties the pointer, so this line also builds a fresh file store after
    // it, with no unreadable keys remembered.
    if (!Active()) Active() = std::make_unique<FilePreferenceStore>();
    return *Active();
}

void PreferenceStore::Use(std::unique_ptr<PreferenceStore> store) {
    assert(store && "PreferenceStore::Use: the store must not be null; call ResetToDefault for the file store");
    Active() = std::move(store);
}

void PreferenceStore::ResetToDefault() { Active().reset(); }

bool PreferenceStore::IsValidKey(std::string_view key) {
    // The empty test must come before front(), which is undefined on an empty view. "save.1"
    // passes; ".." fails on its first character and "a/b" on the slash.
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

bool PreferenceStore::MayReplace(const std::string& key, std::string_view operation) const {
    {
        std::lock_guard lock(unreadableMutex);
        if (!unreadableKeys.contains(key)) return true;
    }
    Log::Error("PreferenceStore", fmt::format("{}: preference \"{}\" was there but could not be read; it is left "
                                              "untouched until the next start",
                                              operation, key));
    return false;
}

PreferenceStore::Reading PreferenceStore::Read(std::string_view key, size_t maxBytes) {
    if (!AcceptKey(key, "Read")) {
        return {.status = Reading::EStatus::Unreadable, .problem = fmt::format("invalid key {}", PrintableText(key))};
    }
    std::string validKey(key);
    Reading reading = ReadValue(validKey, maxBytes);
    if (reading.status == Reading::EStatus::Unreadable || reading.status == Reading::EStatus::TooLarge) {
        Log::Error("PreferenceStore", fmt::format("preference \"{}\": {}", validKey, reading.problem));
        std::lock_guard lock(unreadableMutex);
        // The key stays marked even if a later Read succeeds: a 20-byte value read with a limit of
        // 10 is TooLarge, and SetString then refuses the key although a limit of 100 would find
        // the value.
        unreadableKeys.insert(std::move(validKey));
    }
    return reading;
}

std::optional<std::string> PreferenceStore::GetString(std::string_view key) {
    Reading reading = Read(key, std::numeric_limits<size_t>::max());
    if (reading.status != Reading::EStatus::Found) return std::nullopt;
    return std::move(reading.value);
}

bool PreferenceStore::SetString(std::string_view key, std::string_view value) {
    if (!AcceptKey(key, "SetString")) return false;
    std::string validKey(key);
    return MayReplace(validKey, "SetString") && WriteValue(validKey, value);
}

bool PreferenceStore::HasKey(std::string_view key) { return AcceptKey(key, "HasKey") && ContainsKey(std::string(key)); }

bool PreferenceStore::DeleteKey(std::string_view key) {
    if (!AcceptKey(key, "DeleteKey")) return false;
    std::string validKey(key);
    return MayReplace(validKey, "DeleteKey") && RemoveKey(validKey);
}

bool PreferenceStore::MoveKey(std::string_view from, std::string_view to) {
    if (!AcceptKey(from, "MoveKey") || !AcceptKey(to, "MoveKey")) return false;
    std::string source(from), target(to);
    // Equal keys are refused here too, because RenameKey is promised distinct ones.
    if (source == target || ContainsKey(target)) {
        Log::Error("PreferenceStore", fmt::format("MoveKey: preference \"{}\" is taken; \"{}\" stays where it is",
                                                  target, source));
        return false;
    }
    if (!RenameKey(source, target)) return false;
    std::lock_guard lock(unreadableMutex);
    // Cleared after the rename has succeeded, so a failed move leaves the source protected.
    // MayReplace is not asked in this method, since a move keeps the value whole.
    unreadableKeys.erase(source);
    return true;
}

std::vector<std::string> PreferenceStore::Keys() {
    auto keys = ListKeys();
    // Stores may list keys in whatever order suits them; sorting here gives callers the same order
    // from each.
    std::ranges::sort(keys);
    return keys;
}

}  // namespace Engine
