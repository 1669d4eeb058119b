#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <fmt/format.h>

#include "engine/core/Entity.h"
#include "engine/platform/PreferenceStore.h"
#include "game/GameComponentTypes.h"
#include "game/match/LevelController.h"
#include "game/match/RoundController.h"
#include "game/progress/PlayerProgress.h"
#include "game/ui/UIController.h"
#include "game/ui/battle/LevelCompletedScreen.h"
#include "tests/game/core/TestAssets.h"
#include "tests/support/CaseName.h"

using Tarvolin::Currencies::ECurrencyType;
using Tarvolin::Flow::LevelController;
using Tarvolin::Meta::Cards::CardID;
using Tarvolin::Progress::PlayerProgress;
using Tarvolin::Rewards::ERewardType;
using Tarvolin::Rewards::Reward;
using Tarvolin::UI::LevelCompletedScreen;

namespace {

/// Two arenas of 30 points a win, 20 a defeat and 100 to complete; a win draws 10 coins and a defeat 5, or with
/// `cardLoseReward` 3 card copies (one card: stackValues [5]). The result window is a bare one of the test's own.
class MatchResultTest : public Tarvolin::Testing::AuthoredAssetsTest {
protected:
    void SetUp() override {
        AuthoredAssetsTest::SetUp();
        Tarvolin::GameComponentTypes::Register();
        Write("DataBanks/UnitsBank.json", R"({"items": [{"id": 1, "levelValues": [{}]}]})");
        Write("DataBanks/CardsBank.json", R"({"items": [{"id": 11, "cardType": "UnitSpawn", "unitID": {"id": 1}}]})");
        Write("Parameters/CardsParameters.json", R"({"stackValues": [5]})");
        Write("Parameters/LevelsParameters.json", R"({"levels": [{"id": 1}, {"id": 2}]})");
        Write("Templates/Battlefield.json", R"({"name": "Battlefield"})");
        WriteArenas(R"({"rewardType": 0, "currencyType": 0, "rewardRange": {"Min": 5, "Max": 5}})");
        Write("Screens/LevelCompletedScreen.json",
              R"({"name": "LevelCompletedScreen", "components": [{"type": "LevelCompletedScreen"}]})");
    }
    void TearDown() override {
        PlayerProgress::ClearInstance();
        AuthoredAssetsTest::TearDown();
    }

    void WriteArenas(const std::string& loseReward) const {
        std::string arenas;
        for (int id = 1; id <= 2; ++id)
            arenas += fmt::format(R"({}{{"id": {}, "levelTemplate": "Templates/Battlefield", "winPoints": 30,
                "defeatPoints": 20, "pointsToComplete": 100, "loseReward": {},
                "winRewards": [{{"rewardType": 0, "currencyType": 0, "rewardRange": {{"Min": 10, "Max": 10}}}}]}})",
                                  id > 1 ? ", " : "", id, loseReward);
        Write("DataBanks/LevelsBank.json", "{\"items\": [" + arenas + "]}");
    }

    static void LoadProgress(int levelNumber) {
        std::string text = fmt::format(R"({{"levelNumber": {}}})", levelNumber);
        ASSERT_TRUE(Engine::PreferenceStore::Current().SetString(PlayerProgress::PrefsKey, text));
        PlayerProgress::Load();
    }

    /// A level loaded the way a match search loads it, in a scene with the window framework.
    static LevelController& LoadedLevel() {
        if (!Tarvolin::UI::UIController::Instance()) Engine::Entity::Create("UI").Add<Tarvolin::UI::UIController>();
        auto& level = Engine::Entity::Create("LevelController").Add<LevelController>();
        EXPECT_TRUE(level.LoadLevel());
        return level;
    }

    static const LevelCompletedScreen::Parameters* ShownResult() {
        auto* screen = Tarvolin::UI::UIController::Instance()->GetScreen<LevelCompletedScreen>();
        return screen ? screen->GetParameters<LevelCompletedScreen::Parameters>() : nullptr;
    }
    static int Soft() { return PlayerProgress::Instance().CurrenciesData().GetAmount(ECurrencyType::Soft); }
};

