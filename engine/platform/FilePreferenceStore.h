#pragma once
// The preference store on disk: one file per key at <data folder>/prefs/<key>, following DataFolder on every call.
// A write replaces the whole file atomically and flushes it, so after a crash a key holds its old or its new
// value, never a torn one. Half-written temporary files left by a crash are named so that no key matches them.
#include "engine/platform/PreferenceStore.h"

namespace Engine {

class FilePreferenceStore : public PreferenceStore {
protected:
    [[nodiscard]] std::optional<std::string> ReadValue(const std::string& key) override;
    bool WriteValue(const std::string& key, std::string_view value) override;
    [[nodiscard]] bool ContainsKey(const std::string& key) override;
    bool RemoveKey(const std::string& key) override;
    [[nodiscard]] std::vector<std::string> ListKeys() override;
};

}  // namespace Engine
