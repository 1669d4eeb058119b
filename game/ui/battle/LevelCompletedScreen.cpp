/*
 * Shows a match's result and grants its rewards once the player moves on. Show stores the
 * parameters, switches the win or lose objects and starts the reward animations, which only
 * display. OnContinueButtonClicked later grants from the stored parameters, hides the window and
 * hands over to the league popup or, failing that, to the GameController. GrantRewards compares
 * the owned unit spawn cards before and after, and appends the difference to the static NewUnits,
 * which outlives the window.
 */
#include "game/ui/battle/LevelCompletedScreen.h"

#include <algorithm>
#include <exception>
#include <memory>

#include <fmt/format.h>

#include "engine/assets/Fields.h"
#include "engine/assets/Template.h"
#include "engine/assets/Templates.h"
#include "engine/core/Entity.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/platform/Localization.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiRect.h"
#include "game/core/Configs/CardConfig.h"
#include "game/core/GeneralParameters.h"
#include "game/core/Global.h"
#include "game/core/IntegerFormatter.h"
#include "game/core/StaticRegistries.h"
#include "game/flow/GameController.h"
#include "game/progress/PlayerProgress.h"
#include "game/progress/RewardExtensions.h"
#include "game/ui/common/RewardUIContainer.h"
#include "game/ui/leagues/LeagueResultPopup.h"

