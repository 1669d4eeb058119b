#pragma once
#include <cstdint>
#include <map>
#include <optional>
#include <string>

namespace Tarvolin::Autoplay {

struct MatchResult;

/// What one side brought to a simulated match, by authored names so a table needs no banks to read it.
struct SideTally {
    /// The chosen building's name; empty when the side chose none.
    std::string building;
    /// Times each card was chosen, by card name.
    std::map<std::string, int> cards;
    /// Units gained, by kind name.
    std::map<std::string, int> units;

    bool operator==(const SideTally&) const = default;
};

/// One match of the balance simulator: how it went and what each side used. Maps keep their keys sorted, so the
/// same match always reads and writes the same text.
struct SimulatedMatch {
    uint64_t seed = 0;
    /// 1-based.
    int arena = 1;
    bool playerWon = false;
    int rounds = 0;
    /// Game seconds from the match's start to its end.
    double seconds = 0;
    int playerLives = 0;
    int enemyLives = 0;
    SideTally player;
    SideTally enemy;

    /// The result of a match that ended with a winner, its identifiers named from the banks (an identifier the
    /// banks do not know is kept as "#<id>"); empty for a match left before either side ran out of lives.
    [[nodiscard]] static std::optional<SimulatedMatch> From(const MatchResult& result, int arena);
    /// One line of JSON, without a newline.
    [[nodiscard]] std::string ToJson() const;
    /// Reads what ToJson wrote; empty, with `error` filled, when the text is not such a record.
    [[nodiscard]] static std::optional<SimulatedMatch> FromJson(const std::string& text, std::string& error);

    bool operator==(const SimulatedMatch&) const = default;
};

}  // namespace Tarvolin::Autoplay
