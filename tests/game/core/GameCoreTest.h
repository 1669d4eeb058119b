#pragma once
#include "game/core/StaticRegistries.h"
#include "tests/support/EngineTest.h"

namespace Tarvolin::Testing {

/// EngineTest that also clears the game's static registries (parameter assets, banks, pools, event listeners)
/// after each test, so no test sees another's state.
class GameCoreTest : public EngineTest {
protected:
    /// True when a warning or an error was logged.
    [[nodiscard]] bool LoggedProblems() const {
        return HasLog(Engine::ELogLevel::Warning, {}) || HasLog(Engine::ELogLevel::Error, {});
    }

    void TearDown() override {
        StaticRegistries::ClearAll();
        EngineTest::TearDown();
    }
};

}  // namespace Tarvolin::Testing
