/*
 * Turns simulated matches into win statistics per card and per unit kind, then into CSV tables and
 * SVG charts. The constructor does the tallying, so the maps are complete before any other method
 * runs. The CSV methods build their text in memory, and Write gathers the texts and charts and
 * saves them one after another, stopping at the first failure.
 */
#include "game/autoplay/BalanceReport.h"

#include <fstream>
#include <set>
#include <system_error>

#include <fmt/format.h>

#include "game/autoplay/SvgChart.h"

namespace Tarvolin::Autoplay {
namespace {

/// Bins of the match-length chart, in game seconds.
constexpr double balanceMatchLengthBinSeconds = 30;

// Quotes a field only when it holds a comma, a quote or a line break. Inner quotes are doubled, so
// a"b becomes "a""b".
std::string BalanceCsvField(const std::string& text) {
    if (text.find_first_of(",\"\n\r") == std::string::npos) return text;
    std::string quoted = "\"";
    for (char c : text) quoted += c == '"' ? std::string("\"\"") : std::string(1, c);
    return quoted + "\"";
}

// Adds one side's picks from one match. A winning side that took a card 3 times adds 3 picks but
// only 1 match and 1 win; a name seen for the first time starts from a zeroed row.
void BalanceTallySide(std::map<std::string, BalanceReport::Row>& rows, const std::map<std::string, int>& taken, bool won) {
    for (const auto& [name, count] : taken) {
        BalanceReport::Row& row = rows[name];
        row.picks += count;
        row.rate.matches += 1;
        row.rate.wins += won ? 1 : 0;
    }
}

// Joins the names from both sides of all matches, so that every CSV row can have the same columns.
// The member pointer selects cards or units.
std::set<std::string> BalanceNamesOf(const std::vector<SimulatedMatch>& matches,
                              std::map<std::string, int> SideTally::*field) {
    std::set<std::string> names;
    for (const SimulatedMatch& match : matches)
        for (const SideTally* side : {&match.player, &match.enemy})
            for (const auto& entry : side->*field) names.insert(entry.first);
    return names;
}

// Looks up without inserting, since the map is const; a name the side never took counts as 0.
int BalanceCountOf(const std::map<std::string, int>& counts, const std::string& name) {
    auto found = counts.find(name);
    return found == counts.end() ? 0 : found->second;
}

std::vector<SvgChart::Bar> BalanceBarsOf(const std::map<std::string, BalanceReport::Row>& rows) {
    std::vector<SvgChart::Bar> bars;
    for (const auto& [name, row] : rows) bars.push_back({name, row.rate});
    return bars;
}

bool WriteBalanceFile(const std::filesystem::path& file, const std::string& text, std::string& error) {
    // Binary mode keeps line ends as written, where text mode on Windows would expand them.
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out << text;
    // Closing flushes the buffer, so the check below also catches data that could not be written
    // out at the end, as on a full disk.
    out.close();
    if (out) return true;
    error = fmt::format("cannot write {}", file.string());
    return false;
}

}  // namespace

// The parameter is moved from here, so the loop must read the member, which is why the two have
// different names.
BalanceReport::BalanceReport(std::vector<SimulatedMatch> matchesPlayed) : matches(std::move(matchesPlayed)) {
    for (const SimulatedMatch& match : matches) {
        BalanceTallySide(cards, match.player.cards, match.playerWon);
        // The enemy's outcome is the opposite of the player's. A card both sides took in one match
        // therefore gains 2 matches and 1 win.
        BalanceTallySide(cards, match.enemy.cards, !match.playerWon);
        BalanceTallySide(units, match.player.units, match.playerWon);
        BalanceTallySide(units, match.enemy.units, !match.playerWon);
    }
}

WinRate BalanceReport::PlayerWins() const {
    WinRate rate;
    for (const SimulatedMatch& match : matches) {
        rate.matches += 1;
        rate.wins += match.playerWon ? 1 : 0;
    }
    return rate;
}

std::string BalanceReport::MatchesCsv() const {
    // Sets are sorted, so the column order depends on the names alone and not on the order of the
    // matches.
    std::set<std::string> cardNames = BalanceNamesOf(matches, &SideTally::cards);
    std::set<std::string> unitNames = BalanceNamesOf(matches, &SideTally::units);
    std::string csv = "seed,arena,winner,rounds,seconds,player_lives,enemy_lives,player_building,enemy_building";
    for (const char* side : {"player", "enemy"})
        for (const std::string& name : cardNames) csv += "," + BalanceCsvField(fmt::format("{}_card_{}", side, name));
    for (const char* side : {"player", "enemy"})
        for (const std::string& name : unitNames) csv += "," + BalanceCsvField(fmt::format("{}_units_{}", side, name));
    csv += "\n";
    for (const SimulatedMatch& match : matches) {
        csv += fmt::format("{},{},{},{},{:.2f},{},{},{},{}", match.seed, match.arena,
                           match.playerWon ? "player" : "enemy", match.rounds, match.seconds, match.playerLives,
                           match.enemyLives, BalanceCsvField(match.player.building), BalanceCsvField(match.enemy.building));
        // These loops must keep the order of the header loops: player cards, enemy cards, player
        // units, enemy units. A missing name still prints 0, or later values would slip into the
        // wrong columns.
        for (const SideTally* side : {&match.player, &match.enemy})
            for (const std::string& name : cardNames) csv += fmt::format(",{}", BalanceCountOf(side->cards, name));
        for (const SideTally* side : {&match.player, &match.enemy})
            for (const std::string& name : unitNames) csv += fmt::format(",{}", BalanceCountOf(side->units, name));
        csv += "\n";
    }
    return csv;
}

// Only the row names go through quoting; firstColumn is written as given, so it must not need any.
std::string BalanceReport::RatesCsv(const std::string& firstColumn, const std::map<std::string, Row>& rows) {
    std::string csv = firstColumn + ",picks,matches_taken,wins,win_rate,ci95_low,ci95_high\n";
    for (const auto& [name, row] : rows)
        csv += fmt::format("{},{},{},{},{:.4f},{:.4f},{:.4f}\n", BalanceCsvField(name), row.picks, row.rate.matches,
                           row.rate.wins, row.rate.Rate(), row.rate.Low(), row.rate.High());
    return csv;
}

bool BalanceReport::Write(const std::filesystem::path& folder, std::string& error) const {
    std::error_code ec;
    // The error code overload reports most failures through ec instead of throwing, and a folder
    // that already exists is not an error.
    std::filesystem::create_directories(folder, ec);
    if (ec) {
        error = fmt::format("cannot make the folder {}: {}", folder.string(), ec.message());
        return false;
    }
    std::vector<double> lengths;
    for (const SimulatedMatch& match : matches) lengths.push_back(match.seconds);
    // All texts are built before the first file is opened. If a later file fails, the earlier ones
    // stay on disk.
    const std::pair<const char*, std::string> files[] = {
        {"matches.csv", MatchesCsv()},
        {"cards.csv", RatesCsv("card", cards)},
        {"units.csv", RatesCsv("unit", units)},
        {"cards.svg", SvgChart::WinRates("Win rate by card", BalanceBarsOf(cards))},
        {"units.svg", SvgChart::WinRates("Win rate by unit kind", BalanceBarsOf(units))},
        {"match_length.svg", SvgChart::Histogram("Match length", "game seconds per match", lengths,
                                                 balanceMatchLengthBinSeconds)},
    };
    for (const auto& [name, text] : files)
        if (!WriteBalanceFile(folder / name, text, error)) return false;
    return true;
}

}  // namespace Tarvolin::Autoplay
