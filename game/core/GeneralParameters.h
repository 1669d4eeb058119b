#pragma once
#include <string_view>
#include <vector>

#include "engine/assets/AssetRef.h"
#include "engine/assets/TemplateRef.h"
#include "engine/core/Math.h"
#include "engine/platform/HapticsBackend.h"
#include "game/core/Configs/SoundID.h"
#include "game/core/Configs/UnitID.h"
#include "game/core/StaticParameterAsset.h"
#include "game/core/Configs/ECurrencyType.h"
#include "game/core/Configs/ERewardType.h"

namespace Engine {
class Fields;
class Material;
class Sprite;
class Template;
struct PhysicsMaterial;
}  // namespace Engine

namespace Tarvolin {

/// The main tuning record: match rules, timings, shared display templates, currency icons and development switches.
/// Reached through Global::GeneralParameters(); every field has the default a new record starts with.
class GeneralParameters : public StaticParameterAsset<GeneralParameters> {
public:
    static constexpr std::string_view AssetName = "GeneralParameters";

    /// The icon of one currency.
    class CurrencyIcon {
    public:
        [[nodiscard]] Currencies::ECurrencyType CurrencyType() const { return currencyType; }
        [[nodiscard]] const Engine::AssetRef<Engine::Sprite>& Sprite() const { return sprite; }
        void Reflect(Engine::Fields& fields);

    private:
        Currencies::ECurrencyType currencyType = Currencies::ECurrencyType::Soft;
        Engine::AssetRef<Engine::Sprite> sprite;
    };

    /// The authored properties a render material starts with; visuals own their materials, so each one that
    /// wears it gets these values copied in.
    class RenderMaterial {
    public:
        /// The colour the hit blink blends towards.
        [[nodiscard]] Engine::Color HitEffectColor() const { return hitEffectColor; }
        /// Writes these properties into `material`, leaving its others alone.
        void ApplyTo(Engine::Material& material) const;
        void Reflect(Engine::Fields& fields);

    private:
        Engine::Color hitEffectColor = Engine::Color::White();
    };

    /// Lives of each side at the start of a match (1 to 4).
    [[nodiscard]] int LivesCount() const { return livesCount; }
    /// The most cards in one card offer (1 to 4).
    [[nodiscard]] int CardsToSelectCount() const { return cardsToSelectCount; }
    /// Card choices each side makes per round, the comeback choice not counted (1 to 4).
    [[nodiscard]] int SelectionsCount() const { return selectionsCount; }
    /// True: spawn cards are tapped and their units placed automatically; false: their units are dragged.
    [[nodiscard]] bool OldUnitsSelection() const { return oldUnitsSelection; }
    /// The first round (counted from 1) that may offer doubler cards.
    [[nodiscard]] int MinRoundForDoublers() const { return minRoundForDoublers; }
    /// The most doubler cards one side may take in a match.
    [[nodiscard]] int MaxDoublersCount() const { return maxDoublersCount; }
    /// Length of the hit blink, in seconds.
    [[nodiscard]] float BlinkOnHintDuration() const { return blinkOnHintDuration; }
    /// Strength of the hit blink, 0 to 1.
    [[nodiscard]] float BlinkOnHintStrength() const { return blinkOnHintStrength; }
    /// Length of a building's construction animation, in seconds.
    [[nodiscard]] float BuildingConstructionTime() const { return buildingConstructionTime; }
    /// Height of a dragged unit above the finger, in world units.
    [[nodiscard]] float DraggedUnitYOffset() const { return draggedUnitYOffset; }
    /// Factor applied to finger movement while dragging units.
    [[nodiscard]] float DraggedSensitivity() const { return draggedSensitivity; }
    /// How far (world units) a dragged unit may be from its last valid position and still be placed there.
    [[nodiscard]] float MaxOffsetFromLastAvailableDistance() const { return maxOffsetFromLastAvailableDistance; }
    /// Time limit of a card choice and of the building choice, in seconds.
    [[nodiscard]] float CardSelectionTime() const { return cardSelectionTime; }
    /// Fight time after which the game speeds up, in seconds.
    [[nodiscard]] int RoundDurationToScaleTime() const { return roundDurationToScaleTime; }
    /// The time scale of a sped-up fight.
    [[nodiscard]] float RoundIncreasedTimeScale() const { return roundIncreasedTimeScale; }
    /// Game seconds after which a fight that has not ended by itself is decided by the health left on each side
    /// (1 to 3600).
    [[nodiscard]] float MaxFightDuration() const { return maxFightDuration; }

