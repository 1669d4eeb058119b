#pragma once
// The league rules: one simulated ladder on the device, nothing over a network. The player stands in one league
// with generated members; matches move the player's points, reaching the top of a league's points range promotes
// into the next one (never back down), and each match's opponent is generated on the spot. The standing lives in
// the saved document's LeaguesData and the tuning in LeaguesParameters; both are read at every call, so the
// manager never holds on to a document or an asset that was replaced.
#include <memory>
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Event.h"
#include "game/core/Singleton.h"
#include "game/leagues/LeaguePointsRange.h"
#include "game/leagues/MemberInfo.h"
#include "game/progress/LeagueMemberInfo.h"

namespace Engine {
class Sprite;
}

namespace Tarvolin::Leagues {

class LeaguesConfig;
class LeaguesData;
class LeaguesParameters;

/// Made on first use (Global::LeaguesManager). Every operation but the events needs a loaded saved document
/// (asserted). Bad authored data (no leagues, a league without a points range, too few names, no avatar to give)
/// and stored numbers beyond the authored tables are logged as errors and replaced by the nearest usable value.
/// Main thread only.
class LeaguesManager : public Singleton<LeaguesManager> {
public:
    /// Which popup closes a match's result.
    enum class EResultPopup { Leaderboard, ChangeLeague };
    /// The leaderboard popup's places, 1-based.
    struct LeaderboardPlaces {
        int OldPlayerPlace = 0;
        int NewPlayerPlace = 0;
        bool operator==(const LeaderboardPlaces&) const = default;
    };

    /// Raised with the new name after it is stored.
    Engine::Event<const std::string&> PlayerNameChanged;
    /// Raised after a new avatar index is stored.
    Engine::Event<> PlayerAvatarChanged;

    /// Start-up, once the saved document is loaded: a document without a league (a new player) enters the first
    /// one with freshly generated members; then the player's place is noted as the one last shown.
    void Initialize();

    [[nodiscard]] bool IsPlayerNameDefined() const;
    /// The entered name, or the authored default until one is entered.
    [[nodiscard]] std::string PlayerName() const;
    [[nodiscard]] int PlayerAvatarIndex() const;
    [[nodiscard]] int PlayerPoints() const;
    /// 1-based, as stored.
    [[nodiscard]] int CurrentLeagueNumber() const;
    [[nodiscard]] const LeaguesConfig& CurrentLeagueConfig() const;
    /// The player as a member of the current league: avatar, name, league and points, for the windows that show the
    /// player beside the others.
    [[nodiscard]] MemberInfo PlayerAsMember() const;
    /// The last opponent GenerateOpponent made (an empty record before the first).
    [[nodiscard]] const MemberInfo& CurrentOpponent() const { return currentOpponent; }
    /// League `number` (1-based); the reference stays valid while the parameter asset is loaded.
    [[nodiscard]] const LeaguesConfig& GetLeagueConfig(int number) const;
    /// League `index` (0-based).
    [[nodiscard]] const LeaguesConfig& GetLeagueConfigByIndex(int index) const;
    /// Lower = the league below's PromotionPoints (0 for the first league); Upper = Lower + this league's. Only the
    /// one league below counts: promotion points 100, 150, 200 give 0-100, 100-250, 150-350.
    [[nodiscard]] LeaguePointsRange GetCurrentLeaguePointsRange() const;

    /// Enters league `leagueIndex` (0-based; past the last league means the last one) with new members.
    void SetLeague(int leagueIndex);
    /// Replaces the current league's members with MembersNumber - 1 new ones: points drawn within the points range
    /// (both bounds included), distinct names from the pool, avatars not marked for the tutorial bot.
    void GenerateMembers();
    /// Highest points first.
    [[nodiscard]] const std::vector<LeagueMemberInfo>& GetMembers() const;
    /// 1-based: one behind every member with at least the player's points.
    [[nodiscard]] int GetPlayerPlace() const;

    /// The league points of a finished match: a win adds WinPoints, a defeat takes LosePoints but never below 0
    /// (a change of nothing stores nothing). Reaching the current league's upper bound promotes into the next league,
    /// points kept, unless this is the last league; the promotion is shown by the next
    /// ShowLeaderboardOrLeaguePromote.
    void CompleteLevel(bool success);
    /// A new opponent from the current league: an avatar not marked for the tutorial bot, a name of the pool,
    /// points from the lower bound up to but excluding the upper bound. It becomes CurrentOpponent.
    MemberInfo GenerateOpponent();

    /// The longest name the player can have, in characters (code points).
    static constexpr size_t MaxPlayerNameLength = 20;
    /// `name` as the player may have it: control characters (line breaks, tabs, C1 codes) removed, then cut to
    /// MaxPlayerNameLength characters at a character boundary. Nothing else changes: a name of spaces stays.
    [[nodiscard]] static std::string CleanPlayerName(std::string_view name);
    /// Stores CleanPlayerName(name) as the player's and raises PlayerNameChanged with it. The name is shown as plain
    /// text wherever it appears, never used as a format.
    void SetPlayerName(const std::string& name);
    /// Stores `index` (into the full avatar list) and raises PlayerAvatarChanged; an index with no avatar is
    /// refused (logged).
    void SetAvatar(int index);
    /// Avatar `index` of the full list; null (logged) when there is none.
    [[nodiscard]] std::shared_ptr<const Engine::Sprite> GetAvatarByIndex(int index) const;
    [[nodiscard]] std::shared_ptr<const Engine::Sprite> GetPlayerAvatar() const;
    /// The avatars the player may choose, those not marked for the tutorial bot, in list order.
    [[nodiscard]] std::vector<std::shared_ptr<const Engine::Sprite>> GetAllAvatars() const;

    /// Decides the popup that closes a match: the league change once after a promotion, else the leaderboard
    /// (through ShowLeaderboard). The popups themselves are not shown here yet.
    EResultPopup ShowLeaderboardOrLeaguePromote();
    /// The places the leaderboard moves the player between: the one last shown and the current one, which becomes
    /// the one last shown.
    LeaderboardPlaces ShowLeaderboard();
    /// The place the player was last shown (at start-up, on a promotion, by the leaderboard).
    [[nodiscard]] int LastPlayerPlace() const { return lastPlayerPlace; }

private:
    friend class Singleton<LeaguesManager>;
    LeaguesManager() = default;

    [[nodiscard]] static LeaguesData& Data();
    [[nodiscard]] static const LeaguesParameters& Parameters();
    /// CurrentLeagueNumber within the authored leagues, logged when it is not.
    [[nodiscard]] int AuthoredLeagueNumber() const;

    MemberInfo currentOpponent;
    int lastPlayerPlace = 0;
    bool showLeaguePromote = false;
};

}  // namespace Tarvolin::Leagues
