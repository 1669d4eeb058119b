#pragma once
#include <functional>
#include <string_view>
#include <vector>

#include "engine/core/Object.h"
#include "game/ui/UIScreenBase.h"

namespace Engine {
class Button;
class Fields;
class Routine;
class UiRect;
}  // namespace Engine
namespace Tarvolin::Rewards {
class RewardUIContainer;
}

namespace Tarvolin::UI {

/// Pays out an arena's completion rewards. The rewards scale in one after another, then the claim button; a claim
/// gives every reward, marks the arena completed (which unlocks the next one) and counts a completed level, as one
/// durable change (ArenasManager::ClaimCompletionRewards), so the rewards are given exactly once whatever happens
/// afterwards. The currency icons then fly to the balances, which count when the first icon lands.
class ArenaCompletedPopup final : public UIScreenBase {
public:
    static constexpr std::string_view ClassName = "ArenaCompletedPopup";
    static constexpr float RewardInterval = 0.25f;
    static constexpr float ScaleSeconds = 0.35f;
    static constexpr float ClaimButtonDelay = 0.5f;

    /// Shows arena `level`'s completion rewards; `onClaim` runs after a successful claim.
    void Initialize(int level, std::function<void()> onClaim);
    /// The claim button: pays out (above) and hides the popup. Once per popup; a claim the arena no longer allows
    /// gives nothing (logged) and hides the popup.
    void Claim();

    /// "rewardsRoot", "claimButton".
    void Reflect(Engine::Fields& fields) override;
    [[nodiscard]] bool ClosesOnBack() const override { return false; }
    [[nodiscard]] const char* TypeName() const override { return ClassName.data(); }

private:
    Engine::Routine ShowRewards();

    Engine::Ref<Engine::UiRect> rewardsRoot;
    Engine::Ref<Engine::Button> claimButton;
    int arenaLevel = 0;
    std::function<void()> onClaim;
    std::vector<Engine::Ref<Rewards::RewardUIContainer>> displays;
    bool claimed = false;
};

}  // namespace Tarvolin::UI
