#pragma once
#include <string_view>
#include <vector>

#include "engine/assets/TemplateRef.h"
#include "engine/core/Object.h"
#include "engine/core/Subscription.h"
#include "engine/routines/Routine.h"
#include "game/ui/UIScreenBase.h"

namespace Engine {
class Fields;
class UiRect;
}  // namespace Engine
namespace Tarvolin::Meta::Cards {
class CardConfig;
}
namespace Tarvolin::Gameplay::Buildings {
class SpawnBox;
}
namespace GameAssets::Scripts::UI {
class SelectionTimer;
}

namespace Tarvolin::Gameplay::Cards {
class Card;

/// The player's card choice: the offered cards as a hand, a countdown bar that takes a random card when the time
/// is up. Tapped cards apply at once; a spawn card's units are dragged onto the player's placement area (or placed
/// in a popup in tap mode). The window closes itself once a card is taken; the back key closes it empty-handed.
///
/// Exactly one choice is made per window, whatever arrives in the same frame (the timer, a tap, a drag's release,
/// a placement in the popup, the back key): the first to ask TakeChoice wins, and every later one is dropped. An
/// empty offer closes the window at once without a choice.
class CardsScreen final : public UI::UIScreenBase {
public:
    static constexpr std::string_view ClassName = "CardsScreen";

    /// Builds the hand, in offer order. The configs are bank items and must outlive the window. A type outside
    /// ECardType throws std::out_of_range.
    void FillCards(const std::vector<const Meta::Cards::CardConfig*>& cardsConfigs);
    /// Marks the comeback choice; it changes nothing visible.
    void ShowComebackBonus() {}

    /// The hand, in offer order.
    [[nodiscard]] const std::vector<Engine::Ref<Card>>& Cards() const { return cards; }
    /// Seconds left before a random card is taken.
    [[nodiscard]] float TimeLeft() const { return timeLeft; }
    /// Every card but `activeCard` (all of them when null) shrinks away (0.15 s, real time) and is left
    /// transparent; they stop answering the pointer at once.
    void HideCards(const Card* activeCard);
    /// Every card that stepped aside comes back: its default scale, opaque and interactive, growing in (0.2 s);
    /// after DisableTimerAndInteractionWithCards only its active card answers the pointer again.
    void ShowCards();
    /// Stops the timer and hides its bar; every card but `activeCard` stops answering the pointer for the rest of
    /// the choice.
    void DisableTimerAndInteractionWithCards(const Card* activeCard);
    /// The window's one choice: true the first time, while the window is not hiding; it stops the timer.
    bool TakeChoice();
    /// The placement area of the player's building in this scene; null when there is none.
    [[nodiscard]] static Buildings::SpawnBox* PlayerSpawnBox();

    /// Hides the comeback marker and listens for its own hiding.
    void OnCreated() override;
    void OnFirstFrame() override;
    /// The back key, then the timer.
    void OnFrame() override;
    /// "cardsRoot", the five card templates ("unitCardTemplate", "unitCardTemplateOldSelection",
    /// "upgradeCardTemplate", "doublerCardTemplate", "buildingCardTemplate"), "comebackBonus", "selectionTimer",
    /// "objectsToHideAfterSelect".
    void Reflect(Engine::Fields& fields) override;
    [[nodiscard]] bool ClosesOnBack() const override { return false; }
    [[nodiscard]] const char* TypeName() const override { return ClassName.data(); }

private:
    [[nodiscard]] const Engine::TemplateRef& TemplateFor(const Meta::Cards::CardConfig& config) const;
    void OnCardSelected(Card& card);
    void OnHidden();
    Engine::Routine TakeAnimation(Engine::Ref<Card> card);

    Engine::Ref<Engine::UiRect> cardsRoot;
    Engine::TemplateRef unitCardTemplate;
    Engine::TemplateRef unitCardTemplateOldSelection;
    Engine::TemplateRef upgradeCardTemplate;
    Engine::TemplateRef doublerCardTemplate;
    Engine::TemplateRef buildingCardTemplate;
    Engine::Ref<Engine::Entity> comebackBonus;
    Engine::Ref<GameAssets::Scripts::UI::SelectionTimer> selectionTimer;
    std::vector<Engine::Ref<Engine::Entity>> objectsToHideAfterSelect;

    std::vector<Engine::Ref<Card>> cards;
    std::vector<Engine::Subscription> cardSubscriptions;
    Engine::Subscription hideSubscription;
    float timeLeft = 0;
    bool isTimerActive = true;
    bool choiceTaken = false;
    bool interactionLimited = false;
    Engine::Ref<const Card> onlyAnswering;
};

}  // namespace Tarvolin::Gameplay::Cards
