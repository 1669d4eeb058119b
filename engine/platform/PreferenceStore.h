#pragma once
// String values kept by key between runs. Every store applies the same key rule, so a key that works in tests
// works on disk, and no key is ever turned into a path outside the store.
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

class PreferenceStore {
public:
    virtual ~PreferenceStore() = default;

    /// The active store: the file store under the data folder unless a test installed another. Lives until the
    /// next Use or ResetToDefault; do not keep the reference across those.
    [[nodiscard]] static PreferenceStore& Current();
    /// Installs `store` as the active one (tests use MemoryPreferenceStore). Must not be null.
    static void Use(std::unique_ptr<PreferenceStore> store);
    /// Goes back to the file store.
    static void ResetToDefault();

    /// 1 to 100 ASCII letters, digits, '_', '-', '.'; not starting with '.'.
    [[nodiscard]] static bool IsValidKey(std::string_view key);

    /// The stored value; nullopt when there is none, the key is invalid or the value cannot be read (logged).
    [[nodiscard]] std::optional<std::string> GetString(std::string_view key);
    /// Stores `value` (any bytes); false, with the old value kept and an error logged, when it cannot.
    bool SetString(std::string_view key, std::string_view value);
    [[nodiscard]] bool HasKey(std::string_view key);
    /// True when a value was there and is gone; false when there was none or it could not be removed (logged).
    bool DeleteKey(std::string_view key);
    /// Every stored key, sorted.
    [[nodiscard]] std::vector<std::string> Keys();

protected:
    // Called with valid keys only.
    [[nodiscard]] virtual std::optional<std::string> ReadValue(const std::string& key) = 0;
    virtual bool WriteValue(const std::string& key, std::string_view value) = 0;
    [[nodiscard]] virtual bool ContainsKey(const std::string& key) = 0;
    virtual bool RemoveKey(const std::string& key) = 0;
    [[nodiscard]] virtual std::vector<std::string> ListKeys() = 0;

private:
    [[nodiscard]] static bool AcceptKey(std::string_view key, std::string_view operation);
};

}  // namespace Engine
