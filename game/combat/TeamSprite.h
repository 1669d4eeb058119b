#pragma once
#include "engine/assets/AssetRef.h"
#include "engine/core/Component.h"
#include "game/combat/EUnitTeam.h"

namespace Engine {
class Sprite;
}

namespace Tarvolin::Gameplay::Buildings {

/// A side's mark on a building (its flag, its emblem): the SpriteVisual on the same entity shows the player's
/// sprite or the opponent's, so the two sides differ in colour and in shape. Building::SetTeam applies it.
class TeamSprite final : public Engine::Component {
public:
    /// Shows `playerSprite` for Player, `enemySprite` for any other team.
    void SetTeam(EUnitTeam team);

    /// "playerSprite", "enemySprite".
    void Reflect(Engine::Fields& fields) override;
    [[nodiscard]] const char* TypeName() const override { return "TeamSprite"; }

private:
    Engine::AssetRef<Engine::Sprite> playerSprite;
    Engine::AssetRef<Engine::Sprite> enemySprite;
};

}  // namespace Tarvolin::Gameplay::Buildings
