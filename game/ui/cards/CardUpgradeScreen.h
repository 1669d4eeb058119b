#pragma once
#include <string_view>

#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "game/ui/UIScreenBase.h"
#include "game/ui/cards/CardProgressView.h"

namespace Engine {
class Button;
class Fields;
class Image;
class Text;
}  // namespace Engine
namespace Tarvolin::Utilities {
class ParentChanger;
}

namespace Tarvolin::Meta::Cards {

class CardConfig;
class CardUpgradeButton;
class CardUpgradeStats;

/// One card up close: picture, name, description, rarity, level and progress, its unit's health and damage now and
/// after the next level, and the upgrade button with the next level's price. While it is open the lobby's soft
/// currency counter stands over it, so the player sees the balance the price is paid from. Needs the loaded
/// PlayerProgress.
class CardUpgradeScreen final : public Tarvolin::UI::UIScreenBase {
public:
    static constexpr std::string_view ClassName = "CardUpgradeScreen";

    /// Shows the screen for `config`, unless an upgrade screen is open already (then nothing, null).
    static CardUpgradeScreen* Open(const CardConfig& config);

    /// The card shown; null before SetCard.
    [[nodiscard]] const CardConfig* Config() const { return config; }
    [[nodiscard]] CardUpgradeButton* UpgradeButton() const { return upgradePurchaseButton.Get(); }

    /// Shows `card`. A rarity other than Common, Rare or Epic throws std::out_of_range.
    void SetCard(const CardConfig& card);
    /// Level, progress, stats and the upgrade button's price and condition, for the card as it is now.
    void UpdateState();
    /// The upgrade button's purchase: the card goes up a level, paid from the soft balance, when it can.
    void Upgrade();
    /// Starts placing this card on the cards tab and closes the screen.
    void Equip();

    void OnCreated() override;
    void OnFirstFrame() override;
    /// "iconImage", "nameText", "descriptionText", "upgradePurchaseButton", "rarityText", "rarityImage",
    /// "healthStats", "damageStats", "equipButton", "closeButton" and the progress parts (CardProgressView).
    void Reflect(Engine::Fields& fields) override;
    [[nodiscard]] const char* TypeName() const override { return ClassName.data(); }

private:
    void LiftCurrencyCounter();
    void RestoreCurrencyCounter();

    Engine::Ref<Engine::Image> iconImage;
    Engine::Ref<Engine::Text> nameText;
    Engine::Ref<Engine::Text> descriptionText;
    CardProgressView progress;
    Engine::Ref<CardUpgradeButton> upgradePurchaseButton;
    Engine::Ref<Engine::Text> rarityText;
    Engine::Ref<Engine::Image> rarityImage;
    Engine::Ref<CardUpgradeStats> healthStats;
    Engine::Ref<CardUpgradeStats> damageStats;
    Engine::Ref<Engine::Button> equipButton;
    Engine::Ref<Engine::Button> closeButton;

    const CardConfig* config = nullptr;
    Engine::Ref<Utilities::ParentChanger> currencyParentChanger;
    Engine::Subscription cardChangedSubscription;
    Engine::Subscription purchaseSubscription;
    Engine::Subscription equipSubscription;
    Engine::Subscription closeSubscription;
    Engine::Subscription hideSubscription;
};

}  // namespace Tarvolin::Meta::Cards
