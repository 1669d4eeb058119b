#pragma once
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Log.h"

namespace Tarvolin::Testing {

/// Boots the engine headless with the real assets/ (English, fixed frame time) for each test and tears
/// every static registry down afterwards. Log messages are captured instead of printed.
class EngineTest : public ::testing::Test {
protected:
    static constexpr float FrameTime = 1.f / 60;

    void SetUp() override;
    void TearDown() override;

    /// Runs `count` frames of the fixed frame time.
    void Frames(int count);
    /// Runs frames until `seconds` of game time have passed (at least one frame; real-time capped at 10x).
    void Seconds(float seconds);

    [[nodiscard]] const std::vector<Engine::LogRecord>& Logged() const { return logged; }
    /// True when a message at `level` containing every fragment was logged.
    [[nodiscard]] bool HasLog(Engine::ELogLevel level, std::initializer_list<std::string_view> fragments) const;
    void ClearLog() { logged.clear(); }

private:
    std::vector<Engine::LogRecord> logged;
    int sinkId = 0;
};

}  // namespace Tarvolin::Testing
