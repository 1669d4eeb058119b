/*
 * Plays a batch of matches in parallel, one child process of this same executable per match, and
 * turns their recorded results into one balance report. Run keeps the pool filled up to the worker
 * limit, waits for whichever child ends first and stores its match under its index, so the report
 * gets index order rather than finishing order. Parent and child share files in a work folder
 * below the output folder: a JSON record of the match and a log of standard error. A failed match
 * is noted and left out while the others go on.
 */
#include "app/Simulator.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstring>
#include <cstdio>
#include <fcntl.h>
#include <fstream>
#include <map>
#include <sstream>
#include <system_error>
#include <vector>

#include <fmt/format.h>

#include "game/autoplay/BalanceReport.h"
#include "game/autoplay/SimulatedMatch.h"

extern char** environ;

namespace Tarvolin::App {
namespace {
namespace fs = std::filesystem;
using SteadyClock = std::chrono::steady_clock;

/// A match's log is read back only to say why it failed; its first lines are enough.
constexpr size_t simulatorFailureLogBytes = 600;

const char* SimulatorPolicyName(Autoplay::EPolicy policy) { return policy == Autoplay::EPolicy::Greedy ? "greedy" : "random"; }

// A file that is missing or shorter than `maxBytes` is no error here: the text shrinks to the
// bytes read, down to an empty string.
std::string ReadWorkerFile(const fs::path& file, size_t maxBytes) {
    std::ifstream in(file, std::ios::binary);
    std::string text(maxBytes, '\0');
    in.read(text.data(), std::streamsize(maxBytes));
    text.resize(size_t(in.gcount()));
    return text;
}

// Rounds to the nearest second before choosing the form, so 59.6 gives "1m00s" and not "60s";
// 125.2 gives "2m05s".
std::string SimulatorDuration(double seconds) {
    auto whole = int64_t(seconds + 0.5);
    return whole >= 60 ? fmt::format("{}m{:02}s", whole / 60, whole % 60) : fmt::format("{}s", whole);
}

/// One worker process playing one match.
struct SimulatorWorker {
    int index = 0;
    fs::path dataDir;
    fs::path record;
    fs::path log;
};

// Running workers are keyed by process ID, because that is all waitpid reports: Start adds an
// entry and WaitOne takes it out.
class SimulatorPool {
public:
    SimulatorPool(const Simulator::Options& options, fs::path work) : options(options), work(std::move(work)) {
        std::error_code ec;
        executable = fs::read_symlink("/proc/self/exe", ec);
    }

    /// Starts match `index`; false (with `failure` set) when the process cannot be started.
    bool Start(int index, std::string& failure) {
        // Match 2 gets m2, m2.json and m2.log, so workers running side by side share no save,
        // record or log.
        SimulatorWorker worker{index, work / fmt::format("m{}", index), work / fmt::format("m{}.json", index),
                               work / fmt::format("m{}.log", index)};
        std::vector<std::string> args = {executable.string(), "--headless", "--autoplay", "--matches", "1",
                                         "--seed", std::to_string(Simulator::MatchSeed(options.seed, index)),
                                         "--data-dir", worker.dataDir.string(), "--log-level", "error",
                                         "--record", worker.record.string(), "--policy", SimulatorPolicyName(options.policy)};
        // Always an arena, so that a fresh save plays a regular match and not the first-match tutorial.
        args.insert(args.end(), {"--arena", std::to_string(options.arena.value_or(1))});
        if (options.assetsDir) args.insert(args.end(), {"--assets", options.assetsDir->string()});
        // These pointers lead into the strings of `args`, so they are taken only after the last
        // insert, which could move the strings. The closing null marks the end of the list for
        // posix_spawn.
        std::vector<char*> argv;
        for (std::string& arg : args) argv.push_back(arg.data());
        argv.push_back(nullptr);
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        // The worker's standard output is dropped, and its errors go to its own log, so neither
        // breaks into the progress line on this process's stderr.
        posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
        posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, worker.log.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                         0644);
        pid_t pid = 0;
        // posix_spawn returns the error number itself, so the message is built from `error` and
        // not from errno.
        int error = posix_spawn(&pid, executable.c_str(), &actions, nullptr, argv.data(), environ);
        posix_spawn_file_actions_destroy(&actions);
        if (error != 0) {
            failure = fmt::format("cannot start a worker ({}): {}", executable.string(), std::strerror(error));
            return false;
        }
        running[pid] = std::move(worker);
        return true;
    }

