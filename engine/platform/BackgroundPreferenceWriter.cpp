#include "engine/platform/BackgroundPreferenceWriter.h"

#include <fmt/format.h>

#include "engine/core/Log.h"
#include "engine/platform/PreferenceStore.h"

namespace Engine {

BackgroundPreferenceWriter::BackgroundPreferenceWriter(PreferenceStore& store)
    : store(store), thread(&BackgroundPreferenceWriter::Run, this) {}

BackgroundPreferenceWriter::~BackgroundPreferenceWriter() {
    bool stored = Flush();
    {
        std::lock_guard lock(mutex);
        stopping = true;
    }
    wake.notify_one();
    thread.join();
    if (stored) return;
    // The store has logged why each write failed; say plainly that nothing will try again.
    for (const auto& [key, value] : failed) {
        Log::Error("PreferenceStore", fmt::format("preference \"{}\": its newest value could not be written and is "
                                                  "lost ({} bytes)",
                                                  key, value.size()));
    }
}

void BackgroundPreferenceWriter::Write(std::string key, std::string value) {
    {
        std::lock_guard lock(mutex);
        failed.erase(key);
        waiting.insert_or_assign(std::move(key), std::move(value));
    }
    wake.notify_one();
}

bool BackgroundPreferenceWriter::Flush() {
    std::unique_lock lock(mutex);
    // A failed value is not retried on its own, so a broken disk is not hammered; a flush is the moment to retry.
    waiting.merge(failed);  // Write keeps the two apart, so every failed value moves
    wake.notify_one();
    idle.wait(lock, [this] { return waiting.empty() && !writing; });
    return failed.empty();
}

int BackgroundPreferenceWriter::WritesAttempted() {
    std::lock_guard lock(mutex);
    return writesAttempted;
}

void BackgroundPreferenceWriter::Run() {
    std::unique_lock lock(mutex);
    for (;;) {
        wake.wait(lock, [this] { return stopping || !waiting.empty(); });
        if (waiting.empty()) return;  // stopping, and the destructor's flush left nothing behind
        auto next = waiting.extract(waiting.begin());
        writing = true;
        ++writesAttempted;
        lock.unlock();
        bool written = store.SetString(next.key(), next.mapped());
        lock.lock();
        writing = false;
        // A newer value handed in meanwhile supersedes the one that failed.
        if (!written && !waiting.contains(next.key())) failed.insert(std::move(next));
        if (waiting.empty()) idle.notify_all();
    }
}

}  // namespace Engine
