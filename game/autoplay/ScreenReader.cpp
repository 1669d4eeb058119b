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
#include "engine/ui/PageCarousel.h"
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
#include "game/ui/lobby/FeatureUnlockScreen.h"
#include "game/ui/lobby/UnitUnlockScreen.h"
#include "game/ui/battle/RoundEndScreen.h"
#include "game/ui/battle/UnitPlacementScreen.h"
#include "game/ui/lobby/LobbyScreen.h"
#include "game/ui/lobby/TabButton.h"
#include "engine/ui/Text.h"
#include "game/ui/cards/CardSlot.h"
#include "game/ui/cards/CardUnlockScreen.h"
#include "game/ui/cards/CardUpgradeButton.h"
#include "game/ui/cards/CardUpgradeScreen.h"
#include "game/ui/cards/CardsTabButton.h"
#include "game/ui/cards/CardsTabPanel.h"
#include "game/ui/cards/CollectionCard.h"
#include "game/ui/lobby/PlayButton.h"
#include "game/ui/chests/ChestButton.h"
#include "game/ui/chests/ChestPopup.h"
#include "game/ui/chests/ChestsPanel.h"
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

/// The window in front and its screen, checked in the order they stack: a match's windows over the lobby, a
/// match's result over the lobby, popups over screens, and the lobby's presentations over the lobby.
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
    // The popups layer draws over every screen: an arena's payout can open over a new unit's presentation.
    if (const UI::UIScreenBase* popup = ui->TopPopup()) return {EWindow::Popup, popup};
    // The lobby's own windows stack in the order they opened: the one drawn last is in front.
    FrontScreen top;
    for (FrontScreen open : {FrontScreen{EWindow::UnitUnlock, ui->GetScreen<Meta::UI::Tabs::UnitUnlockScreen>()},
                             FrontScreen{EWindow::CardUnlock, ui->GetScreen<Meta::Cards::CardUnlockScreen>()},
                             FrontScreen{EWindow::CardUpgrade, ui->GetScreen<Meta::Cards::CardUpgradeScreen>()},
                             FrontScreen{EWindow::Popup, ui->GetScreen<UI::RewardScreen>()}})
        if (open.screen && (!top.screen || Engine::TreeOrder::Before(*top.screen, *open.screen))) top = open;
    if (top.screen) return top;
    if (auto* screen = ui->GetScreen<UI::LobbyScreen>()) return {EWindow::Lobby, screen};
    return {};
}
}  // namespace

