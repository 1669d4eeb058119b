/*
 * Turns a finished match into a record that can be stored as text, and reads such a record back.
 * Going out, the ids of each side's building, cards and units are looked up in the global banks
 * and tallied by name, so the banks must be loaded by then. Coming back, only the text is used:
 * names stay strings and are not checked against the banks. The writer and the reader share the
 * same keys and the same order of lives, so a change to one needs the same change in the other.
 * Every check in the reader throws, and a single catch at the end turns that into an error
 * message.
 */
#include "game/autoplay/SimulatedMatch.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "game/autoplay/MatchRecorder.h"
#include "game/core/Configs/BuildingsBank.h"
#include "game/core/Configs/CardsBank.h"
#include "game/core/Configs/UnitConfig.h"
#include "game/core/Configs/UnitsBank.h"
#include "game/core/Global.h"

namespace Tarvolin::Autoplay {
namespace {

template <typename TBank>
std::string SimulatedNameIn(const TBank& bank, int id) {
    // An id the bank does not know, or an item without a name, still gets a distinct label: id 7
    // becomes "#7".
    const auto* item = bank.GetItem(id);
    return item && !item->Name().empty() ? item->Name() : fmt::format("#{}", id);
}

/// Unit kinds carry no authored name: a kind is called after its template's file ("Templates/Units/Archer").
std::string SimulatedUnitKindName(int id) {
    const Gameplay::Units::UnitConfig* unit = Global::UnitsBank().GetItem(id);
    if (!unit || !unit->Name().empty()) return SimulatedNameIn(Global::UnitsBank(), id);
    const std::string& path = unit->Template().Path();
    // Without a slash, find_last_of gives npos, and npos + 1 wraps to 0, so the whole path is
    // kept. A path ending in a slash leaves an empty name, and the id stands in for it.
    std::string file = path.substr(path.find_last_of('/') + 1);
    return file.empty() ? fmt::format("#{}", id) : file;
}

SideTally SimulatedTallyOf(const SideComposition& side) {
    SideTally tally;
    // Id 0 means no building, and the name stays empty.
    if (side.building != 0) tally.building = SimulatedNameIn(Global::BuildingsBank(), side.building);
    // A new key starts at 0, so cards 3, 3, 5 with different names give counts 2 and 1. Ids that
    // share a name are counted together.
    for (int card : side.cards) ++tally.cards[SimulatedNameIn(Global::CardsBank(), card)];
    for (int unit : side.units) ++tally.units[SimulatedUnitKindName(unit)];
    return tally;
}

nlohmann::json SimulatedSideJson(const SideTally& side) {
    return {{"building", side.building}, {"cards", side.cards}, {"units", side.units}};
}

/// A name-to-count object whose counts are whole numbers from 1 up.
std::map<std::string, int> SimulatedCountsFrom(const nlohmann::json& value, const char* field) {
    if (!value.is_object()) throw std::invalid_argument(fmt::format("'{}' is not an object", field));
    std::map<std::string, int> counts;
    for (const auto& [name, count] : value.items()) {
        // The upper bound keeps the later conversion to int in range. An unsigned value too large
        // for int64_t wraps to a negative one and fails the lower bound. 2.0 is refused too, as it
        // is parsed as a float.
        if (!count.is_number_integer() || count.get<int64_t>() < 1 || count.get<int64_t>() > 1000000)
            throw std::invalid_argument(fmt::format("'{}' gives '{}' a count that is not a whole number from 1", field,
                                                    name));
        counts[name] = count.get<int>();
    }
    return counts;
}

SideTally SimulatedSideFrom(const nlohmann::json& value, const char* side) {
    if (!value.is_object()) throw std::invalid_argument(fmt::format("'{}' is not an object", side));
    SideTally tally;
    // at() throws on a missing key, and get() on a value of another type. An empty name passes,
    // since that is how a side without a building is written.
    tally.building = value.at("building").get<std::string>();
    tally.cards = SimulatedCountsFrom(value.at("cards"), "cards");
    tally.units = SimulatedCountsFrom(value.at("units"), "units");
    return tally;
}

}  // namespace

std::optional<SimulatedMatch> SimulatedMatch::From(const MatchResult& result, int arena) {
    // A record names one of two winners, so a result without one gives no record.
    if (!result.playerWon) return std::nullopt;
    SimulatedMatch match;
    match.seed = result.seed;
    match.arena = arena;
    match.playerWon = *result.playerWon;
    match.rounds = result.rounds;
    match.seconds = result.seconds;
    match.playerLives = result.playerLives;
    match.enemyLives = result.enemyLives;
    match.player = SimulatedTallyOf(result.player);
    match.enemy = SimulatedTallyOf(result.enemy);
    return match;
}

std::string SimulatedMatch::ToJson() const {
    // A braced list becomes an object only when each element is a pair starting with a string. The
    // two lives are numbers, so they become an array, the player's first.
    nlohmann::json record = {{"seed", seed},
                             {"arena", arena},
                             {"winner", playerWon ? "player" : "enemy"},
                             {"rounds", rounds},
                             {"seconds", seconds},
                             {"lives", {playerLives, enemyLives}},
                             {"player", SimulatedSideJson(player)},
                             {"enemy", SimulatedSideJson(enemy)}};
    // Without an indent argument the text is a single line, as line breaks inside names are
    // escaped.
    return record.dump();
}

std::optional<SimulatedMatch> SimulatedMatch::FromJson(const std::string& text, std::string& error) {
    try {
        nlohmann::json record = nlohmann::json::parse(text);
        SimulatedMatch match;
        match.seed = record.at("seed").get<uint64_t>();
        match.arena = record.at("arena").get<int>();
        std::string winner = record.at("winner").get<std::string>();
        if (winner != "player" && winner != "enemy")
            throw std::invalid_argument(fmt::format("the winner '{}' is neither player nor enemy", winner));
        match.playerWon = winner == "player";
        match.rounds = record.at("rounds").get<int>();
        match.seconds = record.at("seconds").get<double>();
        const nlohmann::json& lives = record.at("lives");
        if (!lives.is_array() || lives.size() != 2) throw std::invalid_argument("'lives' is not a pair");
        match.playerLives = lives[0].get<int>();
        match.enemyLives = lives[1].get<int>();
        match.player = SimulatedSideFrom(record.at("player"), "player");
        match.enemy = SimulatedSideFrom(record.at("enemy"), "enemy");
        return match;
    } catch (const std::exception& e) {
        // The error is written only on failure, so the returned optional tells success, not the
        // string. A half-filled match never leaves the function.
        error = fmt::format("not a match record: {}", e.what());
        return std::nullopt;
    }
}

}  // namespace Tarvolin::Autoplay
