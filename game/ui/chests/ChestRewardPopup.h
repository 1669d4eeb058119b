#pragma once
#include <cstdint>
#include <functional>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/core/Object.h"
#include "game/progress/Reward.h"
#include "game/ui/UIScreenBase.h"

namespace Engine {
class Button;
class Entity;
class Fields;
class Image;
class Routine;
class Text;
class UiRect;
}  // namespace Engine
namespace Tarvolin::Rewards {
class RewardUIContainer;
}

namespace Tarvolin::Meta::Chests {

class ChestConfig;

/// Opens a ready chest: the closed chest scales in, opens, and its contents are rolled and shown (chests first,
/// then the rest in rolled order; the first currency reward counts up beside its icon, any other shows as a
/// display). The claim button stays off until the contents are rolled, so a claim always gives what is shown. The
/// claim gives the contents and drops the chest as one durable change (ChestsManager::ClaimChest), then the
/// currency icons fly to the balances. Closing the game before the claim leaves the chest ready; its contents are
/// rolled anew the next time. Real time throughout.
class ChestRewardPopup final : public Tarvolin::UI::UIScreenBase {
public:
    static constexpr std::string_view ClassName = "ChestRewardPopup";
    static constexpr float ChestScaleSeconds = 0.5f;
    static constexpr float RewardScaleSeconds = 0.35f;
    static constexpr float RewardInterval = 0.2f;
    static constexpr float CounterSeconds = 0.35f;

    /// Presents the held chest `chestInstanceID` (ChestState::InstanceID); `onRewardReceived` runs after a
    /// successful claim. A chest that is no longer held or not ready is logged and the popup hides.
    void Initialize(uint64_t chestInstanceID, std::function<void()> onRewardReceived);
    /// The claim button (above); once per popup, and only after the contents are rolled.
    void GetRewards();

    /// The rolled contents; empty until the chest has opened.
    [[nodiscard]] const std::vector<Rewards::Reward>& Rewards() const { return rewards; }
    [[nodiscard]] bool AreRewardsRolled() const { return rolled; }
    [[nodiscard]] Engine::Button* ClaimButton() const { return claimButton.Get(); }

    /// "chestImage", "rewardsRoot", "currencyRewardText", "currencyImage", "currencyRow", "openChestParticles",
    /// "claimButton", "chestText".
    void Reflect(Engine::Fields& fields) override;
    /// The claim is the popup's one way out, so the back key leaves it open.
    [[nodiscard]] bool ClosesOnBack() const override { return false; }
    [[nodiscard]] const char* TypeName() const override { return ClassName.data(); }

private:
    void FillRewards();
    /// The reward the counter shows: the first currency reward, when there is one.
    [[nodiscard]] std::optional<size_t> CounterReward() const;

    Engine::Ref<Engine::Image> chestImage;
    Engine::Ref<Engine::UiRect> rewardsRoot;
    Engine::Ref<Engine::Text> currencyRewardText;
    Engine::Ref<Engine::Image> currencyImage;
    Engine::Ref<Engine::Entity> currencyRow;
    Engine::Ref<Engine::Entity> openChestParticles;
    Engine::Ref<Engine::Button> claimButton;
    Engine::Ref<Engine::Text> chestText;

    uint64_t chestInstance = 0;
    const ChestConfig* chestConfig = nullptr;
    std::function<void()> onRewardReceived;
    std::vector<Rewards::Reward> rewards;
    std::vector<Engine::Ref<Rewards::RewardUIContainer>> displays;
    bool rolled = false;
    bool claimed = false;
    Engine::Subscription claimSubscription;
};

}  // namespace Tarvolin::Meta::Chests