namespace Tarvolin::UI {

std::vector<Meta::Cards::CardID> LevelCompletedScreen::NewUnits;

namespace {

constexpr const char* resultLogSource = "LevelCompletedScreen";

void ForgetNewUnits() { LevelCompletedScreen::NewUnits.clear(); }
// Runs during static initialization. The comma expression drops the result of Add and yields true,
// so that a namespace-scope constant can carry the call.
const bool resultNewUnitsRegistered = (StaticRegistries::Add(&ForgetNewUnits), true);

/// The identifiers of the owned unit spawn cards, in collection order.
std::vector<int> UnlockedUnitCards() {
    std::vector<int> ids;
    for (const Meta::Cards::CardConfig* card : Progress::PlayerProgress::Instance().CardsData().GetUnlockedCards())
        if (card && card->CardType() == Meta::Cards::ECardType::UnitSpawn) ids.push_back(card->ID());
    return ids;
}

// Unset or destroyed entries are skipped, so one missing object does not stop the others from
// being switched.
void SetActive(const std::vector<Engine::Ref<Engine::Entity>>& entities, bool active) {
    for (const Engine::Ref<Engine::Entity>& entity : entities)
        if (entity) entity->Activate(active);
}

}  // namespace

void LevelCompletedScreen::Reflect(Engine::Fields& fields) {
    fields.Field("continueButton", continueButton);
    fields.Field("claimButton", claimButton);
    fields.Field("winObjects", winObjects);
    fields.Field("loseObjects", loseObjects);
    fields.Field("rewardsRoot", rewardsRoot);
    fields.Field("pointsText", pointsText);
    fields.Field("continueText", continueText);
    fields.Field("rewardsPanel", rewardsPanel);
    fields.Field("currencyRewardText", currencyRewardText);
    fields.Field("failSound", failSound);
    fields.Field("winSound", winSound);
}

void LevelCompletedScreen::Show() {
    UIScreenBase::Show();
    if (const Parameters* given = GetParameters<Parameters>()) {
        // Copied rather than referenced, because the continue step reads the rewards again long
        // after Show has returned.
        parameters = *given;
    } else {
        Engine::Log::Error(resultLogSource, "shown without its parameters: it reads as a defeat without points or "
                                            "rewards");
    }
    // Both lists are set each time, one to the opposite of the other, so the result does not
    // depend on which objects the template left active.
    SetActive(winObjects, parameters.Success);
    SetActive(loseObjects, !parameters.Success);
    (void)(parameters.Success ? winSound : failSound).Play();
    if (!parameters.Rewards.empty()) ShowRewards(parameters.Rewards);
    if (pointsText)
        pointsText->SetFormat(parameters.Success ? "result.points_won" : "result.points_lost",
                              {std::to_string(parameters.Points)});
}

// Called only with a non-empty list. It changes what is seen and pressed, never what is granted:
// the continue step works from the stored parameters.
void LevelCompletedScreen::ShowRewards(const std::vector<Rewards::Reward>& rewards) {
    if (rewardsPanel) rewardsPanel->Activate(true);
    if (continueText) continueText->GetEntity().Activate(false);
    // Rewards are taken with the claim button; the whole-window tap would take them before they were seen.
    if (continueButton) continueButton->SetInteractable(false);

    // Searches by the projected Type and takes the first currency reward; that one is shown as a
    // running number instead of a display of its own.
    auto currency = std::ranges::find(rewards, Rewards::ERewardType::Currency, &Rewards::Reward::Type);
    if (currency != rewards.end() && currencyRewardText) {
        // The callback holds a checked reference of its own, so a text destroyed during the count
        // is skipped instead of written to.
        Engine::Ref<Engine::Text> text = currencyRewardText;
        Engine::Tween::Counter(*currencyRewardText, 0, currency->Amount(), CountUpSeconds,
                               [text](int value) {
                                   if (text) text->SetText(IntegerFormatter::FormatToShort(value));
                               })
            .SetEase(Engine::EEase::Linear)
            .SetUnscaled(true);
    }
    // Counts only the rewards that get a display, so currency leaves no gap in the stagger: for
    // currency, card, card the two cards get positions 0 and 1.
    int position = 0;
    for (const Rewards::Reward& reward : rewards)
        if (reward.Type() != Rewards::ERewardType::Currency) AddRewardDisplay(reward, position++);
}

void LevelCompletedScreen::AddRewardDisplay(const Rewards::Reward& reward, int position) {
    if (!rewardsRoot) {
        Engine::Log::Error(resultLogSource, "the window has no rewardsRoot: its rewards are granted unseen");
        return;
    }
    // Stays null both when the type is unknown and when the template does not load, so the one
    // check below covers both cases. The shared pointer also keeps the template alive while it is
    // copied.
    std::shared_ptr<Engine::Template> display;
    try {
        display = Global::GeneralParameters().GetRewardContainerTemplate(reward.Type()).Get();
    } catch (const std::out_of_range&) {
        // An unknown type has no display; the grant reports it again.
    }
    if (!display) {
        Engine::Log::Error(resultLogSource, fmt::format("GeneralParameters has no loadable display template for "
                                                        "reward type {}: that reward is granted unseen",
                                                        static_cast<int>(reward.Type())));
        return;
    }
    Engine::Entity& entity = Engine::Templates::Copy(*display, &rewardsRoot->GetTransform());
    if (auto* container = entity.Find<Rewards::RewardUIContainer>()) container->SetReward(reward);
    else Engine::Log::Error(resultLogSource, fmt::format("reward display '{}' has no RewardUIContainer", entity.Name()));
    Engine::Transform& transform = entity.GetTransform();
    // The template's own scale is the tween's target, so it must be read before x and y are
    // zeroed. Zeroing at once also keeps the display invisible during its delay.
    Engine::Vector3 scale = transform.LocalScale();
    transform.SetLocalScale({0, 0, scale.z});
    // The delay grows with the position: the third display (position 2) starts after 2 * 0.2 = 0.4
    // s and is full size at 0.75 s. Unscaled time keeps this going even if game time is slowed or
    // stopped.
    Engine::Tween::Scale(transform, scale, ScaleInSeconds)
        .SetEase(Engine::EEase::OutBack)
        .SetDelay(ScaleInStagger * static_cast<float>(position))
        .SetUnscaled(true);
}

void LevelCompletedScreen::OnFrame() {
    // Calls the step directly rather than through a button, so the key works even while
    // ShowRewards has made the continue button non-interactable.
    if (Engine::Input::KeyPressedThisFrame(Engine::EKey::Escape)) OnContinueButtonClicked();
}

void LevelCompletedScreen::GrantRewards(const std::vector<Rewards::Reward>& rewards) {
    Progress::PlayerProgress& progress = Progress::PlayerProgress::Instance();
    // Must be taken before the first grant, since new cards are found only by comparing with this
    // list.
    std::vector<int> before = UnlockedUnitCards();
    Engine::Log::Info(resultLogSource, fmt::format("Unlocked cards count: {}", before.size()));
    for (const Rewards::Reward& reward : rewards) {
        // The try block sits inside the loop so that a failure ends only its own reward's grant.
        try {
            Rewards::RewardExtensions::Receive(reward);
        } catch (const std::exception& failure) {
            Engine::Log::Error(resultLogSource, fmt::format("a reward of type {} could not be granted ({}); the "
                                                            "others are still granted",
                                                            static_cast<int>(reward.Type()), failure.what()));
        }
    }
    std::vector<int> after = UnlockedUnitCards();
    Engine::Log::Info(resultLogSource, fmt::format("New Unlocked cards count: {}", after.size()));
    int added = 0;
    // With {3, 5} before and {3, 5, 9} after, only 9 is appended. Comparing ownership finds a new
    // card whatever type of reward brought it, and a card already owned is not reported again.
    for (int id : after) {
        if (std::ranges::find(before, id) != before.end()) continue;
        NewUnits.emplace_back(id);
        ++added;
    }
    Engine::Log::Info(resultLogSource, fmt::format("{} new cards unlocked", added));
    // The player is told the rewards are theirs once this returns: a crash afterwards must not take them back.
    (void)progress.Flush();
}

void LevelCompletedScreen::OnContinueButtonClicked() {
    if (continued) return;
    // Set before anything is granted, so a second press, or Escape after a button, returns above
    // and cannot grant the rewards twice.
    continued = true;
    if (Progress::PlayerProgress::HasInstance()) GrantRewards(parameters.Rewards);
    else Engine::Log::Error(resultLogSource, "there is no loaded progress: the match's rewards cannot be granted");
    // Comes after the grant, so the rewards are already in the progress when the league popup or
    // the lobby takes over.
    Hide();
    // The league's popup closes the match; without it the player still gets back to the lobby.
    if (Progress::PlayerProgress::HasInstance() && Leagues::UI::LeagueResultPopup::ShowForFinishedMatch()) return;
    Engine::Log::Error(resultLogSource, "the league's popup cannot be shown: back to the lobby");
    // Reached when no progress is loaded or the popup reports that it was not shown; in both cases
    // the match must still be left.
    if (Flow::GameController* game = Global::GameController()) game->LeaveLevel();
    else Engine::Log::Error(resultLogSource, "there is no GameController to go back to the lobby");
}

}  // namespace Tarvolin::UI
