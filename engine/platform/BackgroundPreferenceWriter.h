#pragma once
// Writes preference values on a thread of its own, so that the caller never waits for the disk (a durable write
// of the file store takes about a millisecond). Only the newest value of a key matters: values handed in while a
// write runs replace one another, and only the last one is written after it.
#include <condition_variable>
#include <map>
#include <mutex>
#include <string>
#include <thread>

namespace Engine {

class PreferenceStore;

class BackgroundPreferenceWriter {
public:
    /// Writes into `store`, which must outlive this writer and accept reads from other threads while it writes
    /// (both engine stores do). A FilePreferenceStore's data folder must not change while a write may be running.
    explicit BackgroundPreferenceWriter(PreferenceStore& store);
    /// Flushes, then stops the thread. A value that still cannot be written is reported as lost (logged).
    ~BackgroundPreferenceWriter();
    BackgroundPreferenceWriter(const BackgroundPreferenceWriter&) = delete;
    BackgroundPreferenceWriter& operator=(const BackgroundPreferenceWriter&) = delete;

    /// Hands `value` over for `key` and returns without waiting; it replaces any value of `key` not yet being
    /// written, including one whose write failed. A failure is logged by the store from the writer's thread.
    void Write(std::string key, std::string value);
    /// Waits until every value handed in is written, trying a value whose earlier write failed once more.
    /// True when the newest value of every key is in the store.
    [[nodiscard]] bool Flush();
    /// Writes attempted so far, failed ones included (tests and benchmarks watch the coalescing with it).
    [[nodiscard]] int WritesAttempted();

private:
    void Run();

    PreferenceStore& store;
    std::mutex mutex;
    std::condition_variable wake;  // the thread: a value waits, or it must stop
    std::condition_variable idle;  // Flush: the thread has nothing left to write
    std::map<std::string, std::string> waiting;  // the newest value of each key not yet taken by the thread
    std::map<std::string, std::string> failed;   // a key's newest value whose write failed; Flush retries it
    bool writing = false;
    bool stopping = false;
    int writesAttempted = 0;
    std::thread thread;  // last: it starts once every other member is ready
};

}  // namespace Engine