    /// The floating health bar of damageables (its root carries a HealthBar).
    [[nodiscard]] const Engine::TemplateRef& HealthBarTemplate() const { return healthBarTemplate; }
    /// Played on a unit that is upgraded.
    [[nodiscard]] const Engine::TemplateRef& UpgradeVFXTemplate() const { return upgradeVFXTemplate; }
    /// Shown on a unit while a mage slows it.
    [[nodiscard]] const Engine::TemplateRef& WizardSlowVFXTemplate() const { return wizardSlowVFXTemplate; }
    /// Played on a unit a card or a doubler has just placed.
    [[nodiscard]] const Engine::TemplateRef& SpawnVFXTemplate() const { return spawnVFXTemplate; }
    /// Played in the middle of the view when the player wins a round.
    [[nodiscard]] const Engine::TemplateRef& RoundWinVFXTemplate() const { return roundWinVFXTemplate; }
    [[nodiscard]] const Engine::TemplateRef& CurrencyRewardTemplate() const { return currencyRewardTemplate; }
    [[nodiscard]] const Engine::TemplateRef& ChestRewardTemplate() const { return chestRewardTemplate; }
    [[nodiscard]] const Engine::TemplateRef& CardRewardTemplate() const { return cardRewardTemplate; }
    [[nodiscard]] const Engine::TemplateRef& PlayerXPRewardTemplate() const { return playerXPRewardTemplate; }

    [[nodiscard]] const std::vector<CurrencyIcon>& CurrencyIcons() const { return currencyIcons; }
    /// The high-friction surface building pieces wear from their set-up until the fight starts, so a freshly
    /// raised building does not slide apart; unset: they keep their own.
    [[nodiscard]] const Engine::AssetRef<Engine::PhysicsMaterial>& HardFrictionMaterial() const {
        return hardFrictionMaterial;
    }
    /// No friction: a jumping melee unit wears it so it slides over what it jumps against.
    [[nodiscard]] const Engine::AssetRef<Engine::PhysicsMaterial>& ZeroFrictionMaterial() const {
        return zeroFrictionMaterial;
    }
    /// What the sprites of damageables wear so they can blink when hit.
    [[nodiscard]] const RenderMaterial& BlinkMaterial() const { return blinkMaterial; }
    /// The vibration of button clicks.
    [[nodiscard]] Engine::EHapticPreset ClickHaptic() const { return clickHaptic; }
    /// Music of the lobby and of a match (looping items).
    [[nodiscard]] const SoundID& MainMusic() const { return mainMusic; }
    [[nodiscard]] const SoundID& GameplayMusic() const { return gameplayMusic; }
    [[nodiscard]] const SoundID& ButtonClickSound() const { return buttonClickSound; }
    /// A unit enters the field.
    [[nodiscard]] const SoundID& SpawnUnitSound() const { return spawnUnitSound; }
    /// A doubler or unit-upgrade card is taken.
    [[nodiscard]] const SoundID& LevelUpSound() const { return levelUpSound; }
    /// A building-upgrade card is taken.
    [[nodiscard]] const SoundID& UpgradeTowerSound() const { return upgradeTowerSound; }
    /// A building piece appears.
    [[nodiscard]] const SoundID& BuildBaseSound() const { return buildBaseSound; }
    [[nodiscard]] const SoundID& PurchaseSound() const { return purchaseSound; }
    /// A building piece breaks.
    [[nodiscard]] const SoundID& BuildingPieceDestroySound() const { return buildingPieceDestroySound; }
    /// Development switches.
    [[nodiscard]] bool DisableTutorials() const { return disableTutorials; }
    [[nodiscard]] bool UnlockAllCards() const { return unlockAllCards; }
    [[nodiscard]] bool UnlockAllTabs() const { return unlockAllTabs; }
    [[nodiscard]] bool UnlockAllArenas() const { return unlockAllArenas; }
    /// Unit kinds placed by the debug spawn keys for the player and for the opponent.
    [[nodiscard]] const Gameplay::Units::UnitID& DebugSpawnPlayerUnit() const { return debugSpawnPlayerUnit; }
    [[nodiscard]] const Gameplay::Units::UnitID& DebugSpawnEnemyUnit() const { return debugSpawnEnemyUnit; }

