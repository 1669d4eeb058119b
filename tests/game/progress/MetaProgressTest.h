#pragma once
// A loaded new document over a small authored world of the test's own: three spawn cards whose units have levels
// 0 .. 2, a doubler, four chests and two arenas. A test may write any file again before the first use of it.
#include <optional>
#include <string_view>

#include "engine/platform/Clock.h"
#include "game/progress/PlayerProgress.h"
#include "tests/game/core/TestAssets.h"
#include "tests/game/progress/ProgressTest.h"

namespace Tarvolin::Testing {

class MetaProgressTest : public ProgressTest {
protected:
    static constexpr int Footman = 1, Archer = 2, Tank = 3, Doubler = 101;
    static constexpr int Slow = 1, Quick = 2, Rare = 3, Brief = 4;  // chests: an hour, ten minutes, an hour, 3 s
    static constexpr int SlowSeconds = 3600;

    void SetUp() override {
        ProgressTest::SetUp();
        assets.emplace();
        Write("DataBanks/UnitsBank.json", R"({"items": [
            {"id": 1, "levelValues": [{}, {}, {}]}, {"id": 2, "levelValues": [{}, {}, {}]},
            {"id": 3, "levelValues": [{}, {}, {}]}]})");
        Write("DataBanks/CardsBank.json", R"({"items": [
            {"id": 1, "cardType": "UnitSpawn", "unitID": {"id": 1}},
            {"id": 2, "cardType": "UnitSpawn", "unitID": {"id": 2}},
            {"id": 3, "cardType": "UnitSpawn", "unitID": {"id": 3}},
            {"id": 101, "cardType": "UnitDoubler", "unitID": {"id": 1}}]})");
        Write("Parameters/CardsParameters.json", R"({"defaultDeck": [{"id": 1}, {"id": 2}],
            "cardUnlockOrder": [{"id": 3}], "stackValues": [5, 15, 40], "cardLevelsUnlockPrices": [0, 10, 20]})");
        Write("DataBanks/ChestsBank.json", R"({"items": [
            {"id": 1, "secondsToOpen": 3600, "probabilityWeight": 1, "predefinedRewards": true,
             "rewards": [{"type": 0, "currency": 0, "amount": 50}]},
            {"id": 2, "secondsToOpen": 600, "probabilityWeight": 1},
            {"id": 3, "secondsToOpen": 3600, "probabilityWeight": 2},
            {"id": 4, "secondsToOpen": 3, "probabilityWeight": 0}]})");
        Write("Parameters/ChestsParameters.json", R"({"predefinedChests": []})");
        Write("DataBanks/LevelsBank.json", R"({"items": [
            {"id": 1, "winPoints": 30, "defeatPoints": 20, "pointsToComplete": 100,
             "arenaCompletionRewards": [{"type": 0, "currency": 1, "amount": 10}]},
            {"id": 2, "winPoints": 30, "defeatPoints": 20, "pointsToComplete": 100}]})");
        Write("Parameters/LevelsParameters.json", R"({"levels": [{"id": 1}, {"id": 2}]})");
        Engine::Clock::Set(Start());
        PlayerProgress::Load();
    }

    void Write(std::string_view file, std::string_view text) const { assets->Write(file, text); }
    static PlayerProgress& Progress() { return PlayerProgress::Instance(); }

    /// A fixed local time, 10:00:00 on 15-06-2025.
    static Engine::Clock::TimePoint Start() {
        return *Engine::Clock::Parse("15-06-2025 10:00:00", "dd-MM-yyyy HH:mm:ss");
    }

private:
    std::optional<TestAssets> assets;
};

}  // namespace Tarvolin::Testing
