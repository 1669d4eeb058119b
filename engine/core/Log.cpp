/*
 * Filters each message by level, prints it to standard error and passes a copy to the registered
 * sinks. The level and the stderr switch are atomics, so a message below the level is dropped
 * without taking a lock. One mutex guards the sink list and stays held while the sinks run, which
 * keeps messages in sequence.
 */
#include "engine/core/Log.h"

#include <atomic>
#include <cstdio>
#include <mutex>
#include <vector>

namespace Engine {
namespace {
struct SinkEntry {
    int id;
    Log::Sink sink;
};
std::atomic<ELogLevel> currentLevel = ELogLevel::Info;
std::atomic<bool> standardErrorEnabled = true;
// Background threads log too (a failed preference write). Recursive: a sink may log or remove itself.
std::recursive_mutex& SinksMutex() {
    // A static inside a function is built on first use, so code that logs during static
    // initialisation finds a ready mutex.
    static std::recursive_mutex mutex;
    return mutex;
}
std::vector<SinkEntry>& Sinks() {
    static std::vector<SinkEntry> sinks;
    return sinks;
}
int nextSinkId = 1;
}  // namespace

void Log::Write(ELogLevel level, std::string_view source, std::string_view message) {
    // Off works only as a threshold: a message sent at Off is dropped whatever the current level.
    if (level < currentLevel || level == ELogLevel::Off) return;
    std::lock_guard lock(SinksMutex());
    if (standardErrorEnabled) {
        std::fprintf(stderr, "[%.*s] %.*s: %.*s\n", int(LevelName(level).size()), LevelName(level).data(), int(source.size()),
                     source.data(), int(message.size()), message.data());
    }
    if (Sinks().empty()) return;
    LogRecord record{level, std::string(source), std::string(message)};
    // A sink may remove itself while it runs; walk a copy.
    auto sinks = Sinks();
    // A sink removed during this pass still receives this record, and one added now starts with
    // the next message.
    for (auto& entry : sinks) entry.sink(record);
}

void Log::SetLevel(ELogLevel level) { currentLevel = level; }
ELogLevel Log::Level() { return currentLevel; }

bool Log::ParseLevel(std::string_view text, ELogLevel& out) {
    for (ELogLevel level : {ELogLevel::Debug, ELogLevel::Info, ELogLevel::Warning, ELogLevel::Error, ELogLevel::Off}) {
        if (text == LevelName(level)) {
            out = level;
            return true;
        }
    }
    // The match is exact and case-sensitive, so "Info" ends here and out keeps its old value.
    return false;
}

std::string_view Log::LevelName(ELogLevel level) {
    switch (level) {
        case ELogLevel::Debug: return "debug";
        case ELogLevel::Info: return "info";
        case ELogLevel::Warning: return "warning";
        case ELogLevel::Error: return "error";
        case ELogLevel::Off: return "off";
    }
    return "?";
}

int Log::AddSink(Sink sink) {
    std::lock_guard lock(SinksMutex());
    int id = nextSinkId++;
    Sinks().push_back({id, std::move(sink)});
    return id;
}

void Log::RemoveSink(int id) {
    std::lock_guard lock(SinksMutex());
    std::erase_if(Sinks(), [id](const SinkEntry& e) { return e.id == id; });
}

void Log::SetStandardErrorEnabled(bool enabled) { standardErrorEnabled = enabled; }

}  // namespace Engine
