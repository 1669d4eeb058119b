#pragma once
// String values kept by key between runs. Every store applies the same key rule, so a key that works in tests
// works on disk, and no key is ever turned into a path outside the store.
#include <cstddef>
#include <memory>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

class PreferenceStore {
public:
    /// What Read found under a key.
    struct Reading {
        enum class EStatus {
            Found,
            /// Nothing is stored under the key.
            Absent,
            /// Something is there but cannot be read: an I/O or permission error, not a regular file.
            Unreadable,
            /// The value is longer than the caller's limit; it was not read.
            TooLarge,
        };
        EStatus status = EStatus::Absent;
        /// The value when Found; empty otherwise.
        std::string value;
        /// When Unreadable or TooLarge: what failed and where, for messages (Read has logged it already).
        std::string problem;
    };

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

    /// Readies the store for a run: creates its folder, checks that it can be written and removes what writes
    /// killed part-way left behind. Returns what makes the store unusable, for the caller to report (not logged
    /// here, so the caller can say it once), or "" when it is ready. Reads may still work after a failure.
    [[nodiscard]] virtual std::string Prepare() { return {}; }

    /// The value under `key`, reading at most `maxBytes` of it (an invalid key is Unreadable). A value found
    /// Unreadable or TooLarge is kept safe for the life of this store: SetString and DeleteKey refuse its key, so
    /// what we could not read is never replaced by something written without it.
    [[nodiscard]] Reading Read(std::string_view key, size_t maxBytes);
    /// Read without a length limit: the value when Found, else nullopt (failures logged).
    [[nodiscard]] std::optional<std::string> GetString(std::string_view key);
    /// Stores `value` (any bytes); false, with the old value kept and an error logged, when it cannot or when the
    /// key's value was found unreadable earlier.
    bool SetString(std::string_view key, std::string_view value);
    [[nodiscard]] bool HasKey(std::string_view key);
    /// True when a value was there and is gone; false when there was none, it could not be removed or it was found
    /// unreadable earlier (logged).
    bool DeleteKey(std::string_view key);
    /// Moves the value under `from` to the free key `to` as it is, without reading it (a value too large to read is
    /// kept aside whole this way). False, logged, when `to` is taken or the move fails; on success `from` is free,
    /// and may be written again even if it was found unreadable.
    bool MoveKey(std::string_view from, std::string_view to);
    /// Every stored key, sorted.
    [[nodiscard]] std::vector<std::string> Keys();

protected:
    // Called with valid keys only. A value longer than maxBytes must be found TooLarge without reading it whole.
    // Failures are described in Reading::problem, not logged: Read logs them.
    [[nodiscard]] virtual Reading ReadValue(const std::string& key, size_t maxBytes) = 0;
    virtual bool WriteValue(const std::string& key, std::string_view value) = 0;
    [[nodiscard]] virtual bool ContainsKey(const std::string& key) = 0;
    virtual bool RemoveKey(const std::string& key) = 0;
    // Called with valid, distinct keys, `to` free; logs its own failures.
    virtual bool RenameKey(const std::string& from, const std::string& to) = 0;
    [[nodiscard]] virtual std::vector<std::string> ListKeys() = 0;

private:
    [[nodiscard]] static bool AcceptKey(std::string_view key, std::string_view operation);
    /// False, with an error, when `key`'s value was found unreadable in this store's life.
    [[nodiscard]] bool MayReplace(const std::string& key, std::string_view operation) const;

    // The one place that stops a write over a value this run could not read. Locked: reads happen on the main
    // thread while a background writer writes.
    mutable std::mutex unreadableMutex;
    std::set<std::string, std::less<>> unreadableKeys;
};

}  // namespace Engine
