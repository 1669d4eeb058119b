#pragma once
#include <string_view>
#include <vector>

#include "engine/core/Object.h"
#include "game/progress/RewardsManager.h"
#include "game/ui/UIScreenBase.h"

namespace Engine {
class Button;
class Entity;
class Fields;
class Routine;
class Text;
class UiRect;
}  // namespace Engine
namespace Tarvolin::Rewards {
class RewardUIContainer;
}
namespace Tarvolin::Utilities {
class ParentChanger;
}

namespace Tarvolin::UI {

/// Presents the batches of rewards waiting in the saved document, oldest first, one batch per tap: the chest, then
/// the batch's rewards (currency amounts count up from 0), then "tap to continue". The tap receives the whole batch
/// and drops it from the queue as one durable change (PlayerProgress::ReceiveOldestRewards), so a batch is never
/// lost nor given twice whenever the game stops; the currency icons then fly to the balances, which are lifted above
/// this screen while it is open. An empty queue hides the screen at once. Real time throughout.
class RewardScreen final : public UIScreenBase {
public:
    static constexpr std::string_view ClassName = "RewardScreen";
    static constexpr float CurrencyDuration = 0.5f;
    static constexpr float RewardDelay = 0.9f;
    /// Pauses after the rewards show and before the tap text, and the tap text's and displays' scale time.
    static constexpr float ShowPause = 0.5f;
    static constexpr float ScaleSeconds = 0.35f;

    void OnFirstFrame() override;
    /// "backgroundButton", "chest", "rewardsRoot", "tapToContinueText".
    void Reflect(Engine::Fields& fields) override;
    [[nodiscard]] bool ClosesOnBack() const override { return false; }
    [[nodiscard]] const char* TypeName() const override { return ClassName.data(); }

private:
    Engine::Routine PresentQueue(std::vector<Rewards::RewardsManager::RewardsToReceive> snapshot);
    /// A display of `reward` under the rewards area, with its amount counting up; null when it cannot be made.
    Rewards::RewardUIContainer* ShowReward(const Rewards::Reward& reward);
    /// Lifts the first indicator of the reward's currency above this screen, once.
    void LiftIndicator(const Rewards::Reward& reward);
    void SetDefaultParents();

    Engine::Ref<Engine::Button> backgroundButton;
    Engine::Ref<Engine::Entity> chest;
    Engine::Ref<Engine::UiRect> rewardsRoot;
    Engine::Ref<Engine::Text> tapToContinueText;
    std::vector<Engine::Ref<Utilities::ParentChanger>> parentsChangers;
    bool tapped = false;
    Engine::Subscription tapSubscription;
    Engine::Subscription hideSubscription;
};

}  // namespace Tarvolin::UI
