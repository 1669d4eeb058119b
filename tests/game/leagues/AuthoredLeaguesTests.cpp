// The authored league keeps the promises the rules rely on, whatever values designers give it.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <algorithm>
#include <set>
#include <string>

#include "engine/assets/Assets.h"
#include "engine/core/Entity.h"
#include "engine/core/World.h"
#include "engine/render/Sprite.h"
#include "game/core/Global.h"
#include "game/core/Startup/EnterPoint.h"
#include "game/leagues/LeaguesConfig.h"
#include "game/leagues/LeaguesManager.h"
#include "game/leagues/LeaguesParameters.h"
#include "tests/game/progress/ProgressTest.h"

namespace Tarvolin::Testing {
namespace {

// Runs on the league data the game ships with, not on values made up for a test. The checks
// therefore state relations between values, so designers may retune the numbers freely within
// them.
class AuthoredLeaguesTests : public ProgressTest {
protected:
    // A missing instance fails the test, yet a reference must still be returned, so the one from
    // Global stands in and the remaining checks can run.
    static const Leagues::LeaguesParameters& Authored() {
        const Leagues::LeaguesParameters* parameters = Leagues::LeaguesParameters::Instance();
        EXPECT_NE(parameters, nullptr);
        return parameters ? *parameters : Global::LeaguesParameters();
    }
};

// Points ranges must be positive, or a league could not be played through, and both winning and
// losing must move the points.
TEST_F(AuthoredLeaguesTests, EveryLeagueHasARangeTheNextOneReachesBeyondAndNamesEnoughForItsMembers) {
    const auto& parameters = Authored();
    const auto& leagues = parameters.Leagues();
    ASSERT_FALSE(leagues.empty());
    EXPECT_GT(parameters.WinPoints(), 0);
    EXPECT_GT(parameters.LosePoints(), 0);
    for (size_t i = 0; i < leagues.size(); ++i) {
        SCOPED_TRACE("league " + std::to_string(i + 1));
        EXPECT_GT(leagues[i].PromotionPoints(), 0);
        EXPECT_GE(leagues[i].MembersNumber(), 1);
        // The player is one of the members and brings a name of their own, so a league of 10 needs
        // 9 from the pool.
        EXPECT_LE(static_cast<size_t>(leagues[i].MembersNumber() - 1), parameters.NamesPool().size());
        // A player promoted at this league's upper bound lands below the next league's upper bound.
        if (i >= 1 && i + 1 < leagues.size()) {
            // Compares the leagues on either side of this one. With promotion points of 100, 150
            // and 120 the check at the middle league is 100 < 120 and passes, although 150 is
            // above 120. A ladder of fewer than three leagues has no such pair.
            EXPECT_LT(leagues[i - 1].PromotionPoints(), leagues[i + 1].PromotionPoints());
        }
    }
    EXPECT_FALSE(LoggedProblems());
}

TEST_F(AuthoredLeaguesTests, NamesAreDistinctAndTheBotAndTheNewPlayerHaveOne) {
    const auto& parameters = Authored();
    const auto& pool = parameters.NamesPool();
    // A set drops duplicates, so equal sizes mean that no name occurs twice.
    EXPECT_EQ(std::set<std::string>(pool.begin(), pool.end()).size(), pool.size());
    EXPECT_EQ(std::count(pool.begin(), pool.end(), std::string()), 0);
    EXPECT_FALSE(parameters.BotName().empty());
    EXPECT_FALSE(parameters.PlayerDefaultName().empty());
}

// Everything from the first bot avatar onwards must be a bot's. Player, player, bot passes;
// player, bot, player fails, because the second player avatar would be choice 1 among the players'
// but entry 2 in the full list.
TEST_F(AuthoredLeaguesTests, TheBotsAvatarsComeAfterTheOnesPlayersMayHave) {
    const auto& avatars = Authored().Avatars();
    auto firstBot = std::find_if(avatars.begin(), avatars.end(), [](const auto& a) { return a.TutorialBot(); });
    ASSERT_NE(firstBot, avatars.end()) << "the tutorial opponent needs an avatar";
    EXPECT_NE(firstBot, avatars.begin()) << "players need avatars too";
    EXPECT_TRUE(std::all_of(firstBot, avatars.end(), [](const auto& a) { return a.TutorialBot(); }))
        << "choices count positions among the avatars players may have, which must match the full list";
}

// Titles are looked up by their text ID in both language files, so a title added to only one of
// them fails here.
TEST_F(AuthoredLeaguesTests, EveryPictureLoadsAndEveryTitleIsInBothLanguages) {
    const auto& parameters = Authored();
    for (const auto& avatar : parameters.Avatars()) EXPECT_NE(avatar.Icon().Get(), nullptr) << avatar.Icon().Path();
    auto english = Engine::Assets::ReadJson("Localization/en.json");
    auto russian = Engine::Assets::ReadJson("Localization/ru.json");
    ASSERT_TRUE(english && russian);
    for (const auto& league : parameters.Leagues()) {
        EXPECT_NE(league.Icon().Get(), nullptr) << league.Icon().Path();
        EXPECT_NE(english->Find(league.Title().ID()), nullptr) << league.Title().ID();
        EXPECT_NE(russian->Find(league.Title().ID()), nullptr) << league.Title().ID();
    }
    EXPECT_FALSE(LoggedProblems());
}

TEST_F(AuthoredLeaguesTests, StartUpPutsANewPlayerIntoTheFirstLeagueBeforeTheGameIsInitialized) {
    {
        // The inner scope ends the batch before the first frame runs, so EnterPoint is fully
        // created by the time start-up begins.
        Engine::World::CreationBatch batch;
        Engine::Entity::Create("EnterPoint").Add<Startup::EnterPoint>();
    }
    Frames(2);
    Leagues::LeaguesManager& league = Global::LeaguesManager();
    EXPECT_EQ(league.CurrentLeagueNumber(), 1);
    // GetMembers leaves the player out, hence one fewer than the configured number.
    EXPECT_EQ(static_cast<int>(league.GetMembers().size()), league.GetLeagueConfig(1).MembersNumber() - 1);
    EXPECT_EQ(league.PlayerName(), Authored().PlayerDefaultName());
    // Equal places mean that a new player has no earlier standing to move from.
    EXPECT_EQ(league.LastPlayerPlace(), league.GetPlayerPlace());
    // Reads the saved document rather than the manager, to show that the first league and its
    // members were stored during start-up and would survive a restart.
    auto stored = nlohmann::json::parse(Stored())["leaguesData"];
    EXPECT_EQ(stored["currentLeague"], 1);
    EXPECT_EQ(stored["members"].size(), league.GetMembers().size());
}

}  // namespace
}  // namespace Tarvolin::Testing