    [[nodiscard]] bool Busy() const { return !running.empty(); }
    [[nodiscard]] int Running() const { return int(running.size()); }

    /// Waits for one worker to end; its match, or a failure naming the match and its seed.
    std::pair<int, std::optional<Autoplay::SimulatedMatch>> WaitOne(std::string& failure) {
        int status = 0;
        pid_t pid = 0;
        // Takes whichever child ends first; a wait interrupted by a signal is simply repeated.
        do pid = ::waitpid(-1, &status, 0);
        while (pid < 0 && errno == EINTR);
        auto found = running.find(pid);
        // A failed wait or an unknown process ends here. Emptying `running` makes Busy() false, so
        // Run does not go on waiting for these workers, and index -1 tells it to store no match.
        if (found == running.end()) {
            failure = "lost track of a worker process";
            running.clear();
            return {-1, std::nullopt};
        }
        SimulatorWorker worker = std::move(found->second);
        running.erase(found);
        uint64_t seed = Simulator::MatchSeed(options.seed, worker.index);
        std::optional<Autoplay::SimulatedMatch> match;
        std::string why;
        // The record is read only after a clean exit with 0; a worker that failed or was killed
        // yields no match, whatever it wrote.
        if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
            why = WIFEXITED(status) ? fmt::format("exited {}", WEXITSTATUS(status))
                                    : fmt::format("was killed by signal {}", WTERMSIG(status));
        } else {
            match = Autoplay::SimulatedMatch::FromJson(ReadWorkerFile(worker.record, 1 << 20), why);
        }
        if (!match) {
            // Only the log's first line is quoted, and the match number is 1-based: index 4
            // exiting with 1 reads "match 5 (seed ...) exited 1: ...".
            std::string log = ReadWorkerFile(worker.log, simulatorFailureLogBytes);
            failure = fmt::format("match {} (seed {}) {}{}{}", worker.index + 1, seed, why, log.empty() ? "" : ": ",
                                  log.substr(0, log.find('\n')));
        }
        // Cleaning up after each match keeps the work folder small in a long run. It comes after
        // the record and log are read, and errors are ignored since Run removes the whole folder
        // at the end.
        std::error_code ec;
        fs::remove_all(worker.dataDir, ec);
        fs::remove(worker.record, ec);
        fs::remove(worker.log, ec);
        return {worker.index, std::move(match)};
    }

private:
    // Held by reference, so the options must outlive the pool.
    const Simulator::Options& options;
    fs::path work;
    fs::path executable;
    std::map<pid_t, SimulatorWorker> running;
};

class SimulatorProgress {
public:
    explicit SimulatorProgress(int total) : total(total), start(SteadyClock::now()), tty(::isatty(STDERR_FILENO)) {}

    // With 40 matches a log gets lines at 1, 4, 8 and so on up to 40. `total` must be above 0, as
    // the tenth and the bar divide by it.
    void Show(int done, bool last = false) {
        double elapsed = Elapsed();
        // A terminal redraws one line; a log gets a line at every tenth.
        if (!tty && !last && done * 10 / total == shownTenth) return;
        // A terminal is redrawn at most five times a second.
        if (tty && !last && elapsed - shownAt < 0.2) return;
        // A log that already has the final count needs no second line, but a terminal is drawn
        // once more to end its line with a newline.
        if (last && shownDone == done && !tty) return;
        shownDone = done;
        shownTenth = done * 10 / total;
        shownAt = elapsed;
        // The estimate uses the average rate since the start: 10 of 40 done in 5 s is 2 a second,
        // so 15 s are left.
        double rate = elapsed > 0 ? done / elapsed : 0;
        std::string left = rate > 0 ? SimulatorDuration((total - done) / rate) : "?";
        constexpr int Width = 30;
        // Rounded down: 10 of 40 fills 7 of the 30 places.
        int filled = done * Width / total;
        std::string bar = std::string(size_t(filled), '#') + std::string(size_t(Width - filled), '.');
        std::fprintf(stderr, "%s[%s] %d/%d matches  %.1f/s  %s left   %s", tty ? "\r" : "", bar.c_str(), done, total,
                     rate, left.c_str(), tty && !last ? "" : "\n");
        std::fflush(stderr);
    }

