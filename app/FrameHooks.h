#pragma once
#include <optional>
#include <string>

#include "app/CommandLine.h"
#include "game/autoplay/AutoplayRun.h"
#include "game/autoplay/Storyboard.h"

namespace Tarvolin::App {

/// What the command line asked to run around every frame: the scripted player (before the frame, so its touches
/// land at that frame's input stage; after it, the match report), the storyboard's pictures (after the frame is
/// drawn) and, once after the first frame has run start-up, --start-chests.
class FrameHooks {
public:
    /// After the engine has booted (the run's seed is known). Empty, with `error` filled, when the storyboard's
    /// folder cannot be used.
    [[nodiscard]] static std::optional<FrameHooks> Make(const CommandLine& cl, std::string& error);

    void BeforeFrame();
    void AfterFrame();
    /// The scripted player has played the matches asked for, or one failed.
    [[nodiscard]] bool IsDone() const { return autoplay && autoplay->IsDone(); }
    /// The run is over: 1 when a match failed, the run stopped before the matches asked for were played, a
    /// picture could not be written or --start-chests had no document to save in; 0 otherwise.
    [[nodiscard]] int Finish();

private:
    std::optional<Autoplay::AutoplayRun> autoplay;
    std::optional<Autoplay::Storyboard> storyboard;
    bool pictureFailed = false;
    bool startChestsPending = false;
    bool startChestsFailed = false;
};

}  // namespace Tarvolin::App
