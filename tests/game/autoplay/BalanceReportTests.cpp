/*
 * Checks the balance report made from simulated matches: its pick and win counts, CSV tables,
 * charts and written files. Hand-made matches go into BalanceReport, and the results are compared
 * with totals that can be worked out by hand. ThreeBalanceMatches is shared data, so changing a
 * card or unit in it moves the expected numbers of several tests. The last test covers the JSON
 * form of a single match.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "game/autoplay/BalanceReport.h"
#include "game/autoplay/SvgChart.h"

namespace {
using Tarvolin::Autoplay::BalanceReport;
using Tarvolin::Autoplay::SimulatedMatch;
using Tarvolin::Autoplay::SvgChart;

// Arena, lives and buildings keep their defaults, which the expected CSV row shows as arena 1,
// lives 0 and two empty fields.
SimulatedMatch BalanceMatch(uint64_t seed, bool playerWon, std::map<std::string, int> playerCards,
                     std::map<std::string, int> enemyCards) {
    SimulatedMatch match;
    match.seed = seed;
    match.playerWon = playerWon;
    match.rounds = 3;
    match.seconds = 100.5;
    match.player.cards = std::move(playerCards);
    match.enemy.cards = std::move(enemyCards);
    match.player.units = {{"Knight", 4}};
    match.enemy.units = {{"Knight", 2}, {"Archer", 3}};
    return match;
}

std::vector<SimulatedMatch> ThreeBalanceMatches() {
    return {BalanceMatch(1, true, {{"Knight", 2}}, {{"Archer", 1}}), BalanceMatch(2, false, {{"Knight", 1}}, {{"Knight", 1}}),
            BalanceMatch(3, true, {{"Archer", 1}}, {})};
}

TEST(BalanceReport, CountsACardOncePerSideAndMatchForItsWinRateAndEveryTimeForPicks) {
    BalanceReport report(ThreeBalanceMatches());
    const BalanceReport::Row& knight = report.Cards().at("Knight");
    // Taken by the winning player (twice), the losing player and the winning opponent.
    EXPECT_EQ(knight.picks, 4);
    EXPECT_EQ(knight.rate.matches, 3);
    EXPECT_EQ(knight.rate.wins, 2);
    // The losing opponent of match 1 and the winning player of match 3 took it, so one win in two.
    const BalanceReport::Row& archer = report.Cards().at("Archer");
    EXPECT_EQ(archer.rate.matches, 2);
    EXPECT_EQ(archer.rate.wins, 1);
    // The opponent fields 3 archers in each of the three matches: 3 × 3 = 9.
    EXPECT_EQ(report.Units().at("Archer").picks, 9);
    EXPECT_EQ(report.PlayerWins().wins, 2);
}

TEST(BalanceReport, GivesEveryMatchARowWithAColumnPerCardAndKindOfEachSide) {
    std::istringstream csv(BalanceReport(ThreeBalanceMatches()).MatchesCsv());
    std::string header, first;
    std::getline(csv, header);
    std::getline(csv, first);
    // A name seen on either side gets a column for both: player_units_Archer is there although
    // only opponents field archers.
    EXPECT_EQ(header, "seed,arena,winner,rounds,seconds,player_lives,enemy_lives,player_building,enemy_building,"
                      "player_card_Archer,player_card_Knight,enemy_card_Archer,enemy_card_Knight,"
                      "player_units_Archer,player_units_Knight,enemy_units_Archer,enemy_units_Knight");
    // After the empty buildings come player cards 0 and 2, opponent cards 1 and 0, player units 0
    // and 4, opponent units 3 and 2, Archer before Knight in each pair.
    EXPECT_EQ(first, "1,1,player,3,100.50,0,0,,,0,2,1,0,0,4,3,2");
}

TEST(BalanceReport, QuotesANameThatWouldBreakTheTableAndEscapesItInCharts) {
    std::vector<SimulatedMatch> matches = {BalanceMatch(1, true, {{"Knight, \"heavy\"", 1}}, {})};
    // The name holds a comma and quotes, so its field is wrapped in quotes and the inner quotes
    // are doubled.
    EXPECT_NE(BalanceReport::RatesCsv("card", BalanceReport(matches).Cards()).find("\"Knight, \"\"heavy\"\"\",1,1,1"),
              std::string::npos);
    std::string svg = SvgChart::WinRates("Cards <&>", {{"<script>", {1, 2}}});
    EXPECT_EQ(svg.find("<script>"), std::string::npos);
    EXPECT_NE(svg.find("&lt;script&gt;"), std::string::npos);
    EXPECT_NE(svg.find("Cards &lt;&amp;&gt;"), std::string::npos);
}

TEST(BalanceReport, WritesEveryTableAndChartIntoItsFolder) {
    std::filesystem::path folder = std::filesystem::path(testing::TempDir()) / "balance_report_test";
    std::filesystem::remove_all(folder);
    std::string error;
    // The subfolder does not exist yet, so Write has to create it.
    ASSERT_TRUE(BalanceReport(ThreeBalanceMatches()).Write(folder / "made", error)) << error;
    // file_size throws for a missing file, so a table that was not written fails the test as an
    // empty one does.
    for (const char* name : {"matches.csv", "cards.csv", "units.csv", "cards.svg", "units.svg", "match_length.svg"})
        EXPECT_GT(std::filesystem::file_size(folder / "made" / name), 0u) << name;
    std::filesystem::remove_all(folder);
}

TEST(BalanceReport, SaysWhichFileItCouldNotWrite) {
    std::filesystem::path folder = std::filesystem::path(testing::TempDir()) / "balance_report_blocked";
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder / "cards.csv");  // a folder where a table should go
    std::string error;
    EXPECT_FALSE(BalanceReport(ThreeBalanceMatches()).Write(folder, error));
    EXPECT_NE(error.find("cards.csv"), std::string::npos) << error;
    std::filesystem::remove_all(folder);
}

TEST(SimulatedMatch, ReadsBackWhatItWroteAndRefusesAnythingElse) {
    SimulatedMatch match = ThreeBalanceMatches()[0];
    match.player.building = "StoneKeep";
    std::string error;
    std::optional<SimulatedMatch> read = SimulatedMatch::FromJson(match.ToJson(), error);
    ASSERT_TRUE(read) << error;
    EXPECT_EQ(*read, match);
    for (const char* bad : {"", "{}", "{\"seed\":1}", "[1,2]"}) {
        EXPECT_FALSE(SimulatedMatch::FromJson(bad, error)) << bad;
        EXPECT_NE(error.find("not a match record"), std::string::npos);
    }
}
}  // namespace
