/*
 * Turns the match's level events into names with the level number filled in and writes each one to
 * the log through SendCustomEvent.
 */
#include "game/match/AnalyticsSender.h"

#include <string>

#include <fmt/format.h>

#include "engine/core/Log.h"

namespace Tarvolin::System {

void AnalyticsSender::SendCustomEvent(std::string_view eventName) {
    Engine::Log::Info("Analytics", std::string(eventName));
}

void AnalyticsSender::StartLevel(int levelNumber) { SendCustomEvent(fmt::format("level_{}_start", levelNumber)); }

void AnalyticsSender::CompleteLevel(int levelNumber) {
    SendCustomEvent(fmt::format("level_{}_complete", levelNumber));
}

void AnalyticsSender::FailLevel(int levelNumber) { SendCustomEvent(fmt::format("level_{}_fail", levelNumber)); }

// Level 3 with a milestone count of 2 gives "level_3_2_complete", which the extra number sets
// apart from CompleteLevel's "level_3_complete".
void AnalyticsSender::MilestoneDestroyEvent(int levelNumber, int milestoneCount) {
    SendCustomEvent(fmt::format("level_{}_{}_complete", levelNumber, milestoneCount));
}

}  // namespace Tarvolin::System
