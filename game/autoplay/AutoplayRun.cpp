/*
 * Steps a scripted player through matches frame by frame and turns what the recorder sees into
 * printed lines, a result callback and an exit state. BeforeFrame acts on the game time stored by
 * the previous AfterFrame, so the two calls must alternate around each frame. AfterFrame feeds the
 * recorder first and checks the time limits afterwards; once the run is done, both do nothing.
 */
#include "game/autoplay/AutoplayRun.h"

#include <fmt/format.h>

#include "engine/core/Log.h"

namespace Tarvolin::Autoplay {

AutoplayRun::AutoplayRun(ScriptedPlayer player, std::optional<int> matches, uint64_t seed, LineSink print)
    : player(std::move(player)), matches(matches), seed(seed), print(std::move(print)) {
    if (matches && *matches <= 0) done = true;
}

void AutoplayRun::BeforeFrame() {
    if (!done) player.Step(gameTime);
}

void AutoplayRun::AfterFrame(double gameTimeNow, double unscaledTime) {
    AfterFrame(MatchSnapshot::Current(), gameTimeNow, unscaledTime);
}

void AutoplayRun::AfterFrame(const MatchSnapshot& snapshot, double gameTimeNow, double unscaledTime) {
    if (done) return;
    gameTime = gameTimeNow;
    // Read before Observe, which may change it; comparing the two finds the frame a match starts.
    bool wasInMatch = recorder.InMatch();
    std::optional<MatchResult> result = recorder.Observe(snapshot, gameTimeNow, seed);
    if (!wasInMatch && recorder.InMatch()) matchUnscaledStart = unscaledTime;
    // Finished() already counts a match that ended this frame, so this numbers the running or next
    // match.
    int number = recorder.Finished() + 1;
    if (result) {
        print(result->Line());
        if (onResult) onResult(*result);
        waitingSince = unscaledTime;
        // Tests whether there is a winner at all, not who won: a lost match lets the run go on.
        if (!result->playerWon) return Fail(fmt::format("match {} was left before either side ran out of lives",
                                                         result->number));
        if (matches && result->number >= *matches) finishing = true;
        return;
    }
    if (finishing) {
        if (snapshot.inLobby) done = true;
        else if (unscaledTime - waitingSince > StartSeconds)
            Fail(fmt::format("the player did not get back to the lobby within {:.0f} seconds after match {}",
                             StartSeconds, recorder.Finished()));
        return;
    }
    if (recorder.InMatch()) {
        if (gameTimeNow - recorder.MatchStart() > MaxMatchSeconds)
            return Fail(fmt::format("match {} has not ended after {:.0f} minutes of game time", number,
                                    MaxMatchSeconds / 60));
        if (unscaledTime - matchUnscaledStart > MaxMatchUnscaledSeconds)
            return Fail(fmt::format("match {} has not ended after {:.0f} minutes of frames (is the game paused?)",
                                    number, MaxMatchUnscaledSeconds / 60));
    } else if (unscaledTime - waitingSince > StartSeconds) {
        // waitingSince starts at 0, so the first match is timed from the start of the unscaled
        // clock.
        return Fail(fmt::format("match {} did not start within {:.0f} seconds (is there a play button the player "
                                "can reach?)",
                                number, StartSeconds));
    }
}

void AutoplayRun::Stop() {
    if (done) return;
    if (matches)
        return Fail(fmt::format("the run stopped after {} of the {} matches asked for", recorder.Finished(), *matches));
    // An open-ended run has no count to miss, so stopping it is a success with exit code 0.
    done = true;
}

void AutoplayRun::Fail(std::string message) {
    Engine::Log::Error("Autoplay", message);
    failure = std::move(message);
    failed = true;
    done = true;
}

}  // namespace Tarvolin::Autoplay