struct ResultCase {
    const char* name;
    bool victory;
    bool cardLoseReward;
    int points;
    std::vector<Reward> rewards;
    int arenaPoints;  // from 0
};

class MatchResult : public MatchResultTest, public testing::WithParamInterface<ResultCase> {};

}  // namespace

TEST_P(MatchResult, IsCountedAndShownWithItsPointsAndRewardsStillToBeGranted) {
    const ResultCase& c = GetParam();
    if (c.cardLoseReward) WriteArenas(R"({"rewardType": 1, "rewardRange": {"Min": 3, "Max": 3}})");
    LoadProgress(1);
    LevelController::PlayerLives = c.victory ? 1 : 0;
    LevelController::EnemyLives = c.victory ? 0 : 1;
    LoadedLevel().FinishLevel(c.victory);

    const LevelCompletedScreen::Parameters* shown = ShownResult();
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->Success, c.victory);
    EXPECT_EQ(shown->Points, c.points);
    EXPECT_EQ(shown->Rewards, c.rewards);
    PlayerProgress& progress = PlayerProgress::Instance();
    EXPECT_EQ(progress.ArenasData().GetArenaPoints(1), c.arenaPoints);
    EXPECT_EQ(progress.WinsCount(), c.victory ? 1 : 0);
    EXPECT_EQ(progress.DefeatsCount(), c.victory ? 0 : 1);
    EXPECT_EQ(Soft(), 0) << "granted when the player goes on, not before";
    EXPECT_FALSE(LevelController::IsLevelInProgress());
}

INSTANTIATE_TEST_SUITE_P(
    Outcomes, MatchResult,
    testing::Values(ResultCase{"victory", true, false, 30, {{ERewardType::Currency, ECurrencyType::Soft, 10}}, 30},
                    ResultCase{"defeat", false, false, 20, {{ERewardType::Currency, ECurrencyType::Soft, 5}}, 0},
                    ResultCase{"defeat with a card rule", false, true, 20, {{ERewardType::Card, CardID(11), 3}}, 0}),
    Tarvolin::Testing::ByName{});

TEST_F(MatchResultTest, ArenaPointsMoveWithEachResultWithinTheTarget) {
    LoadProgress(0);
    std::vector<int> points;
    for (bool victory : {true, true, false, true, true, true}) {
        LevelController::PlayerLives = LevelController::EnemyLives = 1;
        LoadedLevel().FinishLevel(victory);
        points.push_back(PlayerProgress::Instance().ArenasData().GetArenaPoints(0));
    }
    EXPECT_EQ(points, (std::vector<int>{30, 60, 40, 70, 100, 100}));
}

TEST_F(MatchResultTest, WithoutTheResultWindowTheRewardsAreGrantedAtOnce) {
    Write("Screens/LevelCompletedScreen.json", "not a template");
    LoadProgress(0);
    LoadedLevel().FinishLevel(true);
    EXPECT_EQ(Soft(), 10);
    EXPECT_TRUE(HasLog(Engine::ELogLevel::Error, {"result window cannot be shown"}));
}

// Each match in an arena is paid for: starting one uses up the paid access to that arena, not the one before it.
TEST_F(MatchResultTest, StartingAMatchUsesUpThePaidAccessToTheArenaPlayed) {
    LoadProgress(1);
    auto& arenas = PlayerProgress::Instance().ArenasData();
    arenas.UnlockNextArena(1);
    arenas.PurchaseAccessToArena(1);
    ASSERT_TRUE(arenas.IsArenaAccessPurchased(0));
    Engine::Entity::Create("RoundController").Add<Tarvolin::Flow::RoundController>();
    LoadedLevel().StartLevel();
    EXPECT_FALSE(arenas.IsArenaAccessPurchased(1));
    EXPECT_TRUE(arenas.IsArenaAccessPurchased(0));
}
