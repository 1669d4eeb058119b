#pragma once
// The preference store on disk: one file per key at <data folder>/prefs/<key>, following DataFolder on every call.
// A write replaces the whole file atomically and flushes it, so after a crash a key holds its old or its new
// value, never a torn one. Half-written temporary files left by a crash are named so that no key matches them,
// and Prepare removes those whose writer is gone.
// A read never blocks and never takes more than its limit: only regular files (or links to them) are opened, with
// O_NONBLOCK, and checked again once open.
#include "engine/platform/PreferenceStore.h"

namespace Engine {

class FilePreferenceStore : public PreferenceStore {
public:
    /// Creates <data folder>/prefs, checks that this process may write in it, and removes the temporary files of
    /// writers no longer running. A folder that cannot be used is described with its path and the reason.
    [[nodiscard]] std::string Prepare() override;

protected:
    [[nodiscard]] Reading ReadValue(const std::string& key, size_t maxBytes) override;
    bool WriteValue(const std::string& key, std::string_view value) override;
    [[nodiscard]] bool ContainsKey(const std::string& key) override;
    bool RemoveKey(const std::string& key) override;
    bool RenameKey(const std::string& from, const std::string& to) override;
    [[nodiscard]] std::vector<std::string> ListKeys() override;
};

}  // namespace Engine
