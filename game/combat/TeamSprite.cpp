/*
 * Loads one sprite per side and puts the one matching the team on the entity's SpriteVisual; an
 * entity without that component is left as it is.
 */
#include "game/combat/TeamSprite.h"

#include "engine/assets/Fields.h"
#include "engine/core/Entity.h"
#include "engine/render/SpriteVisual.h"

namespace Tarvolin::Gameplay::Buildings {

void TeamSprite::Reflect(Engine::Fields& fields) {
    fields.Field("playerSprite", playerSprite);
    fields.Field("enemySprite", enemySprite);
}

void TeamSprite::SetTeam(EUnitTeam team) {
    if (auto* sprite = Find<Engine::SpriteVisual>())
        sprite->SetSprite((team == EUnitTeam::Player ? playerSprite : enemySprite).Get());
}

}  // namespace Tarvolin::Gameplay::Buildings
