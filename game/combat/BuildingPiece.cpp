/*
 * Runs a building piece from its first frame to its fall as debris. ApplyParameters picks the
 * record for the side's building level, refills the health and refreshes the sprite, at the start
 * and again on each upgrade of that side. Damage only changes the picture, through the
 * OnDamageTaken listener. Death takes one of two paths: OnDie bursts the piece into its fragments,
 * while MakePhysical lets a piece that lost its support fall whole. Both spread along
 * connectedPieces, and the `broken` flag and the added PhysicalPiece keep that walk from looping.
 */
#include "game/combat/BuildingPiece.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "engine/assets/Fields.h"
#include "engine/core/Entity.h"
#include "engine/core/Log.h"
#include "engine/physics/Collider.h"
#include "engine/render/SpriteVisual.h"
#include "engine/routines/Routines.h"
#include "engine/tween/Tween.h"
#include "game/combat/PhysicalPiece.h"
#include "game/core/EventBus.h"
#include "game/core/GeneralParameters.h"
#include "game/core/Global.h"
#include "game/match/Level.h"

namespace Tarvolin::Gameplay::Buildings {

namespace {
/// Stands in for the parameters of a piece authored without any, so it still has health (the record's default).
const BuildingPiece::UpgradesParameters NoParameters;

bool IsPlayerSide(EUnitTeam team) { return team == EUnitTeam::Player; }
}  // namespace

void BuildingPiece::UpgradesParameters::Reflect(Engine::Fields& fields) {
    fields.Field("health", health, {0, 1e6f});
    fields.Field("damagedSprites", damagedSprites);
}

void BuildingPiece::Reflect(Engine::Fields& fields) {
    DamageableBase::Reflect(fields);
    fields.Field("connectedPieces", connectedPieces);
    fields.Field("upgradesParameters", upgradesParameters);
    fields.Field("ignoreByUnits", ignoreByUnits);
}

int BuildingPiece::DamagedSpriteIndex(float healthFraction, int spriteCount) {
    if (spriteCount <= 0) return 0;
    // With 4 sprites, a fraction of 0.7 gives floor(0.3 * 4) = 1. No health gives 4, one past the
    // end, which the clamp below brings back to 3.
    int index = static_cast<int>(std::floor((1 - healthFraction) * static_cast<float>(spriteCount)));
    return std::clamp(index, 0, spriteCount - 1);
}

void BuildingPiece::OnCreated() {
    DamageableBase::OnCreated();
    // The fragments are authored inactive, so the search has to include inactive entities.
    for (PhysicalPiece* fragment : GetEntity().FindAllBelow<PhysicalPiece>(true)) pieces.emplace_back(fragment);
    spriteRenderer = Find<Engine::SpriteVisual>();
    if (!spriteRenderer)
        Engine::Log::Error("BuildingPiece", fmt::format("the building piece '{}' needs a SpriteVisual on its entity to "
                                                        "show its damage",
                                                        GetEntity().Name()));
}

void BuildingPiece::OnFirstFrame() {
    DamageableBase::OnFirstFrame();
    if (Engine::Collider* collider = Col2D()) {
        // The authored material has to be saved before the next step replaces it, or there would
        // be nothing to return to when the game starts.
        defaultPhysicsMaterial = collider->Material();
        if (auto hardFriction = Global::GeneralParameters().HardFrictionMaterial().Get())
            collider->SetMaterial(*hardFriction);
    }
    // Reads Team() to find the building level, so the side should be set before the first frame.
    ApplyParameters(false);
    if (Level* level = Level::Instance())
        buildingUpgradeListener = level->OnBuildingUpgrade.Add([this](EUnitTeam team) { CheckForBuildingUpgrade(team); });
    damageTakenListener = OnDamageTaken.Add([this] { ChangeVisualOnDamage(); });
    defaultMaterialListener = EventBus::GameStarted.Add([this] { ChangePhysicsMaterialToDefault(); });
}

void BuildingPiece::OnDestroyed() {
    DamageableBase::OnDestroyed();
    // These callbacks capture `this`. After MakePhysical the entity lives on without this
    // component, so they must not outlast it.
    buildingUpgradeListener.Reset();
    damageTakenListener.Reset();
    defaultMaterialListener.Reset();
    ignoreUnitsListener.Reset();
}

void BuildingPiece::SetTeam(EUnitTeam newTeam) {
    DamageableBase::SetTeam(newTeam);
    const GeneralParameters& parameters = Global::GeneralParameters();
    GetEntity().SetLayer(IsPlayerSide(newTeam) ? parameters.PlayerLayer() : parameters.EnemyLayer());
    ignoreUnitsListener = EventBus::GameStarted.Add([this] { IgnoreUnitsIfNeeded(); });
}

const BuildingPiece::UpgradesParameters& BuildingPiece::Parameters() const {
    // The index needs no check here: it starts at 0 and ApplyParameters clamps it to the list.
    return upgradesParameters.empty() ? NoParameters : upgradesParameters[size_t(parametersIndex)];
}

void BuildingPiece::ApplyParameters(bool withAnim) {
    buildingLevel = Level::GetBuildingLevel(Team());
    if (upgradesParameters.empty())
        Engine::Log::Error("BuildingPiece", fmt::format("the building piece '{}' has no upgradesParameters: it takes "
                                                        "{} health at every level",
                                                        GetEntity().Name(), NoParameters.health));
    // Level 5 with 3 records uses index 2. The inner max keeps the upper bound at 0 for an empty
    // list, since std::clamp needs its bounds in order. buildingLevel itself stays unclamped, and
    // Explode passes it on as it is.
    parametersIndex = std::clamp(buildingLevel, 0, std::max(0, static_cast<int>(upgradesParameters.size()) - 1));
    SetHealth(Parameters().health);
    if (!withAnim) {
        ChangeVisualOnDamage();
        return;
    }
    // A blink still running from an earlier upgrade is stopped first, so two routines never
    // compete for the sprite.
    Engine::StopRoutine(upgradeAnimation);
    upgradeAnimation = Engine::StartRoutine(*this, UpgradeAnimation());
}

void BuildingPiece::CheckForBuildingUpgrade(EUnitTeam team) {
    // Both teams go through IsPlayerSide, so two different values other than Player still count as
    // the same side.
    if (IsPlayerSide(team) == IsPlayerSide(Team())) ApplyParameters(true);
}

Engine::Routine BuildingPiece::UpgradeAnimation() {
    const auto& sprites = Parameters().damagedSprites;
    if (sprites.empty() || !spriteRenderer) {
        ChangeVisualOnDamage();  // says what is missing
        co_return;
    }
    // Two blinks between the old look and the new level's intact sprite, ending on the new one.
    Engine::AssetRef<Engine::Sprite> intact = sprites.front();
    // Held as a shared pointer so the old picture stays alive during the blink. The steps show
    // new, old, new, old for 0.15 seconds each, and the new sprite is set for good after 0.6
    // seconds.
    std::shared_ptr<const Engine::Sprite> previous = spriteRenderer->GetSprite();
    for (int step = 0; step < 4; ++step) {
        // The visual may be destroyed during a wait, so it is fetched again at each step.
        if (Engine::SpriteVisual* sprite = spriteRenderer.Get())
            sprite->SetSprite(step % 2 == 0 ? std::shared_ptr<const Engine::Sprite>(intact.Get()) : previous);
        co_await Engine::WaitSeconds(UpgradeBlinkStep);
    }
    ShowSprite(intact);
}

void BuildingPiece::ShowSprite(const Engine::AssetRef<Engine::Sprite>& sprite) {
    if (Engine::SpriteVisual* visual = spriteRenderer.Get()) visual->SetSprite(sprite.Get());
}

void BuildingPiece::ChangeVisualOnDamage() {
    const auto& sprites = Parameters().damagedSprites;
    if (sprites.empty()) {
        Engine::Log::Warning("BuildingPiece", "No damaged sprites assigned to BuildingPiece.");
        return;
    }
    ShowSprite(sprites[size_t(DamagedSpriteIndex(HealthFraction(), static_cast<int>(sprites.size())))]);
}

void BuildingPiece::ChangePhysicsMaterialToDefault() {
    if (Engine::Collider* collider = Col2D()) collider->SetMaterial(defaultPhysicsMaterial);
}

void BuildingPiece::IgnoreUnitsIfNeeded() {
    if (ignoreByUnits) IgnoreLayers();
}

void BuildingPiece::SetOpacity(float alpha) {
    // Marks drawn on the piece (a flag, an emblem) come and go with it; the inactive fragments are not drawn.
    for (Engine::SpriteVisual* sprite : GetEntity().FindAllBelow<Engine::SpriteVisual>())
        sprite->SetColor(sprite->GetColor().WithAlpha(alpha));
}

void BuildingPiece::Hide() { SetOpacity(0); }

void BuildingPiece::Show(float time) {
    SetOpacity(1);
    Engine::Transform& transform = GetTransform();
    // Read before the scale is zeroed, as this is the size the tween grows back to.
    Engine::Vector3 scale = transform.LocalScale();
    transform.SetLocalScale({0, 0, 0});
    // Unscaled like every scale-appear, so a building raised while the game is paused still appears.
    Engine::Tween::Scale(transform, scale, 1.25f * time)
        .SetEase(Engine::EEase::OutBack)
        .SetUnscaled(true)
        .OnComplete([&transform, scale] { transform.SetLocalScale(scale); });
    (void)Global::GeneralParameters().BuildBaseSound().Play();
}

void BuildingPiece::Explode() {
    for (const Engine::Ref<PhysicalPiece>& fragment : pieces) {
        PhysicalPiece* debris = fragment.Get();
        if (!debris) continue;
        debris->GetEntity().Activate(true);
        debris->ChangeVisual(buildingLevel);
        debris->ApplyForce();
    }
}

void BuildingPiece::OnDie() {
    // Set before any connected piece is loosened. If A holds B and B holds A, A's death loosens B,
    // whose MakePhysical calls back into A and returns at this flag.
    broken = true;
    Explode();
    for (const Engine::Ref<BuildingPiece>& connected : connectedPieces)
        if (BuildingPiece* piece = connected.Get()) piece->MakePhysical();
    (void)Global::GeneralParameters().BuildingPieceDestroySound().Play();
}

void BuildingPiece::MakePhysical() {
    if (broken) return;  // its own fragments are its debris
    // A PhysicalPiece already on this entity means an earlier call has loosened it, or it was
    // there from the start; its connections are not walked again.
    if (Find<PhysicalPiece>()) {
        Engine::Destroy(this);
        return;
    }
    // An empty mask drops any layers the collider was set to pass through, so the falling piece
    // collides with them again.
    if (Engine::Collider* collider = Col2D()) collider->SetExcludedLayers(0);
    // Added before the recursion, so a cycle of connections finds this piece loosened and stops.
    GetEntity().Add<PhysicalPiece>();
    for (const Engine::Ref<BuildingPiece>& connected : connectedPieces)
        if (BuildingPiece* piece = connected.Get()) piece->MakePhysical();
    // Removes only this component; the entity stays behind with its PhysicalPiece and goes on as
    // debris.
    Engine::Destroy(this);
}

}  // namespace Tarvolin::Gameplay::Buildings