    [[nodiscard]] double Elapsed() const {
        return std::chrono::duration<double>(SteadyClock::now() - start).count();
    }

private:
    int total;
    SteadyClock::time_point start;
    bool tty;
    // -1 matches no real tenth or count, so the first call gets through the checks in Show.
    int shownTenth = -1;
    int shownDone = -1;
    double shownAt = -1;
};

}  // namespace

// Depends on nothing but its two arguments, so WaitOne can work a match's seed out again for its
// message. Each step is reversible in 64 bits, so two matches of one run cannot share a seed.
uint64_t Simulator::MatchSeed(uint64_t runSeed, int index) {
    // SplitMix64 of the run's seed stepped by the index: neighbouring matches get unrelated seeds.
    uint64_t z = runSeed + uint64_t(index + 1) * 0x9E3779B97F4A7C15ULL;
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
    return z ^ (z >> 31);
}

int Simulator::Run(const Options& options) {
    // The process ID in the name keeps apart two simulations writing to the same output folder.
    fs::path work = options.out / fmt::format(".simulate-{}", ::getpid());
    std::error_code ec;
    fs::create_directories(work, ec);
    if (ec) {
        std::fprintf(stderr, "tarvolin: cannot make the work folder %s: %s\n", work.c_str(), ec.message().c_str());
        return 1;
    }
    std::fprintf(stderr, "simulating %d matches (seed %llu, policy %s, %d workers) into %s\n", options.matches,
                 static_cast<unsigned long long>(options.seed), SimulatorPolicyName(options.policy), options.jobs,
                 options.out.c_str());
    SimulatorPool pool(options, work);
    SimulatorProgress progress(options.matches);
    // One place per match, since workers end in any order; a failed match leaves its place empty.
    std::vector<std::optional<Autoplay::SimulatedMatch>> played(size_t(options.matches));
    std::vector<std::string> failures;
    // `next` is the next index to start; `done` also counts matches whose worker could not be
    // started.
    int next = 0, done = 0;
    while (next < options.matches || pool.Busy()) {
        while (next < options.matches && pool.Running() < options.jobs) {
            std::string failure;
            if (!pool.Start(next, failure)) {
                failures.push_back(failure);
                ++done;
            }
            ++next;
        }
        // Nothing runs when the last starts all failed; there is then no child to wait for, and
        // the outer condition ends the loop.
        if (!pool.Busy()) continue;
        std::string failure;
        auto [index, match] = pool.WaitOne(failure);
        if (index >= 0) played[size_t(index)] = std::move(match);
        if (!failure.empty()) failures.push_back(failure);
        ++done;
        progress.Show(done);
    }
    progress.Show(done, true);
    fs::remove_all(work, ec);

    std::vector<Autoplay::SimulatedMatch> matches;
    for (auto& match : played)
        if (match) matches.push_back(std::move(*match));
    Autoplay::BalanceReport report(matches);
    std::string error;
    // The report covers the matches that were played, even when others failed.
    bool written = report.Write(options.out, error);
    double seconds = progress.Elapsed();
    Autoplay::WinRate wins = report.PlayerWins();
    double rounds = 0, length = 0;
    for (const auto& match : matches) {
        rounds += match.rounds;
        length += match.seconds;
    }
    // At least 1, so a run with no match played shows averages of 0 instead of dividing by zero.
    double count = std::max<double>(1, double(matches.size()));
    std::fprintf(stderr,
                 "done: %zu of %d matches played in %s (%.2f matches/s with %d workers)\n"
                 "player wins %.1f%% (95%% interval %.1f%% to %.1f%%), %.2f rounds and %.0f game seconds a match\n",
                 matches.size(), options.matches, SimulatorDuration(seconds).c_str(), matches.size() / std::max(seconds, 1e-9),
                 options.jobs, wins.Rate() * 100, wins.Low() * 100, wins.High() * 100, rounds / count,
                 length / count);
    // Failures are listed only now, so they do not tear the progress line while it is being
    // redrawn.
    for (const std::string& failure : failures) std::fprintf(stderr, "failed: %s\n", failure.c_str());
    if (!written) {
        std::fprintf(stderr, "tarvolin: %s\n", error.c_str());
        return 1;
    }
    std::fprintf(stderr, "wrote matches.csv, cards.csv, units.csv, cards.svg, units.svg and match_length.svg in %s\n",
                 options.out.c_str());
    return failures.empty() ? 0 : 1;
}

}  // namespace Tarvolin::App
