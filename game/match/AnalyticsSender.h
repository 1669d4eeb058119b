#pragma once
#include <string_view>

namespace Tarvolin::System {

/// The match's analytics events. They have no destination but the log, where a run's progress can be read back.
class AnalyticsSender {
public:
    /// Writes `eventName` to the log (info, source "Analytics").
    static void SendCustomEvent(std::string_view eventName);
    /// "level_{levelNumber}_start", at the start of every round.
    static void StartLevel(int levelNumber);
    /// "level_{levelNumber}_complete".
    static void CompleteLevel(int levelNumber);
    /// "level_{levelNumber}_fail".
    static void FailLevel(int levelNumber);
    /// "level_{levelNumber}_{milestoneCount}_complete".
    static void MilestoneDestroyEvent(int levelNumber, int milestoneCount);
};

}  // namespace Tarvolin::System
