#pragma once
// A loaded document over a small ladder of the test's own: leagues of 100, 150 and 200 promotion points (so the
// ranges 0-100, 100-250 and 150-350) with 4, 6 and 3 members counting the player, seven names, and two avatars
// before the tutorial bot's. A test may patch the parameters before the league first reads them.
#include <nlohmann/json.hpp>

#include <optional>
#include <string>
#include <string_view>

#include "engine/assets/Assets.h"
#include "game/core/Global.h"
#include "game/leagues/LeaguesManager.h"
#include "game/leagues/LeaguesParameters.h"
#include "tests/game/core/TestAssets.h"
#include "tests/game/progress/ProgressTest.h"

namespace Tarvolin::Testing {

class LeaguesTest : public ProgressTest {
public:
    /// The fixture's points for a match (its parameters below say the same).
    static constexpr int WinPoints = 10, LosePoints = 5;

protected:
    using LeaguesManager = Leagues::LeaguesManager;

    void SetUp() override {
        ProgressTest::SetUp();
        assets.emplace();
        constexpr std::string_view square =
            R"(<svg xmlns="http://www.w3.org/2000/svg" width="8" height="8"><rect width="8" height="8"/></svg>)";
        for (std::string_view file : {"Sprites/A.svg", "Sprites/B.svg", "Sprites/Bot.svg"}) assets->Write(file, square);
        WriteParameters(nlohmann::json::object());
    }

    static nlohmann::json BaseParameters() {
        return nlohmann::json::parse(R"({
            "playerDefaultName": "Newcomer", "winPoints": 10, "losePoints": 5,
            "leagues": [{"title": {"id": "first"}, "membersNumber": 4, "promotionPoints": 100},
                        {"title": {"id": "second"}, "membersNumber": 6, "promotionPoints": 150},
                        {"title": {"id": "third"}, "membersNumber": 3, "promotionPoints": 200}],
            "avatars": [{"icon": "Sprites/A.svg"}, {"icon": "Sprites/B.svg"},
                        {"tutorialBot": true, "icon": "Sprites/Bot.svg"}],
            "namesPool": ["Ann", "Bo", "Cy", "Dee", "Eli", "Fay", "Gus"],
            "botName": "Robo"})");
    }

    /// The base parameters with the keys of the object `patch` merged over them (a key given replaces the base's
    /// whole value).
    void WriteParameters(const nlohmann::json& patch) const {
        nlohmann::json parameters = BaseParameters();
        parameters.merge_patch(patch);
        assets->Write("Parameters/LeaguesParameters.json", parameters.dump());
    }

    /// Writes the parameters again after the league has read them: the next read loads the new file.
    void ReloadParameters(const nlohmann::json& patch) const {
        WriteParameters(patch);
        Leagues::LeaguesParameters::ResetInstance();
        Engine::Assets::ReleaseUnused();
    }

    static LeaguesManager& League() { return Global::LeaguesManager(); }
    static const Leagues::LeaguesParameters& Parameters() { return Global::LeaguesParameters(); }

    /// Loads a document whose league record is `leaguesData` (JSON object text) and runs the league start-up.
    static void StartWith(std::string_view leaguesData) {
        LoadFrom(std::string(R"({"leaguesData":)") + std::string(leaguesData) + "}");
        Global::InitializeLeagues();
    }
    /// A document standing in league `league` with `points` and the members given as JSON array text.
    static void StartAt(int league, int points, std::string_view members = "[]") {
        StartWith(R"({"currentLeague":)" + std::to_string(league) + R"(,"playerPoints":)" + std::to_string(points) +
                  R"(,"members":)" + std::string(members) + "}");
    }

private:
    std::optional<TestAssets> assets;
};

}  // namespace Tarvolin::Testing
