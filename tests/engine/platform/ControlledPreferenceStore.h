#pragma once
// A memory store whose writes a test controls: it records every value a write was tried with, can hold writes
// until released (so that values pile up behind a running write), and can make them fail as a full disk would.
#include <chrono>
#include <condition_variable>
#include <map>
#include <mutex>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/platform/MemoryPreferenceStore.h"

namespace Engine::Testing {

class ControlledPreferenceStore : public MemoryPreferenceStore {
public:
    /// Writes wait from now on until Release.
    void Hold() {
        std::lock_guard lock(gate);
        held = true;
    }
    void Release() {
        {
            std::lock_guard lock(gate);
            held = false;
        }
        changed.notify_all();
    }
    /// Waits (a few seconds at most) until a write is held; false when none came.
    [[nodiscard]] bool WaitForHeldWrite() {
        std::unique_lock lock(gate);
        return changed.wait_for(lock, std::chrono::seconds(5), [this] { return heldWrites > 0; });
    }
    /// Writes fail, with an error logged, while set.
    void SetFailing(bool value) {
        std::lock_guard lock(gate);
        failing = value;
    }
    /// Every value a write of `key` was tried with, oldest first, failed ones included.
    [[nodiscard]] std::vector<std::string> Attempts(const std::string& key) {
        std::lock_guard lock(gate);
        return attempts[key];
    }

protected:
    bool WriteValue(const std::string& key, std::string_view value) override {
        std::unique_lock lock(gate);
        attempts[key].emplace_back(value);
        ++heldWrites;
        changed.notify_all();
        changed.wait(lock, [this] { return !held; });
        --heldWrites;
        bool fails = failing;
        lock.unlock();
        if (fails) {
            Log::Error("PreferenceStore", "preference \"" + key + "\": cannot write: No space left on device");
            return false;
        }
        return MemoryPreferenceStore::WriteValue(key, value);
    }

private:
    std::mutex gate;
    std::condition_variable changed;
    bool held = false;
    bool failing = false;
    int heldWrites = 0;
    std::map<std::string, std::vector<std::string>> attempts;
};

}  // namespace Engine::Testing
