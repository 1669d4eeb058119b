#include "game/autoplay/ScreenReader.h"

#include <algorithm>
#include <fmt/format.h>
#include <string_view>

#include "engine/core/Entity.h"
#include "engine/core/TreeOrder.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/PointerRouter.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UiRect.h"
#include "engine/render/Renderer.h"
#include "game/combat/SpawnBox.h"
#include "game/core/GeneralParameters.h"
#include "game/core/Global.h"
#include "game/ui/HintScreen.h"
#include "game/ui/UIController.h"
#include "game/core/Configs/CardConfig.h"
#include "game/ui/battle/BuildingSelectionScreen.h"
#include "game/ui/battle/BuildingVariantUI.h"
#include "game/ui/battle/Card.h"
#include "game/ui/battle/CardsScreen.h"
#include "game/ui/battle/LevelCompletedScreen.h"
#include "game/ui/common/RewardScreen.h"
#include "game/ui/lobby/UnitUnlockScreen.h"
#include "game/ui/battle/RoundEndScreen.h"
#include "game/ui/battle/UnitPlacementScreen.h"
#include "game/ui/lobby/LobbyScreen.h"
#include "game/ui/lobby/PlayButton.h"
#include "game/ui/chests/ChestButton.h"
#include "game/ui/chests/ChestPopup.h"
#include "game/ui/chests/ChestsPanel.h"
#include "game/ui/lobby/TabButton.h"
#include "game/ui/talents/TalentNode.h"
#include "game/ui/talents/TalentPurchaseButton.h"
#include "game/ui/talents/TalentPurchaseLabel.h"
#include "game/ui/talents/TalentsTree.h"
#include "game/ui/talents/UpgradesNotification.h"