    /// The physics layers of the two sides, "Player" and "Enemy"; a name the physics module does not know is
    /// logged and gives layer 0 ("Default").
    [[nodiscard]] int PlayerLayer() const;
    [[nodiscard]] int EnemyLayer() const;

    /// The display template of a reward of this type. A value outside the enumeration throws std::out_of_range
    /// naming "rewardType".
    [[nodiscard]] const Engine::TemplateRef& GetRewardContainerTemplate(Rewards::ERewardType rewardType) const;
    /// The sprite of the first icon entry for `currencyType`; a currency without one is an authoring error,
    /// logged, and gives an unset reference.
    [[nodiscard]] const Engine::AssetRef<Engine::Sprite>& GetCurrencyIcon(Currencies::ECurrencyType currencyType) const;

    void Reflect(Engine::Fields& fields);

private:
    int livesCount = 4;
    int cardsToSelectCount = 3;
    int selectionsCount = 3;
    bool oldUnitsSelection = false;
    int minRoundForDoublers = 3;
    int maxDoublersCount = 3;
    float blinkOnHintDuration = 0.1f;
    float blinkOnHintStrength = 0.5f;
    float buildingConstructionTime = 2.5f;
    float draggedUnitYOffset = 0.5f;
    float draggedSensitivity = 1;
    float maxOffsetFromLastAvailableDistance = 1;
    float cardSelectionTime = 10;
    int roundDurationToScaleTime = 10;
    float roundIncreasedTimeScale = 3;
    float maxFightDuration = 180;

    Engine::TemplateRef healthBarTemplate;
    Engine::TemplateRef currencyRewardTemplate;
    Engine::TemplateRef chestRewardTemplate;
    Engine::TemplateRef cardRewardTemplate;
    Engine::TemplateRef playerXPRewardTemplate;
    Engine::TemplateRef upgradeVFXTemplate;
    Engine::TemplateRef wizardSlowVFXTemplate;
    Engine::TemplateRef spawnVFXTemplate;
    Engine::TemplateRef roundWinVFXTemplate;

    std::vector<CurrencyIcon> currencyIcons;
    Engine::AssetRef<Engine::PhysicsMaterial> hardFrictionMaterial;
    Engine::AssetRef<Engine::PhysicsMaterial> zeroFrictionMaterial;
    RenderMaterial blinkMaterial;
    Engine::EHapticPreset clickHaptic = Engine::EHapticPreset::Selection;
    SoundID mainMusic;
    SoundID gameplayMusic;
    SoundID buttonClickSound;
    SoundID spawnUnitSound;
    SoundID levelUpSound;
    SoundID upgradeTowerSound;
    SoundID buildBaseSound;
    SoundID purchaseSound;
    SoundID buildingPieceDestroySound;
    bool disableTutorials = false;
    bool unlockAllCards = false;
    bool unlockAllTabs = false;
    bool unlockAllArenas = false;
    Gameplay::Units::UnitID debugSpawnPlayerUnit;
    Gameplay::Units::UnitID debugSpawnEnemyUnit;
};

}  // namespace Tarvolin
