// The tarvolin executable: parses the command line, boots the engine, loads the first scene and runs frames.
#include <cstdio>
#include <fmt/format.h>
#include <string>
#include <system_error>
#include <vector>

#include "app/CommandLine.h"
#include "engine/Boot.h"
#include "engine/core/Log.h"
#include "engine/core/Scenes.h"
#include "engine/time/FrameLoop.h"
#include "engine/time/Time.h"

namespace {
using Tarvolin::App::CommandLine;

/// The assets folder ships beside the executable; it is never looked up from the working directory.
std::filesystem::path DefaultAssetsFolder() {
    std::error_code ec;
    auto exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    if (ec) return {};
    return exe.parent_path() / "assets";
}

constexpr float FixedFrameTime = 1.f / 60;

/// A run with --seconds also stops after this much real time, so a run paused at time scale 0 ends.
double RealTimeCap(double gameSeconds) { return gameSeconds * 4 + 10; }

int Run(const CommandLine& cl) {
    Engine::BootOptions options;
    options.assetsRoot = cl.assetsDir.value_or(DefaultAssetsFolder());
    options.language = cl.language;
    options.seed = cl.seed;
    options.headless = cl.headless;
    options.dataDir = cl.dataDir;
    if (!std::filesystem::is_directory(options.assetsRoot)) {
        Engine::Log::Error("App", fmt::format("the assets folder '{}' does not exist (use --assets DIR)",
                                              options.assetsRoot.string()));
        return 1;
    }
    if (!Engine::Boot(options)) return 1;
    if (!Engine::Scenes::LoadFirst("Scenes/First")) {
        Engine::Shutdown();
        return 1;
    }
    // Without a window there is nothing to close: an endless headless run is still stopped by the caller.
    for (;;) {
        if (cl.frames && Engine::Time::FrameCount() >= uint64_t(*cl.frames)) break;
        if (cl.seconds && (Engine::Time::TimeSinceStart() >= *cl.seconds - 1e-9 ||
                           Engine::Time::RealTimeSinceStart() >= RealTimeCap(*cl.seconds)))
            break;
        Engine::Tick(FixedFrameTime);
    }
    Engine::Shutdown();
    return 0;
}
}  // namespace

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    std::string error;
    auto cl = CommandLine::Parse(args, error);
    if (!cl) {
        std::fprintf(stderr, "tarvolin: %s\n%s", error.c_str(), CommandLine::Usage().c_str());
        return 2;
    }
    if (cl->help) {
        std::fputs(CommandLine::Usage().c_str(), stdout);
        return 0;
    }
    if (cl->version) {
        std::printf("tarvolin %s\n", TARVOLIN_VERSION);
        return 0;
    }
    Engine::Log::SetLevel(cl->logLevel);
    return Run(*cl);
}