namespace Tarvolin::Autoplay {
namespace {
/// About half a unit's capsule across and up (world units): a dragged unit must stand wholly inside the area, or it
/// overlaps the ground or a wall too and cannot be placed.
constexpr float UnitHalfWidth = 0.3f;
constexpr float UnitHalfHeight = 0.45f;

bool IsActiveUpToTheRoot(const Engine::Entity& entity) {
    for (const Engine::Transform* t = &entity.GetTransform(); t; t = t->Parent())
        if (!t->GetEntity().IsActiveInTree()) return false;
    return true;
}
}  // namespace

std::optional<Engine::Vector2> ScreenReader::TapPoint(const Engine::UiRect& rect) {
    if (!rect.IsLaidOut() || !rect.GetEntity().IsActiveInTree()) return std::nullopt;
    Engine::Vector2 centre = rect.LocalToScreen(rect.LaidOutRect().Center());
    std::vector<Engine::Entity*> hits = Engine::PointerRouter::HitTest(centre);
    if (hits.empty()) return std::nullopt;
    if (!hits.front()->GetTransform().IsChildOf(rect.GetTransform())) return std::nullopt;
    return centre;
}

std::vector<Choice> ScreenReader::Buttons(const Engine::Entity& root) {
    std::vector<Choice> choices;
    for (Engine::Button* button : root.FindAllBelow<Engine::Button>()) {
        if (!button->IsInteractive()) continue;
        const Engine::UiRect* rect = Engine::UiRect::Of(button->GetEntity());
        if (!rect) continue;
        if (auto at = TapPoint(*rect))
            choices.push_back({EGesture::Tap, *at, std::nullopt, std::nullopt, button->GetEntity().Name()});
    }
    return choices;
}

std::optional<Engine::Rect> ScreenReader::PlacementArea() {
    const Engine::Camera* camera = Engine::Camera::Main();
    if (!camera) return std::nullopt;
    // The boxes a walk of the scenes' active trees would meet, in the order it would meet them.
    std::vector<Gameplay::Buildings::SpawnBox*> boxes;
    for (Gameplay::Buildings::SpawnBox* box : Gameplay::Buildings::SpawnBox::Existing())
        if (!box->IsDestroying() && !box->GetEntity().IsDestroying() && IsActiveUpToTheRoot(box->GetEntity()))
            boxes.push_back(box);
    std::sort(boxes.begin(), boxes.end(), [](const auto* a, const auto* b) { return Engine::TreeOrder::Before(*a, *b); });
    for (Gameplay::Buildings::SpawnBox* box : boxes) {
        const Engine::BoxCollider* collider = box->Collider();
        if (!collider) continue;
        Engine::BoundingBox bounds = collider->Bounds();
        Engine::Vector3 low = camera->WorldToScreenPoint({bounds.min.x, bounds.min.y, 0});
        Engine::Vector3 high = camera->WorldToScreenPoint({bounds.max.x, bounds.max.y, 0});
        float x = std::min(low.x, high.x), y = std::min(low.y, high.y);
        return Engine::Rect{x, y, std::abs(high.x - low.x), std::abs(high.y - low.y)};
    }
    return std::nullopt;
}

std::optional<Engine::Rect> ScreenReader::Landing(Engine::Rect area, int unitsCount) {
    const Engine::Camera* camera = Engine::Camera::Main();
    if (!camera) return std::nullopt;
    // A row stands 0.5 units apart per unit (the card's ghosts), each about a unit's capsule across.
    float halfRow = 0.25f * float(std::max(unitsCount, 1) - 1) + UnitHalfWidth;
    Engine::Vector3 origin = camera->WorldToScreenPoint({0, 0, 0});
    Engine::Vector3 corner = camera->WorldToScreenPoint({halfRow, UnitHalfHeight, 0});
    float marginX = std::abs(corner.x - origin.x), marginY = std::abs(corner.y - origin.y);
    if (area.width <= 2 * marginX || area.height <= 2 * marginY) return std::nullopt;
    return Engine::Rect{area.x + marginX, area.y + marginY, area.width - 2 * marginX, area.height - 2 * marginY};
}

std::optional<ScreenReader::DragPath> ScreenReader::PlacementDrag(Engine::Vector2 cardPoint, Engine::Vector2 target) {
    const Engine::Camera* camera = Engine::Camera::Main();
    const GeneralParameters* general = GeneralParameters::Instance();
    if (!camera || !general || !(general->DraggedSensitivity() > 0)) return std::nullopt;
    float thresholdPixels = Engine::PointerRouter::DragThreshold() * Engine::Renderer::ScreenSize().y / 1920.f;
    Engine::Vector2 via = cardPoint + Engine::Vector2{0, 2 * thresholdPixels};
    // The units appear at the finger raised by the authored height, then move by the finger's movement times the
    // sensitivity: release where that movement brings them to the target. The camera is orthographic, so screen
    // and world movements are proportional.
    Engine::Vector3 origin = camera->WorldToScreenPoint({0, 0, 0});
    Engine::Vector3 raised = camera->WorldToScreenPoint({0, general->DraggedUnitYOffset(), 0});
    Engine::Vector2 unitsAtStart = via + Engine::Vector2{raised.x - origin.x, raised.y - origin.y};
    Engine::Vector2 to = via + (target - unitsAtStart) * (1 / general->DraggedSensitivity());
    Engine::Vector2 screen = Engine::Renderer::ScreenSize();
    to = {std::clamp(to.x, 0.f, screen.x - 1), std::clamp(to.y, 0.f, screen.y - 1)};
    return DragPath{via, to};
}

namespace {
/// A tap on the first interactive button at or below `entity`, named after `entity`; empty when none can be reached.
std::optional<Choice> TapOn(const Engine::Entity& entity) {
    std::vector<Choice> buttons = ScreenReader::Buttons(entity);
    if (buttons.empty()) return std::nullopt;
    buttons.front().name = entity.Name();
    return buttons.front();
}

/// The cards of the hand: a spawn card is dragged onto the placement area (or tapped, in tap mode), any other card
/// is tapped.
std::vector<Choice> HandChoices(const Gameplay::Cards::CardsScreen& screen) {
    std::vector<Choice> choices;
    std::optional<Engine::Rect> area = ScreenReader::PlacementArea();
    for (const Engine::Ref<Gameplay::Cards::Card>& ref : screen.Cards()) {
        const Gameplay::Cards::Card* card = ref.Get();
        if (!card || !card->Config()) continue;
        const Meta::Cards::CardConfig& config = *card->Config();
        CardFace face{config.CardType(), config.UnitID().ID(), config.UnitsCount()};
        std::optional<Choice> choice;
        if (card->AcceptsDrag()) {
            const Engine::UiRect* rect = Engine::UiRect::Of(card->GetEntity());
            std::optional<Engine::Vector2> at = rect ? ScreenReader::TapPoint(*rect) : std::nullopt;
            std::optional<Engine::Rect> landing = area ? ScreenReader::Landing(*area, face.unitsCount) : std::nullopt;
            if (at && landing) choice = Choice{EGesture::Drag, *at, landing, std::nullopt, {}};
        } else {
            choice = TapOn(card->GetEntity());
        }
        if (!choice) continue;
        choice->card = face;
        choice->name = card->GetEntity().Name();
        choices.push_back(*choice);
    }
    return choices;
}

/// What the tutorial's hint shows, as a person follows it: only the part the arrow points at is taken, and a drag
/// goes where the hand slides to (kept inside the landing box, where the units can stand). No hint, or one that
/// points at nothing the window offers, leaves the choices as they are.
std::vector<Choice> FollowHint(std::vector<Choice> choices, const Engine::Transform& window) {
    const UI::UIController* ui = Global::UIController();
    const UI::HintScreen* hint = ui ? ui->GetScreen<UI::HintScreen>() : nullptr;
    if (!hint) return choices;
    if (const Engine::Entity* target = hint->Target(); target && target->GetTransform().IsChildOf(window)) {
        std::erase_if(choices, [target](const Choice& choice) { return choice.name != target->Name(); });
    }
    if (std::optional<Engine::Vector2> end = hint->SlideEndViewport()) {
        Engine::Vector2 size = Engine::Renderer::ScreenSize();
        Engine::Vector2 point{end->x * size.x, end->y * size.y};
        for (Choice& choice : choices) {
            if (choice.gesture != EGesture::Drag || !choice.landing) continue;
            const Engine::Rect& box = *choice.landing;
            Engine::Vector2 inside{std::clamp(point.x, box.x, box.x + box.width),
                                   std::clamp(point.y, box.y, box.y + box.height)};
            choice.landing = Engine::Rect{inside.x, inside.y, 0, 0};
        }
    }
    return choices;
}

/// Taps across the middle of the placement area, where no window part would catch them.
std::vector<Choice> PlacementTaps() {
    std::vector<Choice> choices;
    std::optional<Engine::Rect> area = ScreenReader::PlacementArea();
    if (!area) return choices;
    for (float across : {0.25f, 0.5f, 0.75f}) {
        Engine::Vector2 at{area->x + area->width * across, area->y + area->height * 0.5f};
        if (!Engine::PointerRouter::HitTest(at).empty()) continue;
        choices.push_back({EGesture::Tap, at, std::nullopt, std::nullopt, fmt::format("PlacementArea{:.0f}%", across * 100)});
    }
    return choices;
}
}  // namespace

namespace {
/// The lobby's chest slots as a person reads them: every chest showing its open label can be opened; with no timer
/// running, the first chest showing its begin label can be started. Empty when neither.
std::vector<Choice> ChestChoices(const Engine::Entity& lobby) {
    const auto* panel = lobby.FindBelow<Meta::Chests::ChestsPanel>();
    if (!panel) return {};
    std::vector<Choice> ready;
    const Meta::Chests::ChestButton* waiting = nullptr;
    bool timerRunning = false;
    for (const auto& ref : panel->ChestButtons()) {
        const Meta::Chests::ChestButton* slot = ref.Get();
        if (!slot || !slot->ReferencedChest()) continue;
        bool showsOpen = slot->OpenButton() && slot->OpenButton()->IsActiveInTree();
        bool showsBegin = slot->BeginButton() && slot->BeginButton()->IsActiveInTree();
        if (showsOpen) {
            if (auto choice = TapOn(slot->GetEntity())) ready.push_back(*choice);
        } else if (showsBegin) {
            if (!waiting) waiting = slot;
        } else {
            timerRunning = true;
        }
    }
    if (!ready.empty() || timerRunning || !waiting) return ready;
    if (auto choice = TapOn(waiting->GetEntity())) return {*choice};
    return {};
}

/// The lobby tab that shows no panel over the way into a match.
constexpr std::string_view LobbyBattleTabName = "Battle";

std::optional<Choice> TalentStep(std::optional<Choice> choice, ETalentStep step) {
    if (choice) choice->talentStep = step;
    return choice;
}

/// A tap on a lobby tab (a toggle, not a button) that can be chosen and is not chosen already.
std::optional<Choice> TapOnTab(const Engine::Entity& tab) {
    const Engine::Toggle* toggle = tab.Find<Engine::Toggle>();
    const Engine::UiRect* rect = Engine::UiRect::Of(tab);
    if (!toggle || !rect || !toggle->IsInteractive() || toggle->IsOn()) return std::nullopt;
    std::optional<Engine::Vector2> at = ScreenReader::TapPoint(*rect);
    if (!at) return std::nullopt;
    return Choice{EGesture::Tap, *at, std::nullopt, std::nullopt, tab.Name()};
}

/// The way back from the talent tab: the battle tab.
std::optional<Choice> LeaveTalents(const Engine::Entity& lobby) {
    for (auto* tab : lobby.FindAllBelow<Meta::UI::Tabs::TabButton>())
        if (tab->GetEntity().Name() == LobbyBattleTabName)
            return TalentStep(TapOnTab(tab->GetEntity()), ETalentStep::Leave);
    return std::nullopt;
}

/// The lobby's way into a match is its play button. A person who sees the talent tab's marker may first buy a
/// talent: the tab, then a node showing its affordable arrow, then the label's price button, then back to the
/// battle tab (ScriptedPlayer keeps this to once a visit). Its other parts lead elsewhere.
std::vector<Choice> LobbyChoices(const Engine::Entity& lobby) {
    std::vector<Choice> choices;
    auto add = [&](std::optional<Choice> choice) {
        if (choice) choices.push_back(*choice);
    };
    if (auto* label = lobby.FindBelow<Talents::TalentPurchaseLabel>(); label && !label->IsClosing()) {
        if (label->PurchaseButton()) add(TalentStep(TapOn(label->PurchaseButton()->GetEntity()), ETalentStep::Buy));
        if (choices.empty()) add(LeaveTalents(lobby));
        return choices;
    }
    if (auto* tree = lobby.FindBelow<Talents::TalentsTree>()) {
        for (const auto& node : tree->GetEntity().FindAllBelow<Talents::TalentNode>())
            if (node->TalentArrow() && node->TalentArrow()->IsActiveInTree())
                add(TalentStep(TapOn(node->GetEntity()), ETalentStep::Shop));
        add(LeaveTalents(lobby));
        return choices;
    }
    // Chests come first: a ready one is opened and, when no timer runs, a waiting one is started.
    if (std::vector<Choice> chests = ChestChoices(lobby); !chests.empty()) return chests;
    if (auto* play = lobby.FindBelow<Lobby::PlayButton>()) add(TapOn(play->GetEntity()));
    if (auto* marker = lobby.FindBelow<Talents::UpgradesNotification>(); marker && marker->IsShown())
        add(TalentStep(TapOnTab(marker->GetEntity()), ETalentStep::Shop));
    return choices;
}

/// The window in front and its screen, checked in the order they stack: a match's windows over the lobby, a
/// match's result and the lobby's presentations over the lobby, popups over screens.
struct FrontScreen {
    EWindow window = EWindow::None;
    const UI::UIScreenBase* screen = nullptr;
};

FrontScreen Front() {
    const UI::UIController* ui = Global::UIController();
    if (!ui) return {};
    if (auto* screen = ui->GetScreen<UI::RoundEndScreen>()) return {EWindow::RoundEnd, screen};
    if (auto* screen = ui->GetScreen<UI::UnitPlacementScreen>()) return {EWindow::UnitPlacement, screen};
    if (auto* screen = ui->GetScreen<Gameplay::Cards::CardsScreen>()) return {EWindow::Cards, screen};
    if (auto* screen = ui->GetScreen<UI::BuildingSelectionScreen>()) return {EWindow::BuildingChoice, screen};
    if (auto* screen = ui->GetScreen<UI::LevelCompletedScreen>()) return {EWindow::Result, screen};
    if (auto* screen = ui->GetScreen<Meta::UI::Tabs::UnitUnlockScreen>()) return {EWindow::UnitUnlock, screen};
    if (auto* screen = ui->GetScreen<UI::RewardScreen>()) return {EWindow::Popup, screen};
    if (const UI::UIScreenBase* popup = ui->TopPopup()) return {EWindow::Popup, popup};
    if (auto* screen = ui->GetScreen<UI::LobbyScreen>()) return {EWindow::Lobby, screen};
    return {};
}
}  // namespace

EWindow ScreenReader::FrontWindow() { return Front().window; }

Screen ScreenReader::Read() {
    FrontScreen front = Front();
    std::vector<Choice> choices;
    switch (front.window) {
        case EWindow::None:
        case EWindow::RoundEnd: break;
        case EWindow::UnitPlacement: choices = PlacementTaps(); break;
        case EWindow::Cards:
            choices = FollowHint(HandChoices(static_cast<const Gameplay::Cards::CardsScreen&>(*front.screen)),
                                 front.screen->GetTransform());
            break;
        case EWindow::BuildingChoice:
            for (const auto& card : static_cast<const UI::BuildingSelectionScreen&>(*front.screen).Cards())
                if (card)
                    if (auto choice = TapOn(card->GetEntity())) choices.push_back(*choice);
            choices = FollowHint(std::move(choices), front.screen->GetTransform());
            break;
        // Whatever the window in front offers: claim, close, continue.
        case EWindow::Result:
        case EWindow::Popup:
            // A chest's details offer its start only: closing them would bring the same chest straight back.
            if (auto* chest = dynamic_cast<const Meta::Chests::ChestPopup*>(front.screen)) {
                if (const Engine::Button* start = chest->StartUnlockButton())
                    if (auto choice = TapOn(start->GetEntity())) choices.push_back(*choice);
                break;
            }
            choices = Buttons(front.screen->GetEntity());
            break;
        // A new unit's card waits for a touch anywhere on it.
        case EWindow::UnitUnlock:
            if (const Engine::UiRect* rect = Engine::UiRect::Of(front.screen->GetEntity()))
                if (auto at = TapPoint(*rect)) choices.push_back({EGesture::Tap, *at, std::nullopt, std::nullopt, "UnitUnlock"});
            break;
        case EWindow::Lobby: choices = LobbyChoices(front.screen->GetEntity()); break;
    }
    return {front.window, std::move(choices)};
}

}  // namespace Tarvolin::Autoplay
