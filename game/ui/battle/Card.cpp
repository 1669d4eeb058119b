/*
 * Fills a card's face from its config and turns a tap, a direct Select or a drag into one applied
 * choice. Each path asks the enclosing CardsScreen for its single choice before it changes the
 * round, and raises OnSelect last so that listeners see the finished result. A drag runs from
 * OnDragStart, which builds one ghost per unit, through OnDrag, which moves them, to OnDragEnd,
 * which either spawns the units or puts the hand back. The ghost list doubles as the state of the
 * drag: while it is empty, no drag is in progress.
 */
#include "game/ui/battle/Card.h"

#include <fmt/format.h>

#include <memory>
#include <stdexcept>

#include "engine/assets/Fields.h"
#include "engine/assets/Template.h"
#include "engine/core/Entity.h"
#include "engine/core/Log.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiGroup.h"
#include "engine/ui/UiRect.h"
#include "game/combat/SpawnBox.h"
#include "game/core/Configs/CardConfig.h"
#include "game/core/Configs/UnitConfig.h"
#include "game/core/GeneralParameters.h"
#include "game/core/Global.h"
#include "game/match/RoundController.h"
#include "game/match/UnitsSpawner.h"
#include "game/ui/UIController.h"
#include "game/ui/battle/CardsScreen.h"
#include "game/ui/battle/DraggedUnit.h"
#include "game/ui/battle/UnitPlacementScreen.h"

