#pragma once
#include <functional>
#include <optional>
#include <string>

#include "game/autoplay/MatchRecorder.h"
#include "game/autoplay/ScriptedPlayer.h"

namespace Tarvolin::Autoplay {

/// Matches played back to back by the scripted player, one report line each. The run fails (and is done) when a
/// match does not start within StartSeconds of its lobby, or has not ended after MaxMatchSeconds of game time.
class AutoplayRun {
public:
    /// Game seconds a match may last before the run gives up on it.
    static constexpr double MaxMatchSeconds = 30 * 60;
    /// Unscaled seconds (the fixed frame time summed) the lobby may take to start the next match.
    static constexpr double StartSeconds = 120;
    /// Unscaled seconds a match may take: a game stuck at time scale 0 never reaches MaxMatchSeconds.
    static constexpr double MaxMatchUnscaledSeconds = 2 * MaxMatchSeconds;

    using LineSink = std::function<void(const std::string& line)>;
    using ResultSink = std::function<void(const MatchResult& result)>;

    /// Plays `matches` matches, or until the program stops when empty; `print` gets each report line.
    AutoplayRun(ScriptedPlayer player, std::optional<int> matches, uint64_t seed, LineSink print);

    /// `sink` also gets every finished match's whole result, after its line is printed.
    void OnResult(ResultSink sink) { onResult = std::move(sink); }

    /// Call before each frame runs.
    void BeforeFrame();
    /// Call after each frame has run, with the game and unscaled time since the start: reads the match state,
    /// prints the line of a match that ended and ends the run once the asked matches are done or one failed.
    void AfterFrame(double gameTime, double unscaledTime);
    /// The same with the match state given rather than read.
    void AfterFrame(const MatchSnapshot& snapshot, double gameTime, double unscaledTime);

    [[nodiscard]] bool IsDone() const { return done; }
    /// 0 when every match asked for ended (or none was asked for); 1 after a failure.
    [[nodiscard]] int ExitCode() const { return failed ? 1 : 0; }
    /// The run is over before the matches asked for were played (the program stopped it): a failure, logged.
    void Stop();
    /// The failure's message; empty when none.
    [[nodiscard]] const std::string& Failure() const { return failure; }

private:
    void Fail(std::string message);

    ScriptedPlayer player;
    std::optional<int> matches;
    uint64_t seed;
    LineSink print;
    ResultSink onResult;
    MatchRecorder recorder;
    double gameTime = 0;
    double waitingSince = 0;       // unscaled time the lobby began waiting for the next match
    double matchUnscaledStart = 0;
    /// The last match asked for has ended; the player still goes on from its result window (which grants the
    /// match's rewards) back to the lobby before the run is done.
    bool finishing = false;
    bool done = false;
    bool failed = false;
    std::string failure;
};

}  // namespace Tarvolin::Autoplay
