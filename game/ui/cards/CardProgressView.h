#pragma once
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "game/core/LocalizationID.h"

namespace Engine {
class Entity;
class Fields;
class Image;
class Text;
}  // namespace Engine

namespace Tarvolin::Meta::Cards {

class CardConfig;

/// The level and progress parts every view of an owned card shows (deck slot, collection card, upgrade screen), and
/// the one rule that fills them. Held by value in the view that authors it; its parts are that view's children.
class CardProgressView {
public:
    /// For a card at level L (0-based) below its highest level M: level text L + 1, the bar filled to
    /// Progress / (L + 1) with text "Progress/L+1", the arrow while the card can be upgraded now (copies and soft
    /// currency). At M or above: the bar full, no arrow, the text of `maxID`. The bar takes the upgradable colour
    /// while the card holds the copies its next level needs. Nothing for a card the player does not own or one
    /// missing from the banks.
    void Show(const CardConfig& config) const;

    /// "levelText", "progressFill", "progressText", "maxID", "upgradeArrow", "regularProgressBarColor",
    /// "upgradableProgressBarColor".
    void Reflect(Engine::Fields& fields);

    [[nodiscard]] Engine::Entity* UpgradeArrow() const { return upgradeArrow.Get(); }
    [[nodiscard]] Engine::Text* LevelText() const { return levelText.Get(); }

private:
    Engine::Ref<Engine::Text> levelText;
    Engine::Ref<Engine::Image> progressFill;
    Engine::Ref<Engine::Text> progressText;
    LocalizationID maxID;
    Engine::Ref<Engine::Entity> upgradeArrow;
    Engine::Color regularProgressBarColor = Engine::Color::White();
    Engine::Color upgradableProgressBarColor = Engine::Color::White();
};

}  // namespace Tarvolin::Meta::Cards