namespace {
/// The tab a person knows by its crossed swords: where the play button is.
constexpr std::string_view BattleTabName = "Battle";

/// A tap on a toggle (a tab, a card of the collection) when it takes one; empty otherwise.
std::optional<Choice> TapToggle(const Engine::Entity& entity) {
    const Engine::Toggle* toggle = entity.Find<Engine::Toggle>();
    const Engine::UiRect* rect = Engine::UiRect::Of(entity);
    if (!toggle || !rect || !toggle->IsInteractive()) return std::nullopt;
    std::optional<Engine::Vector2> at = ScreenReader::TapPoint(*rect);
    if (!at) return std::nullopt;
    return Choice{EGesture::Tap, *at, std::nullopt, std::nullopt, entity.Name()};
}

/// The lobby's battle tab, where the play button is; null when there is none.
const Engine::Entity* BattleTab(const Engine::Entity& lobby) {
    for (const Meta::UI::Tabs::TabButton* tab : lobby.FindAllBelow<Meta::UI::Tabs::TabButton>())
        if (tab->GetEntity().Name() == BattleTabName) return &tab->GetEntity();
    return nullptr;
}

std::optional<Choice> Errand(std::optional<Choice> choice, EErrand errand) {
    if (choice) choice->errand = errand;
    return choice;
}

bool ShownOnScreen(const Engine::Entity* entity) { return entity && entity->IsActiveInTree(); }

/// The level a deck slot shows, as a number; a slot without one reads as the lowest.
int ShownLevel(const Meta::Cards::CardSlot& slot) {
    const Engine::Text* text = slot.Progress().LevelText();
    try {
        return text ? std::stoi(text->GetText()) : 0;
    } catch (const std::exception&) {
        return 0;
    }
}

/// The next step of seeing to the cards on the open cards tab; nothing when every step is done.
std::optional<Choice> CardsErrand(const Meta::Cards::CardsTabPanel& panel, const LobbyVisit& visit) {
    using Meta::Cards::CollectionCard;
    if (panel.SelectedCard()) {
        // The card being placed goes where the weakest card stands.
        const Meta::Cards::CardSlot* weakest = nullptr;
        for (const auto& slot : panel.DeckSlots())
            if (slot && (!weakest || ShownLevel(*slot) < ShownLevel(*weakest))) weakest = slot.Get();
        return weakest ? TapOn(weakest->GetEntity()) : std::nullopt;
    }
    auto canUpgrade = [&visit](const Engine::Entity* arrow) { return !visit.upgraded && ShownOnScreen(arrow); };
    for (const auto& card : panel.Cards()) {
        if (!card || !card->GetEntity().IsActiveInTree() || !card->Toggle()->IsOn()) continue;
        if (ShownOnScreen(card->NewLabel()) && card->EquipButton()) return TapOn(card->EquipButton()->GetEntity());
        if (canUpgrade(card->Progress().UpgradeArrow()) && card->UpgradeButton())
            return TapOn(card->UpgradeButton()->GetEntity());
        return TapToggle(card->GetEntity());  // nothing to do with it: put it down again
    }
    for (const auto& card : panel.Cards())
        if (card && card->GetEntity().IsActiveInTree() && ShownOnScreen(card->NewLabel()))
            return TapToggle(card->GetEntity());
    if (visit.upgraded) return std::nullopt;
    for (const auto& slot : panel.DeckSlots())
        if (slot && canUpgrade(slot->Progress().UpgradeArrow())) return TapOn(slot->GetEntity());
    for (const auto& card : panel.Cards())
        if (card && card->GetEntity().IsActiveInTree() && canUpgrade(card->Progress().UpgradeArrow()))
            return TapToggle(card->GetEntity());
    return std::nullopt;
}

/// The open cards tab's next step: its cards seen to once a visit, then back to the battle tab.
std::optional<Choice> CardsTabStep(const Meta::Cards::CardsTabPanel& cards, const Engine::Entity& root,
                                   const LobbyVisit& visit) {
    if (!visit.cardsSeen)
        if (auto step = CardsErrand(cards, visit)) return step;
    const Engine::Entity* battle = BattleTab(root);
    return battle ? Errand(TapToggle(*battle), EErrand::LeaveCards) : std::nullopt;
}

/// The upgrade window: pay for the level once a visit, else close.
std::optional<Choice> UpgradeStep(const Meta::Cards::CardUpgradeScreen& screen, const LobbyVisit& visit) {
    if (!visit.upgraded && screen.UpgradeButton())
        if (auto pay = Errand(TapOn(screen.UpgradeButton()->GetEntity()), EErrand::Upgrade)) return pay;
    if (const Engine::Transform* close = screen.GetTransform().FindChild("Window/Close")) return TapOn(close->GetEntity());
    return std::nullopt;
}

/// A tap on a lobby tab that can be chosen and is not chosen already.
std::optional<Choice> TapOnTab(const Engine::Entity& tab) {
    const Engine::Toggle* toggle = tab.Find<Engine::Toggle>();
    if (toggle && toggle->IsOn()) return std::nullopt;
    return TapToggle(tab);
}

/// The way back from the talent tab: the battle tab.
std::optional<Choice> LeaveTalents(const Engine::Entity& lobby) {
    const Engine::Entity* battle = BattleTab(lobby);
    return battle ? Errand(TapOnTab(*battle), EErrand::LeaveTalents) : std::nullopt;
}

/// When the arena in view cannot be played (locked, or its entry costs more than the player has), a person swipes
/// the carousel back to the arena before it; the first arena is always open and free.
std::optional<Choice> SwipeToEarlierArena(const UI::LobbyScreen& lobby) {
    const Engine::PageCarousel* carousel = lobby.GetEntity().FindBelow<Engine::PageCarousel>();
    const Engine::UiRect* rect = carousel ? Engine::UiRect::Of(carousel->GetEntity()) : nullptr;
    if (!rect || carousel->CurrentPage() == 0) return std::nullopt;
    std::optional<Engine::Vector2> at = ScreenReader::TapPoint(*rect);
    if (!at) return std::nullopt;
    Engine::Vector2 to = rect->LocalToScreen(rect->LaidOutRect().Center() + Engine::Vector2{rect->LaidOutRect().width * 0.6f, 0});
    Choice swipe{EGesture::Swipe, *at, std::nullopt, std::nullopt, carousel->GetEntity().Name()};
    swipe.swipeTo = to;
    return swipe;
}

/// The lobby as a person works through it: an open talent tab or purchase label first, then the open cards tab
/// (its cards are seen to once a visit), then the chests (a ready one is opened and, when no timer runs, a waiting one
/// is started), then the cards tab if not yet seen, and last the play button beside the talent tab's marker (a person
/// who sees the marker may first buy a talent: ScriptedPlayer keeps that to once a visit).
std::vector<Choice> LobbyChoices(const UI::LobbyScreen& lobby, const LobbyVisit& visit) {
    const Engine::Entity& root = lobby.GetEntity();
    std::vector<Choice> choices;
    auto add = [&](std::optional<Choice> choice) {
        if (choice) choices.push_back(*choice);
    };
    if (auto* label = root.FindBelow<Talents::TalentPurchaseLabel>(); label && !label->IsClosing()) {
        if (label->PurchaseButton()) add(Errand(TapOn(label->PurchaseButton()->GetEntity()), EErrand::BuyTalent));
        if (choices.empty()) add(LeaveTalents(root));
        return choices;
    }
    if (auto* tree = root.FindBelow<Talents::TalentsTree>()) {
        for (const auto& node : tree->GetEntity().FindAllBelow<Talents::TalentNode>())
            if (node->TalentArrow() && node->TalentArrow()->IsActiveInTree())
                add(Errand(TapOn(node->GetEntity()), EErrand::ShopTalent));
        add(LeaveTalents(root));
        return choices;
    }
    if (auto* cards = dynamic_cast<const Meta::Cards::CardsTabPanel*>(lobby.ActivePanel())) {
        add(CardsTabStep(*cards, root, visit));
        return choices;
    }
    if (std::vector<Choice> chests = ChestChoices(root); !chests.empty()) return chests;
    if (!visit.cardsSeen)
        if (auto* tab = root.FindBelow<Meta::Cards::CardsTabButton>())
            if (auto open = Errand(TapToggle(tab->GetEntity()), EErrand::OpenCards)) return {*open};
    if (auto* play = root.FindBelow<Lobby::PlayButton>()) add(TapOn(play->GetEntity()));
    if (choices.empty()) add(SwipeToEarlierArena(lobby));
    if (auto* marker = root.FindBelow<Talents::UpgradesNotification>(); marker && marker->IsShown())
        add(Errand(TapOnTab(marker->GetEntity()), EErrand::ShopTalent));
    return choices;
}

}  // namespace