namespace Tarvolin::Gameplay::Cards {

using Meta::Cards::ECardType;

void Card::Reflect(Engine::Fields& fields) {
    fields.Field("image", image);
    fields.Field("description", description);
}

void Card::AddRequiredComponents(Engine::Entity& entity) { entity.FindOrAdd<Engine::UiGroup>(); }

void Card::OnCreated() {
    canvasGroup = Find<Engine::UiGroup>();
    // Recorded at creation, so ResetScale has a value to return to after the hand's scale
    // animations have changed the transform.
    defaultScale = GetTransform().LocalScale();
}

void Card::OnFirstFrame() { (void)Screen(); }

void Card::OnDestroyed() { DestroyDraggedUnits(); }

CardsScreen* Card::Screen() const {
    // The screen is looked up on first use and then cached. A failed lookup is not remembered, so
    // the next call searches again.
    if (!cardsScreen) cardsScreen = GetEntity().FindAbove<CardsScreen>();
    return cardsScreen.Get();
}

bool Card::TakeChoice() const {
    CardsScreen* screen = Screen();
    return !screen || screen->TakeChoice();
}

bool Card::IsSpawnCard() const { return config && config->CardType() == ECardType::UnitSpawn; }

bool Card::IsInteractive() const {
    const Engine::UiRect* rect = Engine::UiRect::Of(GetEntity());
    // A card without a UiRect counts as not interactive, so AcceptsDrag refuses it.
    return rect && Engine::UiGroup::InteractableAt(*rect);
}

void Card::SetCard(const Meta::Cards::CardConfig& value) {
    config = &value;
    const Units::UnitConfig* unit = value.UnitID().Item();
    auto show = [this](const Engine::AssetRef<Engine::Sprite>& sprite) {
        if (image) image->SetSprite(sprite.Get());
    };
    std::string text = value.CardName().ToString();
    switch (value.CardType()) {
        case ECardType::UnitSpawn:
            if (unit) show(unit->CardSpawnSprite());
            // The unit count goes before the name: a count of 3 and the name "Archer" give "+3
            // Archer".
            text = fmt::format("+{} {}", value.UnitsCount(), text);
            break;
        case ECardType::UnitDoubler:
            if (unit) show(unit->CardDoublerSprite());
            break;
        case ECardType::UnitUpgrade: {
            int taken = 0;
            // The upgrades already taken select the picture. When the lookup reports none, the
            // count is set back to 0 whatever it left in the variable.
            if (!Flow::RoundController::HasUpgradeForUnit(EUnitTeam::Player, value.UnitID().ID(), taken)) taken = 0;
            if (unit) show(unit->GetCardUpgradeSprite(taken));
            break;
        }
        case ECardType::ConstructionUpgrade:
            break;  // the authored picture stays
        default:
            throw std::out_of_range(fmt::format("cardType: {} is no card type", int(value.CardType())));
    }
    // A construction upgrade needs no unit. For the other types a missing unit is logged and the
    // old picture stays, but the text below is still set.
    if (!unit && value.CardType() != ECardType::ConstructionUpgrade)
        Engine::Log::Error("Card", fmt::format("card {} names unit {}, which UnitsBank lacks", value.ID(),
                                               value.UnitID().ID()));
    if (description) description->SetText(text);
}

void Card::Select() {
    // The config is checked first, so a card that shows nothing cannot use up the screen's choice.
    if (!config || !TakeChoice()) return;
    if (auto* round = Flow::RoundController::Instance())
        round->SelectCard(*config, EUnitTeam::Player);
    else
        Engine::Log::Error("Card", "no RoundController in the scene: the card is not applied");
    OnSelect.Raise();
}

void Card::ManuallySelect() {
    if (IgnoreManualSelection || !config) return;
    if (!IsSpawnCard()) {
        Select();
        return;
    }
    UI::UIController* ui = Global::UIController();
    if (!ui) return;
    auto parameters = std::make_shared<UI::UnitPlacementScreen::Parameters>();
    parameters->Config = config;
    // The popup gets a way to ask for the choice instead of the choice itself: opening it commits
    // nothing, and the timer or another card can still win until the units are placed. The
    // reference is held by the callback, which answers true when it is empty.
    parameters->TakeChoice = [screen = Engine::Ref<CardsScreen>(Screen())] {
        return !screen || screen->TakeChoice();
    };
    UI::UnitPlacementScreen* popup = ui->ShowPopup<UI::UnitPlacementScreen>(parameters);
    if (!popup) return;
    // Passes the popup's selection on as this card's own, so the hand reacts as it does to a drag.
    // The subscription is a member because it has to last beyond this call.
    placementSubscription = popup->OnSelect.Add([this] { OnSelect.Raise(); });
    if (CardsScreen* screen = Screen()) screen->HideCards(this);
}

void Card::ResetScale() { GetTransform().SetLocalScale(defaultScale); }

bool Card::AcceptsDrag() const {
    return IsSpawnCard() && !Global::GeneralParameters().OldUnitsSelection() && !HasDraggedUnits() && IsInteractive();
}

void Card::OnDragStart(const Engine::PointerEvent&) {
    if (!AcceptsDrag()) return;
    const Units::UnitConfig* unit = config->UnitID().Item();
    std::shared_ptr<Engine::Template> unitTemplate = unit ? unit->Template().Get() : nullptr;
    std::unique_ptr<Engine::CapsuleCollider> unitCollider = unitTemplate ? unitTemplate->Peek<Engine::CapsuleCollider>() : nullptr;
    // Checked before the hand is hidden or the area marked, so a card that cannot be dragged
    // leaves the screen as it was.
    if (!unitCollider) {
        Engine::Log::Error("Card", fmt::format("card {}: its unit has no template with a CapsuleCollider to drag",
                                               config->ID()));
        return;
    }
    // Null hides the whole hand, this card included. The drag goes on regardless, because OnDrag
    // and OnDragEnd look at the ghosts and not at whether the card is interactive.
    if (CardsScreen* screen = Screen()) screen->HideCards(nullptr);
    if (Buildings::SpawnBox* box = CardsScreen::PlayerSpawnBox()) box->ToggleSprite(true);
    int count = config->UnitsCount();
    for (int i = 0; i < count; ++i) {
        Engine::Entity& entity = Engine::Entity::Create("DraggedUnit");
        entity.GetTransform().SetLocalScale(unitTemplate->Root().scale);
        DraggedUnit::CopyLook(*unitTemplate, entity.GetTransform());
        auto& dragged = entity.Add<DraggedUnit>();
        // Spreads the ghosts 0.5 apart and centres the row on the pointer: three units get -0.5, 0
        // and 0.5, two get -0.25 and 0.25, and a single one gets 0.
        dragged.Initialize({0.5f * float(i) - 0.25f * float(count - 1), 0, 0});
        dragged.AttachCollider(*unitCollider);
        // Runs after the collider is attached, because the overlap test needs it. This gives the
        // ghost its first colour and, if it already fits, its first available position.
        dragged.UpdatePosition();
        draggedUnits.emplace_back(&dragged);
    }
}

void Card::OnDrag(const Engine::PointerEvent&) {
    for (const auto& dragged : draggedUnits)
        if (dragged) dragged->UpdatePosition();
}

void Card::OnDragEnd(const Engine::PointerEvent&) {
    if (!HasDraggedUnits()) return;
    bool placeable = true;
    for (const auto& dragged : draggedUnits) {
        // A ghost destroyed during the drag spoils the whole drop, since the card places all of
        // its units or none.
        if (!dragged) {
            placeable = false;
            continue;
        }
        // Takes in the last pointer movement, so the decision rests on where the pointer was
        // released.
        dragged->UpdatePosition();
        placeable = placeable && (dragged->IsAvailableToSpawn() || dragged->CanBePlacedInLastAvailablePosition());
    }
    // The order matters: TakeChoice is asked only when every ghost fits, so a bad drop does not
    // spend the choice and the player can try again.
    if (placeable && TakeChoice()) {
        auto* spawner = UnitsSpawner::Instance();
        if (!spawner) Engine::Log::Error("Card", "no UnitsSpawner in the scene: the dragged units are not placed");
        // The position can be dereferenced here: an available ghost has just stored one, and
        // CanBePlacedInLastAvailablePosition is false without one.
        for (const auto& dragged : draggedUnits)
            if (spawner) spawner->SpawnUnitAtPosition(EUnitTeam::Player, config->UnitID().ID(),
                                                      *dragged->LastAvailablePosition(), -1);
        Flow::RoundController::RecordTakenCard(*config, EUnitTeam::Player);
        // The ghosts go before OnSelect is raised, so the hiding that follows finds no drag left
        // to clean up.
        DropDraggedUnits();
        OnSelect.Raise();
        return;
    }
    DropDraggedUnits();
    if (CardsScreen* screen = Screen(); screen && !screen->IsHidden()) screen->ShowCards();
}

void Card::DropDraggedUnits() {
    // Without a drag the marking is left alone, because something else may have switched it on.
    if (!HasDraggedUnits()) return;
    DestroyDraggedUnits();
    if (Buildings::SpawnBox* box = CardsScreen::PlayerSpawnBox()) box->ToggleSprite(false);
}

// Leaves the spawn box untouched, which lets OnDestroyed use it without looking up the level.
void Card::DestroyDraggedUnits() {
    for (const auto& dragged : draggedUnits)
        if (dragged) Engine::Destroy(&dragged->GetEntity());
    draggedUnits.clear();
}

}  // namespace Tarvolin::Gameplay::Cards
