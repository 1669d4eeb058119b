/*
 * Plays a recorded replay file again and reports whether it ended as recorded. Open reads and
 * checks the file, then lays out a temporary data folder with the saved document the recording
 * started from. Play drives the engine frame by frame from the replay, and the destructor deletes
 * the folder, so the object has to outlive all use of that folder.
 */
#include "app/ReplayRun.h"

#include <cerrno>
#include <chrono>
#include <cstring>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <system_error>
#include <thread>

#include <fmt/format.h>

#include "engine/time/FrameLoop.h"
#include "engine/input/Input.h"
#include "engine/input/scripted/ScriptedInput.h"
#include "game/autoplay/ReplayPlayer.h"
#include "game/progress/PlayerProgress.h"

namespace Tarvolin::App {
namespace fs = std::filesystem;

namespace {
std::optional<std::string> ReadReplayFile(const fs::path& file, std::string& error) {
    std::error_code ec;
    fs::file_status status = fs::status(file, ec);
    if (ec || !fs::exists(status)) {
        error = fmt::format("there is no replay file {}", file.string());
        return std::nullopt;
    }
    // Folders, pipes and devices stop here, before their size is asked for or they are opened.
    if (!fs::is_regular_file(status)) {
        error = fmt::format("{} is not a regular file", file.string());
        return std::nullopt;
    }
    uintmax_t size = fs::file_size(file, ec);
    // The size is checked before the buffer is allocated, so an oversized file costs no memory.
    if (ec || size > Autoplay::Replay::MaxFileBytes) {
        error = ec ? fmt::format("cannot read {}: {}", file.string(), ec.message())
                   : fmt::format("{} is {} bytes, more than the {} a replay may have", file.string(), size,
                                 Autoplay::Replay::MaxFileBytes);
        return std::nullopt;
    }
    std::ifstream in(file, std::ios::binary);
    std::string text(size_t(size), '\0');
    in.read(text.data(), std::streamsize(size));
    // Catches a file that became shorter after its size was taken.
    if (!in || in.gcount() != std::streamsize(size)) {
        error = fmt::format("cannot read {}", file.string());
        return std::nullopt;
    }
    return text;
}
}  // namespace

std::unique_ptr<ReplayRun> ReplayRun::Open(const fs::path& file, std::string& error) {
    std::optional<std::string> text = ReadReplayFile(file, error);
    if (!text) return nullptr;
    std::optional<Autoplay::Replay> replay = Autoplay::Replay::Parse(*text, error);
    if (!replay) {
        error = fmt::format("{}: {}", file.string(), error);
        return nullptr;
    }
    // mkdtemp overwrites the six X's in place, so afterwards `pattern` holds the real folder's
    // path.
    std::string pattern = (fs::temp_directory_path() / "tarvolin-replay-XXXXXX").string();
    if (!::mkdtemp(pattern.data())) {
        error = fmt::format("cannot make a temporary data folder for the replay: {}", std::strerror(errno));
        return nullptr;
    }
    // From here the object owns the folder: a failed return below destroys it and so removes the
    // folder.
    std::unique_ptr<ReplayRun> run(new ReplayRun(std::move(*replay), pattern));
    if (run->replay.document) {
        std::error_code ec;
        fs::create_directories(run->dataDir / "prefs", ec);
        std::ofstream out(run->dataDir / "prefs" / std::string(Progress::PlayerProgress::PrefsKey), std::ios::binary);
        out << *run->replay.document;
        // Closed before the test because buffered bytes may fail to be written only now.
        out.close();
        if (ec || !out) {
            error = fmt::format("cannot write the replay's saved document into {}", run->dataDir.string());
            return nullptr;
        }
    }
    return run;
}

ReplayRun::~ReplayRun() {
    std::error_code ec;
    // The error_code overload keeps a failed removal from throwing out of the destructor.
    fs::remove_all(dataDir, ec);
}

int ReplayRun::Play(bool window) {
    // The recorded touches come through the scripted input, whichever backend the boot installed.
    Engine::Input::Use(std::make_unique<Engine::ScriptedInput>());
    Autoplay::ReplayPlayer player(replay);
    auto next = std::chrono::steady_clock::now();
    while (!player.IsDone()) {
        float seconds = player.NextFrameSeconds();
        if (window) {
            // Deadlines add up from the start and not from the previous wake-up. Frames of 0.02 s
            // are due at 20, 40 and 60 ms, so after a slow frame the next sleeps are shorter or
            // skipped until playback has caught up. Without a window the frames run as fast as
            // they can.
            next += std::chrono::duration_cast<std::chrono::steady_clock::duration>(
                std::chrono::duration<float>(seconds));
            std::this_thread::sleep_until(next);
        }
        player.BeforeFrame();
        Engine::Tick(seconds);
        player.AfterFrame();
    }
    std::printf("%s\n", player.Verdict().c_str());
    std::fflush(stdout);
    return player.Matched() ? 0 : 1;
}

}  // namespace Tarvolin::App