EWindow ScreenReader::FrontWindow() { return Front().window; }

Screen ScreenReader::Read(const LobbyVisit& visit) {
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
            // A feature unlock waits for a touch anywhere, whatever lies under the finger.
            if (dynamic_cast<const Meta::UI::Tabs::FeatureUnlockScreen*>(front.screen)) {
                if (const Engine::UiRect* rect = Engine::UiRect::Of(front.screen->GetEntity()); rect && rect->IsLaidOut())
                    choices.push_back({EGesture::Tap, rect->LocalToScreen(rect->LaidOutRect().Center()), std::nullopt,
                                       std::nullopt, "FeatureUnlock"});
                break;
            }
            choices = Buttons(front.screen->GetEntity());
            break;
        // A new unit's card waits for a touch anywhere on it.
        case EWindow::UnitUnlock:
            if (const Engine::UiRect* rect = Engine::UiRect::Of(front.screen->GetEntity()))
                if (auto at = TapPoint(*rect)) choices.push_back({EGesture::Tap, *at, std::nullopt, std::nullopt, "UnitUnlock"});
            break;
        case EWindow::Lobby: choices = LobbyChoices(static_cast<const UI::LobbyScreen&>(*front.screen), visit); break;
        case EWindow::CardUpgrade:
            if (auto step = UpgradeStep(static_cast<const Meta::Cards::CardUpgradeScreen&>(*front.screen), visit))
                choices.push_back(*step);
            break;
        case EWindow::CardUnlock: choices = Buttons(front.screen->GetEntity()); break;
    }
    return {front.window, std::move(choices)};
}

}  // namespace Tarvolin::Autoplay
