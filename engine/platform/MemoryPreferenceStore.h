#pragma once
// A preference store that keeps values in memory only: tests install it so they never touch the data folder.
// Safe to use from several threads at once, as the file store is (a background writer writes while tests read).
#include <map>
#include <mutex>

#include "engine/platform/PreferenceStore.h"

namespace Engine {

class MemoryPreferenceStore : public PreferenceStore {
protected:
    [[nodiscard]] Reading ReadValue(const std::string& key, size_t maxBytes) override;
    bool WriteValue(const std::string& key, std::string_view value) override;
    [[nodiscard]] bool ContainsKey(const std::string& key) override;
    bool RemoveKey(const std::string& key) override;
    bool RenameKey(const std::string& from, const std::string& to) override;
    [[nodiscard]] std::vector<std::string> ListKeys() override;

private:
    std::mutex mutex;
    std::map<std::string, std::string> values;
};

}  // namespace Engine
