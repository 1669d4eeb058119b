/*
 * Gives each test its own engine run and captured log. SetUp replaces process-wide state (log
 * settings, preferences, haptics, clock), and TearDown resets it so that the next test in the
 * process starts from the defaults.
 */
#include "tests/support/EngineTest.h"

#include <cstdlib>

#include "engine/Boot.h"
#include "engine/platform/Clock.h"
#include "engine/platform/Haptics.h"
#include "engine/platform/MemoryPreferenceStore.h"
#include "engine/platform/RecordingHapticsBackend.h"
#include "engine/time/FrameLoop.h"
#include "engine/time/Time.h"

namespace Tarvolin::Testing {

void EngineTest::SetUp() {
    // SDL reads these when its subsystems start, so they are set before Boot.
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    Engine::Log::SetStandardErrorEnabled(false);
    Engine::Log::SetLevel(Engine::ELogLevel::Debug);
    // The sink captures this fixture, so it must be removed before the fixture is destroyed.
    sinkId = Engine::Log::AddSink([this](const Engine::LogRecord& r) { logged.push_back(r); });
    Engine::BootOptions options;
    options.assetsRoot = TARVOLIN_SOURCE_ASSETS;
    options.language = "en";
    options.seed = 12345;
    options.headless = true;
    options.recordDraws = true;  // render and interface tests read what each frame submitted
    // A failure here leaves SetUp at once and skips the test body, but GoogleTest still calls
    // TearDown.
    ASSERT_TRUE(Engine::Boot(options));
    // Tests never touch the player's real saves, clock or controller.
    Engine::PreferenceStore::Use(std::make_unique<Engine::MemoryPreferenceStore>());
    Engine::Haptics::Use(std::make_unique<Engine::RecordingHapticsBackend>());
    Engine::Clock::UseSystem();
}

void EngineTest::TearDown() {
    Engine::Shutdown();
    Engine::PreferenceStore::ResetToDefault();
    Engine::Haptics::Reset();
    Engine::Clock::UseSystem();
    // Removed after Shutdown, so messages logged while shutting down are still captured.
    Engine::Log::RemoveSink(sinkId);
    Engine::Log::SetStandardErrorEnabled(true);
    Engine::Log::SetLevel(Engine::ELogLevel::Info);
}

void EngineTest::Frames(int count) {
    for (int i = 0; i < count; ++i) Engine::Tick(FrameTime);
}

void EngineTest::Seconds(float seconds) {
    // The small slack keeps rounding in the summed frame times from costing an extra frame.
    double end = Engine::Time::TimeSinceStart() + seconds - 1e-6;
    // Ends the loop if game time stalls: Seconds(2) gives up after 21 real seconds.
    double realCap = Engine::Time::RealTimeSinceStart() + 10.0 * seconds + 1.0;
    do {
        Engine::Tick(FrameTime);
    } while (Engine::Time::TimeSinceStart() < end && Engine::Time::RealTimeSinceStart() < realCap);
}

bool EngineTest::HasLog(Engine::ELogLevel level, std::initializer_list<std::string_view> fragments) const {
    for (auto& record : logged) {
        if (record.level != level) continue;
        bool all = true;
        // One record must match every fragment, each within its message or equal to its whole
        // source; an empty list matches any record at the level.
        for (auto f : fragments) all = all && (record.message.find(f) != std::string::npos || record.source == f);
        if (all) return true;
    }
    return false;
}

}  // namespace Tarvolin::Testing
