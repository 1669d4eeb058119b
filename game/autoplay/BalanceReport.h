#pragma once
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "game/autoplay/SimulatedMatch.h"
#include "game/autoplay/WinRate.h"

namespace Tarvolin::Autoplay {

/// The tables and charts of a simulation, computed from its matches in their order. A card or a unit kind counts
/// once per side and match in which that side took it (its win rate is that side's wins over those matches);
/// picks count every time it was taken.
class BalanceReport {
public:
    struct Row {
        int picks = 0;
        WinRate rate;
    };

    explicit BalanceReport(std::vector<SimulatedMatch> matches);

    /// By card name and by unit kind name, sorted by name.
    [[nodiscard]] const std::map<std::string, Row>& Cards() const { return cards; }
    [[nodiscard]] const std::map<std::string, Row>& Units() const { return units; }
    /// The player's wins over all matches.
    [[nodiscard]] WinRate PlayerWins() const;

    [[nodiscard]] std::string MatchesCsv() const;
    [[nodiscard]] static std::string RatesCsv(const std::string& firstColumn, const std::map<std::string, Row>& rows);

    /// Writes matches.csv, cards.csv, units.csv, cards.svg, units.svg and match_length.svg into `folder` (made when
    /// missing). False, with `error` naming the file, when one cannot be written.
    [[nodiscard]] bool Write(const std::filesystem::path& folder, std::string& error) const;

private:
    std::vector<SimulatedMatch> matches;
    std::map<std::string, Row> cards;
    std::map<std::string, Row> units;
};

}  // namespace Tarvolin::Autoplay
