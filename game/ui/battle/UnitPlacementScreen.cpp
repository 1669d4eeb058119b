/*
 * Turns one tap into spawned units for the card passed in the screen's parameters. OnFrame filters
 * presses and looks for a SpawnBox under the pointer, Place checks the card and claims the choice,
 * and ClosestValidPosition moves the point off building pieces. The placed flag is shared by
 * OnFrame, Place and Cancel: once it is set, neither another tap nor a cancel has any effect.
 */
#include "game/ui/battle/UnitPlacementScreen.h"

#include <fmt/format.h>

#include <memory>

#include "engine/assets/Template.h"
#include "engine/core/Entity.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/input/Input.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/ui/PointerRouter.h"
#include "game/combat/BuildingPiece.h"
#include "game/combat/SpawnBox.h"
#include "game/core/Configs/CardConfig.h"
#include "game/core/Configs/UnitConfig.h"
#include "game/core/Global.h"
#include "game/match/RoundController.h"
#include "game/match/UnitsSpawner.h"
#include "game/ui/UIController.h"
#include "game/ui/battle/CardsScreen.h"

namespace Tarvolin::UI {

namespace {

// The capsule is tested where the unit's collider would lie, which is its offset away from the
// unit's own position. Only colliders with a BuildingPiece block the spot, so other units do not
// count.
bool IsFree(Engine::Vector2 point, const Engine::CapsuleCollider& unit) {
    Engine::Vector2 center = point + unit.Offset();
    for (Engine::Collider* collider : Engine::Physics::QueryCapsule(center, unit.Size(), unit.Direction(), 0))
        if (collider->Find<Gameplay::Buildings::BuildingPiece>()) return false;
    return true;
}

}  // namespace

Engine::Vector3 UnitPlacementScreen::ClosestValidPosition(Engine::Vector2 touched, const Engine::CapsuleCollider& unit) {
    Engine::Vector2 best = touched;
    if (!IsFree(touched, unit)) {
        // Negative means no free candidate yet, so the first one found is taken whatever its
        // distance.
        float bestDistance = -1;
        for (int i = 0; i < SearchSamples; ++i) {
            // Samples are random, so the same blocked tap can give different points. If free
            // candidates turn up at distances 1.2, 0.4 and 0.9, the one at 0.4 is kept; if none is
            // free, best is still the touched point.
            Engine::Vector2 candidate = touched + Engine::Random::InsideUnitCircle() * SearchRadius;
            if (!IsFree(candidate, unit)) continue;
            float distance = (candidate - touched).Length();
            if (bestDistance < 0 || distance < bestDistance) {
                bestDistance = distance;
                best = candidate;
            }
        }
    }
    return {best.x, best.y, 0};
}

void UnitPlacementScreen::OnFirstFrame() {
    if (auto* box = Gameplay::Cards::CardsScreen::PlayerSpawnBox()) box->ToggleSprite(true);
}

void UnitPlacementScreen::OnFrame() {
    // A press over the UI is left to the UI, so tapping the cancel button does not also place
    // units beneath it.
    if (placed || IsHidden() || !Engine::Input::PointerPressedThisFrame() || Engine::PointerRouter::IsPointerOverUi())
        return;
    const Engine::Camera* camera = Engine::Camera::Main();
    if (!camera) return;
    Engine::Vector2 pointer = Engine::Input::PointerPosition();
    Engine::Vector3 world = camera->ScreenToWorldPoint({pointer.x, pointer.y, 0});
    for (Engine::Collider* collider : Engine::Physics::QueryPoint({world.x, world.y})) {
        if (collider->Find<Gameplay::Buildings::SpawnBox>()) {
            Place({world.x, world.y});
            // One press makes one attempt: without this return, a second SpawnBox collider under
            // the point would call Place again.
            return;
        }
    }
}

void UnitPlacementScreen::Place(Engine::Vector2 touched) {
    auto* parameters = GetParameters<Parameters>();
    const Meta::Cards::CardConfig* config = parameters ? parameters->Config : nullptr;
    const Gameplay::Units::UnitConfig* unit = config ? config->UnitID().Item() : nullptr;
    std::shared_ptr<Engine::Template> unitTemplate = unit ? unit->Template().Get() : nullptr;
    // The capsule comes from the template because the position must be known before any unit is
    // spawned. Each step of this chain passes null on, so a missing card, unit or template ends in
    // the single check below.
    std::unique_ptr<Engine::CapsuleCollider> capsule = unitTemplate ? unitTemplate->Peek<Engine::CapsuleCollider>() : nullptr;
    if (!capsule) {
        Engine::Log::Error("UnitPlacementScreen", "the card has no unit template with a CapsuleCollider to place");
        return;
    }
    // Asked only after the card has proved placeable, so a broken card does not use up the choice.
    // A refusal returns before placed is set, leaving the popup open to later taps.
    if (parameters->TakeChoice && !parameters->TakeChoice()) return;
    placed = true;
    // Searched once, before the loop, so a card with several units spawns them all at the same
    // position.
    Engine::Vector3 position = ClosestValidPosition(touched, *capsule);
    if (auto* spawner = Gameplay::UnitsSpawner::Instance())
        for (int i = 0; i < config->UnitsCount(); ++i)
            spawner->SpawnUnitAtPosition(Gameplay::EUnitTeam::Player, config->UnitID().ID(), position, -1);
    else
        Engine::Log::Error("UnitPlacementScreen", "no UnitsSpawner in the scene: the units are not placed");
    Flow::RoundController::RecordTakenCard(*config, Gameplay::EUnitTeam::Player);
    OnSelect.Raise();
    // An OnSelect listener may already have hidden the popup.
    if (!IsHidden()) Hide();
}

void UnitPlacementScreen::Cancel() {
    // After a placement the choice is spent, so the card hand must not come back.
    if (placed || IsHidden()) return;
    if (auto* box = Gameplay::Cards::CardsScreen::PlayerSpawnBox()) box->ToggleSprite(false);
    if (UIController* ui = Global::UIController())
        if (auto* cards = ui->GetScreen<Gameplay::Cards::CardsScreen>()) cards->ShowCards();
    Hide();
}

}  // namespace Tarvolin::UI
