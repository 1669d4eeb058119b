#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace Tarvolin::Autoplay {

/// What one side brought to a match: its building and, in the order gained, the cards it chose and the units it
/// gained (bank identifiers; a unit repeats its kind's identifier).
struct SideComposition {
    /// BuildingsBank identifier; 0 before the side has chosen.
    int building = 0;
    std::vector<int> cards;
    std::vector<int> units;

    bool operator==(const SideComposition&) const = default;
};

/// One finished (or abandoned) match as the report shows it.
struct MatchResult {
    /// 1-based, in the order the matches ended.
    int number = 0;
    /// Empty when the match was left while both sides still had lives.
    std::optional<bool> playerWon;
    int rounds = 0;
    int playerLives = 0;
    int enemyLives = 0;
    /// Game time from the match's start to its end.
    double seconds = 0;
    /// Units each side gained in the match (from cards and doublers; respawns are not gains).
    int playerUnits = 0;
    int enemyUnits = 0;
    uint64_t seed = 0;
    SideComposition player;
    SideComposition enemy;

    /// "match 3 winner=player rounds=4 lives=2:0 seconds=142.5 units=31:27 seed=1": one line, no newline.
    [[nodiscard]] std::string Line() const;
};

/// The state of the match as read this frame: both sides' lives (0 and 0 when no match is running) and the units
/// each side has gained so far.
struct MatchSnapshot {
    int playerLives = 0;
    int enemyLives = 0;
    int playerUnits = 0;
    int enemyUnits = 0;
    /// The lobby is the window in front: a finished match's result window and popups have been gone through.
    bool inLobby = true;
    SideComposition player;
    SideComposition enemy;

    /// Read from the match lifecycle, the round flow and the window in front.
    [[nodiscard]] static MatchSnapshot Current();
};

/// Watches the match state frame by frame to report each match; it reads, never changes, and never informs a
/// choice. A match runs while either side has lives; the lives and units last seen before the match state is
/// cleared are its result.
class MatchRecorder {
public:
    /// Takes in the state after a frame; returns the result when a match ended in that frame.
    std::optional<MatchResult> Observe(const MatchSnapshot& now, double gameTime, uint64_t seed);

    [[nodiscard]] bool InMatch() const { return inMatch; }
    /// Game time at which the running match started.
    [[nodiscard]] double MatchStart() const { return startTime; }
    /// Matches ended so far.
    [[nodiscard]] int Finished() const { return finished; }

private:
    bool inMatch = false;
    double startTime = 0;
    int startLives = 0;
    MatchSnapshot last;
    int finished = 0;
};

}  // namespace Tarvolin::Autoplay
