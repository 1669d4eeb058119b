#pragma once
// Collects what is logged while it lives, and keeps expected errors off the test output.
#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Log.h"

namespace Engine::Testing {

class LogCapture {
public:
    LogCapture() {
        Log::SetStandardErrorEnabled(false);
        sinkId = Log::AddSink([this](const LogRecord& record) { records.push_back(record); });
    }
    ~LogCapture() {
        Log::RemoveSink(sinkId);
        Log::SetStandardErrorEnabled(true);
    }
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    [[nodiscard]] const std::vector<LogRecord>& Records() const { return records; }

    /// How many messages at `level` contain every one of `parts`.
    [[nodiscard]] int Count(ELogLevel level, std::initializer_list<std::string_view> parts = {}) const {
        return static_cast<int>(std::ranges::count_if(records, [&](const LogRecord& record) {
            return record.level == level && std::ranges::all_of(parts, [&](std::string_view part) {
                       return record.message.find(part) != std::string::npos;
                   });
        }));
    }

private:
    std::vector<LogRecord> records;
    int sinkId = 0;
};

}  // namespace Engine::Testing
