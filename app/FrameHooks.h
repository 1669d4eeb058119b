#pragma once
#include <fstream>
#include <memory>
#include <optional>
#include <string_view>
#include <string>

#include "app/CommandLine.h"
#include "game/autoplay/AutoplayRun.h"
#include "game/autoplay/ReplayRecorder.h"
#include "game/autoplay/Storyboard.h"

namespace Tarvolin::App {

/// What the command line asked to run around every frame: the scripted player (before the frame, so its touches
/// land at that frame's input stage; after it, the match report), the storyboard's pictures (after the frame is
/// drawn) and, once after the first frame has run start-up, --start-chests.
class FrameHooks {
public:
    /// The preference key under which the last match's replay is kept, in the data folder.
    static constexpr std::string_view LastReplayKey = "Tarvolin_LastReplay";

    /// After the engine has booted (the run's seed is known) and the first scene has loaded; `startingDocument` is
    /// the saved document the run started from (empty for a new player), kept in each match's replay. Empty, with
    /// `error` filled, when the storyboard's folder or the record file cannot be used.
    [[nodiscard]] static std::optional<FrameHooks> Make(const CommandLine& cl,
                                                        std::optional<std::string> startingDocument,
                                                        std::string& error);

    void BeforeFrame();
    /// After each frame, with the frame's length in seconds.
    void AfterFrame(float frameSeconds);
    /// The scripted player has played the matches asked for, or one failed.
    [[nodiscard]] bool IsDone() const { return autoplay && autoplay->IsDone(); }
    /// The run is over: 1 when a match failed, the run stopped before the matches asked for were played, a
    /// picture could not be written or --start-chests had no document to save in; 0 otherwise.
    [[nodiscard]] int Finish();

private:
    std::optional<Autoplay::AutoplayRun> autoplay;
    std::optional<Autoplay::Storyboard> storyboard;
    std::optional<Autoplay::ReplayRecorder> replayRecorder;
    bool pictureFailed = false;
    bool startChestsPending = false;
    bool startChestsFailed = false;
    /// --arena with --autoplay: 0 when none is pending.
    int arenaPending = 0;
    bool arenaFailed = false;
    /// --record: shared with the autoplay run's result callback, which writes into it.
    std::shared_ptr<std::ofstream> recordFile;
};

}  // namespace Tarvolin::App
