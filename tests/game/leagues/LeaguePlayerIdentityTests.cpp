/*
 * Exercises how the league manager keeps the player's name and avatar. Each test loads a league
 * record through StartWith, calls the manager and then compares its getters, the change
 * announcements, the log or the JSON stored under leaguesData. The expected names and sprites come
 * from the fixture's own parameters, so a change to BaseParameters changes what these tests must
 * expect.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/assets/Assets.h"
#include "engine/render/Sprite.h"
#include "tests/game/leagues/LeaguesTest.h"

namespace Tarvolin::Testing {
namespace {

using LeaguePlayerIdentityTests = LeaguesTest;

TEST_F(LeaguePlayerIdentityTests, TheNameIsTheDefaultUntilOneIsSetEvenOneEqualToIt) {
    StartWith("{}");
    EXPECT_FALSE(League().IsPlayerNameDefined());
    EXPECT_EQ(League().PlayerName(), "Newcomer");

    std::vector<std::string> announced;
    Engine::Subscription subscription =
        League().PlayerNameChanged.Add([&](const std::string& name) { announced.push_back(name); });
    // Entering the very text of the default must still count as a choice, so the flag, the
    // announcement and the stored record are all expected.
    League().SetPlayerName("Newcomer");
    // Until the default changes, a kept "Newcomer" and a fallback to the default read the same;
    // only this reload tells them apart.
    ReloadParameters({{"playerDefaultName", "Changed"}});

    EXPECT_TRUE(League().IsPlayerNameDefined());
    EXPECT_EQ(League().PlayerName(), "Newcomer") << "the entered name, not the new default";
    EXPECT_EQ(announced, std::vector<std::string>{"Newcomer"});
    auto stored = nlohmann::json::parse(Stored())["leaguesData"];
    EXPECT_EQ(stored["isPlayerNameDefined"], true);
    EXPECT_EQ(stored["playerName"], "Newcomer");
}

TEST_F(LeaguePlayerIdentityTests, AStoredNameIsIgnoredUntilItIsMarkedAsEntered) {
    StartWith(R"({"isPlayerNameDefined":false,"playerName":"Leftover"})");
    EXPECT_EQ(League().PlayerName(), "Newcomer");
}

TEST_F(LeaguePlayerIdentityTests, AnAvatarIsStoredAndAnnouncedOnlyWhenItExists) {
    StartWith("{}");
    int announced = 0;
    Engine::Subscription subscription = League().PlayerAvatarChanged.Add([&] { ++announced; });

    League().SetAvatar(1);
    EXPECT_EQ(League().PlayerAvatarIndex(), 1);
    EXPECT_EQ(League().GetPlayerAvatar(), Engine::Assets::Load<Engine::Sprite>("Sprites/B.svg"));
    // The fixture lists three avatars, indices 0 to 2, so -1 and 3 are the nearest misses on
    // either side. Neither may replace index 1 or raise the count of announcements.
    for (int missing : {-1, 3}) League().SetAvatar(missing);

    EXPECT_EQ(League().PlayerAvatarIndex(), 1);
    EXPECT_EQ(announced, 1);
    EXPECT_TRUE(HasLog(Engine::ELogLevel::Error, {"avatar 3"}));
    EXPECT_EQ(nlohmann::json::parse(Stored())["leaguesData"]["playerAvatarIndex"], 1);
}

TEST_F(LeaguePlayerIdentityTests, TheChoiceOfAvatarsLeavesOutTheBots) {
    StartWith("{}");
    auto avatars = League().GetAllAvatars();
    ASSERT_EQ(avatars.size(), 2u);
    EXPECT_EQ(avatars[0], Engine::Assets::Load<Engine::Sprite>("Sprites/A.svg"));
    EXPECT_EQ(avatars[1], Engine::Assets::Load<Engine::Sprite>("Sprites/B.svg"));
}

TEST_F(LeaguePlayerIdentityTests, AStoredAvatarBeyondTheListShowsNoneAndSaysSo) {
    StartWith(R"({"playerAvatarIndex":9})");
    EXPECT_EQ(League().GetPlayerAvatar(), nullptr);
    EXPECT_TRUE(HasLog(Engine::ELogLevel::Error, {"avatar 9"}));
}

}  // namespace
}  // namespace Tarvolin::Testing
