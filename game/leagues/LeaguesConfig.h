#pragma once
#include "engine/assets/AssetRef.h"
#include "game/core/LocalizationID.h"

namespace Engine {
class Fields;
class Sprite;
}  // namespace Engine

namespace Tarvolin::Leagues {

/// One league of the ladder, as authored in LeaguesParameters.
class LeaguesConfig {
public:
    /// The league's display name, a key of the localisation tables.
    [[nodiscard]] const LocalizationID& Title() const { return title; }
    [[nodiscard]] const Engine::AssetRef<Engine::Sprite>& Icon() const { return icon; }
    /// The league's size counting the player, so one less member is generated.
    [[nodiscard]] int MembersNumber() const { return membersNumber; }
    /// The width of the league's points range: its upper bound is the league below's PromotionPoints plus this.
    [[nodiscard]] int PromotionPoints() const { return promotionPoints; }

    /// "title", "icon", "membersNumber", "promotionPoints".
    void Reflect(Engine::Fields& fields);

private:
    LocalizationID title;
    Engine::AssetRef<Engine::Sprite> icon;
    int membersNumber = 1;
    int promotionPoints = 0;
};

}  // namespace Tarvolin::Leagues
