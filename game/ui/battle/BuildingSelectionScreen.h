#pragma once
#include <string_view>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Subscription.h"
#include "engine/routines/Routine.h"
#include "game/ui/UIScreenBase.h"

namespace Engine {
class Fields;
}
namespace Tarvolin::Gameplay::Buildings {
class BuildingConfig;
}
namespace GameAssets::Scripts::UI {
class BuildingVariantUI;
class SelectionTimer;
}  // namespace GameAssets::Scripts::UI

namespace Tarvolin::UI {

/// The player's choice of building before the first round: a card per option and a countdown bar; a tap or the
/// end of the time picks one (RoundController::SetBuildingID), and the window closes after its animation.
///
/// The options are the current level's available buildings in random order, at most
/// GeneralParameters::CardsToSelectCount of them (while the first-match tutorial is active, its player building
/// options in their order); the first card is the authored one and the others are copies of
/// it beside it. Exactly one card is picked per window, whatever arrives in the same frame; a level without
/// options is logged and the window closes without a pick when the time is up.
class BuildingSelectionScreen final : public UIScreenBase {
public:
    static constexpr std::string_view ClassName = "BuildingSelectionScreen";

    /// Lifts the card above the rest of its row and moves it this far down (canvas units) as it is picked.
    static constexpr float SelectedCardDrop = 200;

    /// The cards, in creation order. Valid until the window is destroyed.
    [[nodiscard]] const std::vector<Engine::Ref<GameAssets::Scripts::UI::BuildingVariantUI>>& Cards() const {
        return cards;
    }
    /// Shows these buildings instead, in this order (the first-match tutorial names its own); the configs are bank
    /// items and must outlive the window. Ignored once a card has been picked. An empty list leaves no card.
    void SetOptions(const std::vector<const Gameplay::Buildings::BuildingConfig*>& options);
    /// Stops the timer and hides its bar; every card but `activeCard` stops answering the pointer.
    void DisableTimerAndInteractionWithCards(const GameAssets::Scripts::UI::BuildingVariantUI* activeCard);
    /// Seconds left before a random card is picked.
    [[nodiscard]] float TimeLeft() const { return timeLeft; }
    /// The one pick of the window: true the first time, while the window is not hiding; it stops the timer.
    /// A card asks before it tells the round flow anything.
    bool TakeChoice();

    /// Builds the cards.
    void OnCreated() override;
    void OnFirstFrame() override;
    /// The timer.
    void OnFrame() override;
    /// "buildingCardOrigin", "selectionTimer", "objectsToHideAfterSelect".
    void Reflect(Engine::Fields& fields) override;
    [[nodiscard]] bool ClosesOnBack() const override { return false; }
    [[nodiscard]] const char* TypeName() const override { return ClassName.data(); }

private:
    void OnCardSelected(GameAssets::Scripts::UI::BuildingVariantUI& card);
    Engine::Routine SelectionAnimation(Engine::Ref<GameAssets::Scripts::UI::BuildingVariantUI> selected);

    Engine::Ref<GameAssets::Scripts::UI::BuildingVariantUI> buildingCardOrigin;
    Engine::Ref<GameAssets::Scripts::UI::SelectionTimer> selectionTimer;
    std::vector<Engine::Ref<Engine::Entity>> objectsToHideAfterSelect;

    std::vector<Engine::Ref<GameAssets::Scripts::UI::BuildingVariantUI>> cards;
    std::vector<Engine::Subscription> cardSubscriptions;
    Engine::Subscription hideSubscription;
    float timeLeft = 0;
    bool isTimerActive = true;
    bool choiceTaken = false;
};

}  // namespace Tarvolin::UI
