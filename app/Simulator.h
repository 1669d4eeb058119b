#pragma once
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

#include "game/autoplay/PolicyFactory.h"

namespace Tarvolin::App {

/// The balance simulator: plays matches headless, each in a worker process of this executable started with
/// explicit arguments (never through a shell), and writes the tables and charts of BalanceReport. Every match
/// starts from a fresh save with a seed of its own derived from the run's, so any one replays alone with
/// `--headless --autoplay --matches 1 --seed <its seed>` and the files do not depend on how many workers ran.
class Simulator {
public:
    struct Options {
        int matches = 0;
        /// Worker processes at a time, 1 or more.
        int jobs = 1;
        /// 1-based; empty: the arena a fresh save plays.
        std::optional<int> arena;
        Autoplay::EPolicy policy = Autoplay::EPolicy::Random;
        uint64_t seed = 0;
        std::filesystem::path out;
        /// Passed on to the workers when given.
        std::optional<std::filesystem::path> assetsDir;
    };

    /// The seed of match `index` (0-based) of a run seeded `runSeed`.
    [[nodiscard]] static uint64_t MatchSeed(uint64_t runSeed, int index);

    /// Runs the simulation; 0 when every match was played and the files written, 1 otherwise (said on stderr).
    [[nodiscard]] static int Run(const Options& options);
};

}  // namespace Tarvolin::App
