#pragma once
#include <filesystem>
#include <memory>
#include <string>

#include "game/autoplay/Replay.h"

namespace Tarvolin::App {

/// --replay FILE: the file read and checked, its saved document in a temporary data folder of its own (so the
/// player's own save is never touched), then its frames played and compared. The folder goes with this object.
class ReplayRun {
public:
    /// Empty, with `error` saying plainly why, when the file cannot be read, is not a replay this build plays, or
    /// the temporary folder cannot be made.
    [[nodiscard]] static std::unique_ptr<ReplayRun> Open(const std::filesystem::path& file, std::string& error);
    ~ReplayRun();
    ReplayRun(const ReplayRun&) = delete;
    ReplayRun& operator=(const ReplayRun&) = delete;

    [[nodiscard]] uint64_t Seed() const { return replay.seed; }
    /// The data folder to boot with.
    [[nodiscard]] const std::filesystem::path& DataDir() const { return dataDir; }

    /// After boot and the first scene's load: plays every frame (at its recorded pace in a window), prints the
    /// verdict on standard output and returns 0 when the run ended as recorded, 1 otherwise.
    [[nodiscard]] int Play(bool window);

private:
    ReplayRun(Autoplay::Replay replay, std::filesystem::path dataDir)
        : replay(std::move(replay)), dataDir(std::move(dataDir)) {}

    Autoplay::Replay replay;
    std::filesystem::path dataDir;
};

}  // namespace Tarvolin::App
