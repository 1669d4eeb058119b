#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/AssetRef.h"
#include "game/core/StaticParameterAsset.h"
#include "game/leagues/LeaguesConfig.h"

namespace Engine {
class Fields;
class Sprite;
}  // namespace Engine

namespace Tarvolin::Leagues {

/// The league's tuning ("Parameters/LeaguesParameters"): the ladder, the points a match is worth, and what
/// generated members and opponents are made of. Read-only at run time.
class LeaguesParameters : public StaticParameterAsset<LeaguesParameters> {
public:
    static constexpr std::string_view AssetName = "LeaguesParameters";

    /// One avatar picture; the tutorial bot's are never offered to the player nor given to generated members.
    class AvatarParameters {
    public:
        [[nodiscard]] bool TutorialBot() const { return tutorialBot; }
        [[nodiscard]] const Engine::AssetRef<Engine::Sprite>& Icon() const { return icon; }
        /// "tutorialBot", "icon".
        void Reflect(Engine::Fields& fields);

    private:
        bool tutorialBot = false;
        Engine::AssetRef<Engine::Sprite> icon;
    };

    /// The name shown until the player enters one.
    [[nodiscard]] const std::string& PlayerDefaultName() const { return playerDefaultName; }
    /// League points a won match adds.
    [[nodiscard]] int WinPoints() const { return winPoints; }
    /// League points a lost match takes (a positive number).
    [[nodiscard]] int LosePoints() const { return losePoints; }
    /// In ladder order: league number n is element n - 1.
    [[nodiscard]] const std::vector<LeaguesConfig>& Leagues() const { return leagues; }
    /// Every avatar; stored avatar indexes point into this list.
    [[nodiscard]] const std::vector<AvatarParameters>& Avatars() const { return avatars; }
    [[nodiscard]] const std::vector<std::string>& NamesPool() const { return namesPool; }
    /// The scripted first match's opponent.
    [[nodiscard]] const std::string& BotName() const { return botName; }

    /// The indexes into Avatars of the avatars not marked TutorialBot, in list order.
    [[nodiscard]] std::vector<int> OfferedAvatarIndexes() const;

    /// "playerDefaultName", "winPoints", "losePoints", "leagues", "avatars", "namesPool", "botName".
    void Reflect(Engine::Fields& fields);

private:
    std::string playerDefaultName = "Player18653";
    int winPoints = 0;
    int losePoints = 0;
    std::vector<LeaguesConfig> leagues;
    std::vector<AvatarParameters> avatars;
    std::vector<std::string> namesPool;
    std::string botName;
};

}  // namespace Tarvolin::Leagues
