/*
 * Applies the league rules to the saved standing (Data) and the authored ladder (Parameters).
 * Initialize and CompleteLevel lead into SetLeague, which stores the league before GenerateMembers
 * reads it back to size and fill the member list. League numbers are stored 1-based while list
 * indexes are 0-based, so calls convert between the two. Beside its events, the manager itself
 * holds the last opponent, the place last shown and a pending promotion; Initialize has to set
 * that place before the first leaderboard can compare against it.
 */
#include "game/leagues/LeaguesManager.h"

#include <fmt/format.h>

#include <algorithm>
#include <cstdint>
#include <limits>
#include <numeric>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Utf8.h"
#include "game/core/Global.h"
#include "game/leagues/LeaguesConfig.h"
#include "game/leagues/LeaguesParameters.h"
#include "game/progress/LeaguesData.h"
#include "game/progress/PlayerProgress.h"

namespace Tarvolin::Leagues {
namespace {
constexpr std::string_view LeaguesLogSource = "LeaguesManager";

/// A league's PromotionPoints as a range width: a league authored without a range (0 or less) is passed at the
/// next match rather than inverting the range the draws use.
int LeagueRangeWidth(const LeaguesConfig& league, int number) {
    // A width of -50 above a lower bound of 100 would give a range of 100 to 50, which
    // LeaguePointsRange rules out.
    if (league.PromotionPoints() > 0) return league.PromotionPoints();
    Engine::Log::Error(LeaguesLogSource, fmt::format("LeaguesParameters: league {} has promotionPoints {}, so no "
                                                     "points range; it is treated as 0 wide",
                                                     number, league.PromotionPoints()));
    return 0;
}

/// The avatars generated players may get: those not marked for the tutorial bot (logged when there is none).
std::vector<int> LeagueOfferedAvatars(const LeaguesParameters& parameters) {
    std::vector<int> offered = parameters.OfferedAvatarIndexes();
    if (offered.empty())
        Engine::Log::Error(LeaguesLogSource, "LeaguesParameters: no avatar without tutorialBot to give a league "
                                             "member or an opponent; avatar 0 is used");
    return offered;
}

/// An index of the full avatar list drawn among `offered`, so an avatar marked for the tutorial bot is never
/// drawn wherever it stands in the list; 0 when nothing is offered.
int DrawLeagueAvatarIndex(const std::vector<int>& offered) {
    if (offered.empty()) return 0;
    // Range excludes its upper bound, so size() is the right limit and the last entry can still be
    // drawn. The entry is returned, not its position: {0, 2, 5} can give 5 but never 1.
    return offered[static_cast<size_t>(Engine::Random::Range(0, static_cast<int>(offered.size())))];
}

/// The name to give when the pool has none: the bot's, so a generated player still reads as a name.
const std::string& LeagueFallbackName(const LeaguesParameters& parameters) {
    // Logs on each call without looking at the pool, so callers test for an empty pool first.
    Engine::Log::Error(LeaguesLogSource, "LeaguesParameters: namesPool is empty; generated players take botName");
    return parameters.BotName();
}

/// `count` names: the pool in random order (each name keyed by a uniform draw, then sorted by key), so they are
/// distinct unless the pool repeats one. A pool shorter than `count` is gone through again (logged).
std::vector<std::string> DrawLeagueMemberNames(const LeaguesParameters& parameters, size_t count) {
    const std::vector<std::string>& pool = parameters.NamesPool();
    std::vector<std::string> names;
    if (count == 0) return names;
    // Leaving early here also keeps the modulo below from dividing by zero. The fallback is
    // fetched once for all entries, so its error is logged once.
    if (pool.empty()) {
        names.assign(count, LeagueFallbackName(parameters));
        return names;
    }
    // The keys are fixed before the sort because a comparator that drew numbers itself would give
    // inconsistent answers, which std::stable_sort does not allow.
    std::vector<float> keys(pool.size());
    for (float& key : keys) key = Engine::Random::Value();
    std::vector<size_t> order(pool.size());
    std::iota(order.begin(), order.end(), size_t{0});
    // Sorting indexes leaves the authored pool untouched. Keys 0.7, 0.1, 0.4 give the order 1, 2,
    // 0.
    std::stable_sort(order.begin(), order.end(), [&keys](size_t a, size_t b) { return keys[a] < keys[b]; });
    if (pool.size() < count)
        Engine::Log::Error(LeaguesLogSource, fmt::format("LeaguesParameters: namesPool holds {} names, fewer than "
                                                         "the {} members of a league; names repeat",
                                                         pool.size(), count));
    // With that order and a count of 5 the picks are 1, 2, 0, 1, 2: a pool entry comes back only
    // after the whole pool has been used.
    for (size_t i = 0; i < count; ++i) names.push_back(pool[order[i % order.size()]]);
    return names;
}

// Sums are made in 64 bits and pinned to the int range here, since overflowing a signed int is
// undefined.
int ClampLeagueInt(int64_t value) {
    return static_cast<int>(
        std::clamp<int64_t>(value, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}
}  // namespace

LeaguesData& LeaguesManager::Data() { return Progress::PlayerProgress::Instance().LeaguesData(); }

const LeaguesParameters& LeaguesManager::Parameters() { return Global::LeaguesParameters(); }

void LeaguesManager::Initialize() {
    int stored = CurrentLeagueNumber();
    if (stored < 0)
        Engine::Log::Warning(LeaguesLogSource,
                             fmt::format("the saved league number {} is below 1; the player starts the league again",
                                         stored));
    // A stored 0 is the normal state of a new player and passes without a warning. A number above
    // the ladder is left as stored; AuthoredLeagueNumber clamps it whenever it is read.
    if (stored <= 0) SetLeague(0);
    // Has to follow SetLeague, which generates the members this place is counted among.
    lastPlayerPlace = GetPlayerPlace();
}

bool LeaguesManager::IsPlayerNameDefined() const { return Data().IsPlayerNameDefined(); }

std::string LeaguesManager::PlayerName() const { return Data().PlayerName(); }

int LeaguesManager::PlayerAvatarIndex() const { return Data().PlayerAvatarIndex(); }

int LeaguesManager::PlayerPoints() const { return Data().PlayerPoints(); }

int LeaguesManager::CurrentLeagueNumber() const { return Data().CurrentLeague(); }

int LeaguesManager::AuthoredLeagueNumber() const {
    int number = CurrentLeagueNumber();
    int count = static_cast<int>(Parameters().Leagues().size());
    // The inner max keeps the upper bound at 1 or more, as std::clamp needs bounds in order. A
    // stored 7 gives 5 on a ladder of 5 leagues and 1 on an empty one; the empty case is logged by
    // GetLeagueConfigByIndex instead.
    int authored = std::clamp(number, 1, std::max(count, 1));
    if (authored != number && count > 0)
        Engine::Log::Error(LeaguesLogSource, fmt::format("the saved league number {} is not one of the {} authored "
                                                         "leagues; league {} is used",
                                                         number, count, authored));
    return authored;
}

MemberInfo LeaguesManager::PlayerAsMember() const {
    return {PlayerAvatarIndex(), PlayerName(), AuthoredLeagueNumber() - 1, PlayerPoints()};
}

const LeaguesConfig& LeaguesManager::CurrentLeagueConfig() const { return GetLeagueConfig(AuthoredLeagueNumber()); }

const LeaguesConfig& LeaguesManager::GetLeagueConfig(int number) const { return GetLeagueConfigByIndex(number - 1); }

const LeaguesConfig& LeaguesManager::GetLeagueConfigByIndex(int index) const {
    const std::vector<LeaguesConfig>& leagues = Parameters().Leagues();
    if (leagues.empty()) {
        // Static because a reference to it is returned. Its defaults, one member and no promotion
        // points, describe a league that holds the player alone with a range 0 wide.
        static const LeaguesConfig noLeague;
        Engine::Log::Error(LeaguesLogSource, "LeaguesParameters: no leagues are authored; an empty one stands in");
        return noLeague;
    }
    int last = static_cast<int>(leagues.size()) - 1;
    if (index < 0 || index > last) {
        int nearest = std::clamp(index, 0, last);
        Engine::Log::Error(LeaguesLogSource, fmt::format("league index {} is not one of the {} authored leagues; "
                                                         "league index {} is used",
                                                         index, leagues.size(), nearest));
        index = nearest;
    }
    return leagues[static_cast<size_t>(index)];
}

LeaguePointsRange LeaguesManager::GetCurrentLeaguePointsRange() const {
    int number = AuthoredLeagueNumber();
    int lower = number > 1 ? LeagueRangeWidth(GetLeagueConfig(number - 1), number - 1) : 0;
    // Neither width is negative, so clamping the sum to the int maximum cannot push Upper below
    // Lower.
    int upper = ClampLeagueInt(int64_t{lower} + LeagueRangeWidth(GetLeagueConfig(number), number));
    return {lower, upper};
}

void LeaguesManager::SetLeague(int leagueIndex) {
    int count = static_cast<int>(Parameters().Leagues().size());
    // An empty ladder still gives index 0, so the player is stored in league 1.
    int index = std::clamp(leagueIndex, 0, std::max(count - 1, 0));
    if (index != leagueIndex)
        Engine::Log::Error(LeaguesLogSource, fmt::format("league index {} is not one of the {} authored leagues; "
                                                         "the player enters league index {}",
                                                         leagueIndex, count, index));
    // Stored first because GenerateMembers takes the league from the saved data; in the other
    // order the members would be drawn for the league being left.
    Data().SetLeagueNumber(index + 1);
    GenerateMembers();
}

void LeaguesManager::GenerateMembers() {
    const LeaguesParameters& parameters = Parameters();
    LeaguePointsRange range = GetCurrentLeaguePointsRange();
    int membersNumber = CurrentLeagueConfig().MembersNumber();
    if (membersNumber < 1)
        Engine::Log::Error(LeaguesLogSource, fmt::format("LeaguesParameters: league {} has membersNumber {}; it "
                                                         "holds the player alone",
                                                         AuthoredLeagueNumber(), membersNumber));
    // A membersNumber of 20 gives 19 members. Without the max, a value of 0 would become -1 and
    // turn into a huge size_t.
    size_t count = static_cast<size_t>(std::max(membersNumber - 1, 0));

    std::vector<int> points(count);
    for (int& value : points) value = Engine::Random::RangeInclusive(range.Lower, range.Upper);
    // The points are sorted before names are attached, so the list comes out highest first while
    // the names keep their random order.
    std::sort(points.begin(), points.end(), std::greater<>());
    std::vector<std::string> names = DrawLeagueMemberNames(parameters, count);
    // Fetched once outside the loop, because a missing avatar is logged on each call.
    std::vector<int> offered = LeagueOfferedAvatars(parameters);

    std::vector<LeagueMemberInfo> members;
    members.reserve(count);
    // Avatars are drawn independently for each member, so two members can share one.
    for (size_t i = 0; i < count; ++i) members.emplace_back(names[i], points[i], DrawLeagueAvatarIndex(offered));
    Data().SetMembers(std::move(members));
}

const std::vector<LeagueMemberInfo>& LeaguesManager::GetMembers() const { return Data().Members(); }

int LeaguesManager::GetPlayerPlace() const {
    int playerPoints = PlayerPoints();
    const std::vector<LeagueMemberInfo>& members = GetMembers();
    // A member level with the player stays ahead; counting rather than walking keeps the place right even for a
    // stored list that is out of order.
    auto ahead = [playerPoints](const LeagueMemberInfo& member) { return member.Points >= playerPoints; };
    // Members at 90, 60, 60 and 30 with the player at 60: three are ahead, so the place is 4. With
    // no members it is 1.
    return 1 + static_cast<int>(std::count_if(members.begin(), members.end(), ahead));
}

void LeaguesManager::CompleteLevel(bool success) {
    const LeaguesParameters& parameters = Parameters();
    int64_t points = PlayerPoints();
    // Widened before negating and adding, so extreme authored values cannot overflow.
    int64_t delta = success ? int64_t{parameters.WinPoints()} : -int64_t{parameters.LosePoints()};
    // A player at 10 who loses 25 gets a delta of -10 and ends at 0. At 0 the delta becomes 0, and
    // the next line returns before the promotion check as well.
    if (points + delta < 0) delta = -points;
    if (delta == 0) return;
    Data().AddPoints(ClampLeagueInt(delta));

    // Points are read again after the store: 90 plus a win of 20 gives 110, which passes an Upper
    // of 100. The test runs once per match, so a large win moves the player up by one league at
    // most.
    if (PlayerPoints() < GetCurrentLeaguePointsRange().Upper) return;
    if (CurrentLeagueNumber() >= static_cast<int>(parameters.Leagues().size())) return;
    // The 1-based number of the current league is also the 0-based index of the next: from league
    // 2, SetLeague(2) stores 3. The check above keeps that index within the ladder.
    SetLeague(CurrentLeagueNumber());
    showLeaguePromote = true;
    lastPlayerPlace = GetPlayerPlace();  // the first leaderboard of the new league shows no movement
}

MemberInfo LeaguesManager::GenerateOpponent() {
    const LeaguesParameters& parameters = Parameters();
    MemberInfo opponent;
    opponent.AvatarIndex = DrawLeagueAvatarIndex(LeagueOfferedAvatars(parameters));
    const std::vector<std::string>& pool = parameters.NamesPool();
    opponent.Name = pool.empty() ? LeagueFallbackName(parameters)
                                 : pool[static_cast<size_t>(Engine::Random::Range(0, static_cast<int>(pool.size())))];
    opponent.LeagueIndex = AuthoredLeagueNumber() - 1;
    LeaguePointsRange range = GetCurrentLeaguePointsRange();
    opponent.Points = Engine::Random::Range(range.Lower, range.Upper);
    // A separate copy is kept, so changes the caller makes to the returned record do not reach
    // CurrentOpponent.
    currentOpponent = opponent;
    return opponent;
}

std::string LeaguesManager::CleanPlayerName(std::string_view name) {
    std::string clean;
    size_t characters = 0;
    for (size_t at = 0; at < name.size() && characters < MaxPlayerNameLength;) {
        // Works in whole encoded characters, so the cut cannot split a multi-byte one.
        size_t length = Engine::Utf8::CharacterBytes(name, at);
        auto lead = static_cast<unsigned char>(name[at]);
        // C0 and DEL are single bytes; the C1 codes (U+0080..U+009F) are C2 80..C2 9F.
        bool control = (length == 1 && (lead < 0x20 || lead == 0x7F)) ||
                       (length == 2 && lead == 0xC2 && static_cast<unsigned char>(name[at + 1]) < 0xA0);
        // U+0085 (C2 85) is dropped, while U+00A0 (C2 A0) fails the last comparison and is kept.
        // Dropped characters do not count towards the limit: "a", tab, "b" uses two of the 20.
        if (!control) {
            clean.append(name.substr(at, length));
            ++characters;
        }
        // Advances past dropped characters too, or the loop would stay on the first one.
        at += length;
    }
    return clean;
}

void LeaguesManager::SetPlayerName(const std::string& name) {
    std::string clean = CleanPlayerName(name);
    // Input made of control characters alone leaves an empty name, which is stored and raised like
    // any other.
    Data().SetPlayerName(clean);
    PlayerNameChanged.Raise(clean);
}

void LeaguesManager::SetAvatar(int index) {
    int count = static_cast<int>(Parameters().Avatars().size());
    // Checked against the full list, so an avatar marked for the tutorial bot is accepted; leaving
    // those out of the choice is the work of GetAllAvatars.
    if (index < 0 || index >= count) {
        Engine::Log::Error(LeaguesLogSource,
                           fmt::format("avatar {} is not one of the {} authored avatars; the player's avatar stays {}",
                                       index, count, PlayerAvatarIndex()));
        return;
    }
    // The event carries no index, so listeners have to read it back; it must be stored before the
    // raise.
    Data().SetAvatar(index);
    PlayerAvatarChanged.Raise();
}

std::shared_ptr<const Engine::Sprite> LeaguesManager::GetAvatarByIndex(int index) const {
    const auto& avatars = Parameters().Avatars();
    if (index < 0 || index >= static_cast<int>(avatars.size())) {
        Engine::Log::Error(LeaguesLogSource, fmt::format("avatar {} is not one of the {} authored avatars; none is "
                                                         "shown",
                                                         index, avatars.size()));
        return nullptr;
    }
    return avatars[static_cast<size_t>(index)].Icon().Get();
}

std::shared_ptr<const Engine::Sprite> LeaguesManager::GetPlayerAvatar() const {
    return GetAvatarByIndex(PlayerAvatarIndex());
}

std::vector<std::shared_ptr<const Engine::Sprite>> LeaguesManager::GetAllAvatars() const {
    std::vector<std::shared_ptr<const Engine::Sprite>> icons;
    // Positions in the result are not avatar indexes: if avatar 1 is marked for the tutorial bot,
    // entry 1 is avatar 2. Map a choice through OfferedAvatarIndexes before passing it to
    // SetAvatar.
    for (int index : Parameters().OfferedAvatarIndexes()) icons.push_back(GetAvatarByIndex(index));
    return icons;
}

LeaguesManager::EResultPopup LeaguesManager::ShowLeaderboardOrLeaguePromote() {
    if (showLeaguePromote) {
        // Cleared as it is read, so the next call goes to the leaderboard. The place last shown
        // needs no update here, as CompleteLevel set it on promotion.
        showLeaguePromote = false;
        return EResultPopup::ChangeLeague;
    }
    (void)ShowLeaderboard();
    return EResultPopup::Leaderboard;
}

LeaguesManager::LeaderboardPlaces LeaguesManager::ShowLeaderboard() {
    int place = GetPlayerPlace();
    // The old place is captured before it is overwritten: last shown 5 and now 3 gives {5, 3}, and
    // a repeated call without a change gives {3, 3}.
    LeaderboardPlaces places{lastPlayerPlace, place};
    lastPlayerPlace = place;
    return places;
}

}  // namespace Tarvolin::Leagues
