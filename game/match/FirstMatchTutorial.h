#pragma once
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Subscription.h"
#include "engine/routines/Routine.h"
#include "game/core/LocalizationID.h"

namespace Tarvolin::UI {
class HintScreen;
}

namespace Tarvolin::Gameplay {

/// The hints of the scripted first round, added to the level controller's entity while the first-match tutorial is
/// active: an arrow on the building to choose, a hand that slides the first two unit cards onto the player's
/// building (or an arrow, in tap mode), an arrow on the unit upgrade. While a hint shows, the choice's timer is off
/// and only the highlighted card answers. The tutorial is complete (saved) the moment the first fight begins,
/// whatever step the hints are at, and the component then removes itself.
///
/// A choice whose scripted offer is missing or lacks the card its hint needs goes by the normal rules, without a
/// hint (the round flow logs the authoring error).
class FirstMatchTutorial final : public Engine::Component {
public:
    /// Where the arrow stands from the card it points at, canvas units: just above the card.
    static constexpr float ArrowOffsetY = 225;

    FirstMatchTutorial();

    /// Marks the tutorial complete in the saved document, removes the hint and this component.
    void CompleteTutorial();

    void OnFirstFrame() override;
    [[nodiscard]] const char* TypeName() const override { return "FirstMatchTutorial"; }

private:
    Engine::Routine Hints();
    Engine::Routine BuildingChoice();
    Engine::Routine Placement(int index);
    Engine::Routine Upgrade();
    /// Shows a fresh hint popup (the open one goes); null, logged, when it cannot be shown.
    UI::HintScreen* ShowHint();
    void HideHint();

    LocalizationID placementHint;
    LocalizationID placementHintOld;
    LocalizationID secondPlacementHint;
    LocalizationID secondPlacementHintOld;
    LocalizationID upgradeHint;

    Engine::Ref<UI::HintScreen> hint;
    Engine::Subscription gameStartedSubscription;
    Engine::Subscription cardSubscription;
    bool unitPlaced = false;
    bool completed = false;
};

}  // namespace Tarvolin::Gameplay
