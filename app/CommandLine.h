#pragma once
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "game/autoplay/PolicyFactory.h"

namespace Tarvolin::App {

/// What the player or a tool asked for on the command line.
struct CommandLine {
    bool help = false;
    bool version = false;
    bool headless = false;
    std::optional<int> frames;
    std::optional<double> seconds;
    std::optional<uint64_t> seed;
    std::optional<std::filesystem::path> dataDir;
    std::optional<std::filesystem::path> assetsDir;
    std::string language;
    Engine::ELogLevel logLevel = Engine::ELogLevel::Info;
    std::optional<std::filesystem::path> screenshot;
    std::string scene;
    /// Skirmish scene: units of each kind a side.
    std::optional<int> units;
    /// Skirmish scene (--units card): each kind places what its spawn card places in a match, instead of `units`.
    bool unitsFromCards = false;
    /// Skirmish scene: the player's kinds (class names, checked against the known kinds) and the opponent's; the
    /// opponent takes the player's when it names none.
    std::vector<std::string> kinds;
    std::vector<std::string> vs;
    static constexpr int MaxUnitsPerSide = 500;
    /// Siege scene: the BuildingsBank name of the building to raise.
    std::string building;
    bool printProgress = false;
    /// A development build: the developer aids are on (Tarvolin::Development).
    bool dev = false;
    /// The level template (its name under assets/Templates/Levels/) whose ground to regenerate, then exit.
    std::string generateGround;
    /// With --dev: once start-up has run, the first waiting chest starts opening unless one already is.
    bool startChests = false;
    /// With --dev: the wall clock reads this much later for the run (earlier when negative).
    std::optional<std::chrono::seconds> clockOffset;
    /// Ten years either way reach past any chest's timer while keeping the clock far inside what it can hold.
    static constexpr std::chrono::seconds MaxClockOffset =
        std::chrono::duration_cast<std::chrono::seconds>(std::chrono::years(10));
    /// The arena (1 to 5) the developer scene Arena shows.
    std::optional<int> arena;
    /// The scripted player plays the player's side from the lobby, with this policy.
    bool autoplay = false;
    Autoplay::EPolicy policy = Autoplay::EPolicy::Random;
    /// With autoplay: stop after this many matches (empty: play until the run stops).
    std::optional<int> matches;
    static constexpr int MaxMatches = 100000;
    /// A storyboard: a PNG of the frame into this folder every `every` seconds of game time.
    std::optional<std::filesystem::path> screenshots;
    std::optional<double> every;
    /// With --autoplay: each finished match's record (SimulatedMatch) goes into this file, one JSON line each.
    std::optional<std::filesystem::path> record;
    /// The balance simulator: this many matches, over `jobs` worker processes, its files into `out`.
    std::optional<int> simulate;
    std::optional<int> jobs;
    std::optional<std::filesystem::path> out;
    static constexpr int MaxJobs = 256;
    /// Plays this replay file again and checks it ends as recorded.
    std::optional<std::filesystem::path> replay;

    /// Parses argv; on a bad flag returns nothing and fills `error` with a one-line reason.
    [[nodiscard]] static std::optional<CommandLine> Parse(const std::vector<std::string>& args, std::string& error);
    [[nodiscard]] static std::string Usage();
};

}  // namespace Tarvolin::App
