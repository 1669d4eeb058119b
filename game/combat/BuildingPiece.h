#pragma once
#include <optional>
#include <vector>

#include "engine/assets/AssetRef.h"
#include "engine/core/Object.h"
#include "engine/core/Subscription.h"
#include "engine/physics/PhysicsMaterial.h"
#include "engine/routines/Routine.h"
#include "engine/routines/RoutineHandle.h"
#include "game/combat/DamageableBase.h"

namespace Engine {
class Sprite;
class SpriteVisual;
}  // namespace Engine

namespace Tarvolin::Gameplay::Buildings {

class PhysicalPiece;

/// One breakable piece of a building. Its health and look come from its side's building level
/// (Level::GetBuildingLevel), never from the authored maxHealth; its sprite shows how much health it has lost.
/// Breaking bursts its debris fragments (the PhysicalPiece entities under it, authored inactive) and loosens the
/// pieces it holds up (`connectedPieces`), which fall as debris and are no longer damageable. Its entity needs a
/// SpriteVisual and a collider. Until the fight starts it wears the hard-friction material, so a raised building
/// settles without sliding.
class BuildingPiece final : public DamageableBase {
public:
    /// The piece at one building level.
    struct UpgradesParameters {
        /// Full health at this level (the opponent's is scaled by the match's health multiplier).
        float health = 100;
        /// From intact to most damaged.
        std::vector<Engine::AssetRef<Engine::Sprite>> damagedSprites;

        void Reflect(Engine::Fields& fields);
    };

    /// Seconds each state of the upgrade blink is shown.
    static constexpr float UpgradeBlinkStep = 0.15f;

    /// The damage picture for a health fraction (0..1, as HealthFraction gives it) among `spriteCount` pictures:
    /// each lost 1/spriteCount of health moves one picture on, and no health left shows the last. 0 when there
    /// are no pictures.
    [[nodiscard]] static int DamagedSpriteIndex(float healthFraction, int spriteCount);

    /// Takes the parameters of the side's building level (the last authored level for a higher one) at full
    /// health; `withAnim` blinks between the old look and the new level's intact sprite, else the look follows
    /// the health at once.
    void ApplyParameters(bool withAnim);
    /// ApplyParameters(true) when `team` names this piece's side (Player, or any other value for the opponent).
    void CheckForBuildingUpgrade(EUnitTeam team);
    /// Shows the damaged sprite for the current health; without damaged sprites, warns and changes nothing.
    void ChangeVisualOnDamage();
    /// Gives the collider back the friction material it was authored with.
    void ChangePhysicsMaterialToDefault();
    /// With `ignoreByUnits`, the piece's own side passes through it (DamageableBase::IgnoreLayers).
    void IgnoreUnitsIfNeeded();
    /// Activates every debris fragment with this level's sprite and pushes it off.
    void Explode();
    /// Turns this piece into falling debris and loosens the pieces it holds, recursively; each piece of a chain
    /// or cycle is loosened once. The piece stops being a BuildingPiece at the end of the frame.
    void MakePhysical();
    /// Makes the piece and the marks on it transparent (before the construction shows it).
    void Hide();
    /// Scale-appears over 1.25 × `time` seconds with an overshoot, at full opacity.
    void Show(float time);

    [[nodiscard]] bool HideHealthParameter() const override { return true; }
    [[nodiscard]] bool IgnoreByUnits() const { return ignoreByUnits; }
    [[nodiscard]] int BuildingLevel() const { return buildingLevel; }
    /// Puts the piece on its side's physics layer; at the fight's start it may then let that side through.
    void SetTeam(EUnitTeam newTeam) override;

    /// DamageableBase's fields, then "connectedPieces", "upgradesParameters", "ignoreByUnits".
    void Reflect(Engine::Fields& fields) override;
    [[nodiscard]] const char* TypeName() const override { return "BuildingPiece"; }
    void OnCreated() override;
    void OnFirstFrame() override;
    void OnDestroyed() override;

protected:
    void OnDie() override;

private:
    [[nodiscard]] const UpgradesParameters& Parameters() const;
    [[nodiscard]] Engine::Routine UpgradeAnimation();
    void ShowSprite(const Engine::AssetRef<Engine::Sprite>& sprite);
    /// Of the piece's sprite and the marks drawn on it.
    void SetOpacity(float alpha);

    std::vector<Engine::Ref<BuildingPiece>> connectedPieces;
    std::vector<UpgradesParameters> upgradesParameters;
    bool ignoreByUnits = false;

    Engine::Ref<Engine::SpriteVisual> spriteRenderer;
    int parametersIndex = 0;  // into upgradesParameters
    std::optional<Engine::PhysicsMaterial> defaultPhysicsMaterial;
    int buildingLevel = 0;
    bool broken = false;  // its death has begun: it bursts into its fragments and never falls whole
    std::vector<Engine::Ref<PhysicalPiece>> pieces;
    Engine::RoutineHandle upgradeAnimation;
    Engine::Subscription buildingUpgradeListener;
    Engine::Subscription damageTakenListener;
    Engine::Subscription defaultMaterialListener;
    Engine::Subscription ignoreUnitsListener;
};

}  // namespace Tarvolin::Gameplay::Buildings
