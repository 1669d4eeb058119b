#pragma once
#include <string_view>
#include <vector>

#include "engine/core/Object.h"
#include "game/core/Configs/CardID.h"
#include "game/progress/Reward.h"
#include "game/ui/UIScreenBase.h"
#include "game/ui/UIScreenParameters.h"
#include "game/core/Configs/SoundID.h"

namespace Engine {
class Button;
class Entity;
class Fields;
class Text;
class UiRect;
}  // namespace Engine

namespace Tarvolin::UI {

/// The match's result: victory or defeat, the arena points won or lost and the rewards. The rewards are granted when
/// the player goes on from it (the continue step), not when it opens: a match's rewards are given once, and only
/// to a player who saw them.
class LevelCompletedScreen final : public UIScreenBase {
public:
    static constexpr std::string_view ClassName = "LevelCompletedScreen";
    /// Seconds the currency reward counts up; the other rewards each scale in over ScaleInSeconds, the n-th
    /// (0-based) after n × ScaleInStagger.
    static constexpr float CountUpSeconds = 0.5f;
    static constexpr float ScaleInSeconds = 0.35f;
    static constexpr float ScaleInStagger = 0.2f;

    class Parameters : public UIScreenParameters {
    public:
        /// The player won.
        bool Success = false;
        /// Arena points won (after a victory) or lost (after a defeat), not negative.
        int Points = 0;
        /// What the continue step grants: a victory's rewards, or a defeat's one reward.
        std::vector<Rewards::Reward> Rewards;
        /// Not read by the window.
        bool Flawless = false;
    };

    /// Unit spawn cards the player owns since a match's rewards were granted, oldest first, for the lobby's unlock
    /// presentation; the lobby empties it once it has shown them. Kept until then across matches.
    static std::vector<Meta::Cards::CardID> NewUnits;

    /// Grants `rewards` one by one and records the unit spawn cards they unlocked in NewUnits; the document is
    /// stored durably afterwards. A reward whose grant fails is logged and lost; the others are still granted, each
    /// once. Needs the loaded PlayerProgress.
    static void GrantRewards(const std::vector<Rewards::Reward>& rewards);

    /// The continue step, bound to both the continue and the claim button, and answering the back key: grants the
    /// rewards, then hands over to the league's popup (the leaderboard, or the league change after a promotion),
    /// whose closing leaves the match for the lobby; without that popup the match is left at once. Runs once per
    /// window whatever presses it and how often.
    void OnContinueButtonClicked();

    /// Fills the window from its parameters; missing parameters are logged and read as a defeat without points or
    /// rewards.
    void Show() override;
    /// Answers the back key.
    void OnFrame() override;
    /// "continueButton", "claimButton", "winObjects", "loseObjects", "rewardsRoot", "pointsText", "continueText",
    /// "rewardsPanel", "currencyRewardText".
    void Reflect(Engine::Fields& fields) override;
    [[nodiscard]] bool ClosesOnBack() const override { return false; }
    [[nodiscard]] const char* TypeName() const override { return ClassName.data(); }

private:
    void ShowRewards(const std::vector<Rewards::Reward>& rewards);
    void AddRewardDisplay(const Rewards::Reward& reward, int position);

    Engine::Ref<Engine::Button> continueButton;
    Engine::Ref<Engine::Button> claimButton;
    std::vector<Engine::Ref<Engine::Entity>> winObjects;
    std::vector<Engine::Ref<Engine::Entity>> loseObjects;
    Engine::Ref<Engine::UiRect> rewardsRoot;
    Engine::Ref<Engine::Text> pointsText;
    Engine::Ref<Engine::Text> continueText;
    Engine::Ref<Engine::Entity> rewardsPanel;
    Engine::Ref<Engine::Text> currencyRewardText;
    SoundID failSound;
    SoundID winSound;
    Parameters parameters;
    bool continued = false;
};

}  // namespace Tarvolin::UI
