#pragma once
#include <functional>
#include <string_view>

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Subscription.h"
#include "engine/routines/Routine.h"
#include "engine/routines/RoutineHandle.h"
#include "game/ui/UIScreenBase.h"
#include "game/ui/UIScreenParameters.h"

namespace Engine {
class Button;
class Entity;
class Fields;
class Text;
class UiGroup;
class UiRect;
}  // namespace Engine

namespace Tarvolin::Leagues::UI {
class MemberContentUI;

/// The staged opponent search between the lobby and a match: the player's card slides in, a magnifier circles
/// while the search waits, then the opponent is drawn, the arena is loaded behind the window and the opponent's card
/// slides in before the match begins. The opponent is drawn only once the wait has passed, so a search cancelled
/// before draws none and loads nothing. All its waits and animations run on game time.
class FindMatchScreen final : public Tarvolin::UI::UIScreenBase {
public:
    static constexpr std::string_view ClassName = "FindMatchScreen";
    /// The share of searchDuration the search waits is drawn from [MinSearchShare, 1].
    static constexpr float MinSearchShare = 0.75f;
    /// Canvas units the magnifier circles around its resting place, and its angular speed in radians per second.
    static constexpr float LensRadius = 80;
    static constexpr float LensAngularSpeed = 3;
    /// Seconds of each card slide, group scale and the closing fade.
    static constexpr float StepSeconds = 0.35f;

    class Parameters : public Tarvolin::UI::UIScreenParameters {
    public:
        /// Called once the opponent is drawn, the level loaded and the reveal over: the match may start.
        std::function<void()> StartGame;
        /// Called when the search ends without a match: cancelled by the player, or the arena could not be loaded.
        std::function<void()> Canceled;
    };

    /// The match's preparation, the search's own step: draws the opponent, loads the arena and hands the opponent to
    /// the match (LevelController::EnemyInfo). False, logged, when the gameplay scene has no LevelController or the
    /// arena cannot be loaded; the opponent is then not kept.
    static bool PrepareMatch();

    /// Stops the search and calls Canceled; possible only until the opponent is found. Bound to the cancel button.
    void Cancel();
    /// Whether the search has ended (StartGame or Canceled called, or about to be).
    [[nodiscard]] bool IsFinished() const { return finished; }

    void OnCreated() override;
    /// Reads the parameters and starts the entry and the search. Missing parameters are logged; the search then
    /// runs and ends without telling anyone.
    void Show() override;
    /// Circles the magnifier while the search group shows.
    void OnFrame() override;
    /// "searchDuration", "delayBeforeStart", "playerContent", "opponentContent", "cancelButton", "searchGroup",
    /// "lens", "background", "vsGroup", "countdownText", "memberContentOffset".
    void Reflect(Engine::Fields& fields) override;
    [[nodiscard]] bool ClosesOnBack() const override { return false; }
    [[nodiscard]] const char* TypeName() const override { return ClassName.data(); }

private:
    Engine::Routine Search();
    /// Calls `callback` (StartGame or Canceled) and hides the window, once whichever way the search ends.
    void Finish(const std::function<void()>& callback);
    void ShowPlayer();
    /// Places `card` memberContentOffset canvas units to the side of its resting place (direction -1: left, 1: right).
    void PlaceAside(MemberContentUI& card, float direction) const;
    void SlideBack(MemberContentUI& card) const;

    float searchDuration = 3;
    float delayBeforeStart = 1;
    Engine::Ref<MemberContentUI> playerContent;
    Engine::Ref<MemberContentUI> opponentContent;
    Engine::Ref<Engine::Button> cancelButton;
    Engine::Ref<Engine::UiRect> searchGroup;
    Engine::Ref<Engine::UiRect> lens;
    Engine::Ref<Engine::UiGroup> background;
    Engine::Ref<Engine::UiRect> vsGroup;
    Engine::Ref<Engine::Text> countdownText;
    float memberContentOffset = 1350;

    Parameters parameters;
    Engine::RoutineHandle searchRoutine;
    Engine::Vector2 lensLocalPosition;
    Engine::Vector2 playerRestingOffset;
    Engine::Vector2 opponentRestingOffset;
    Engine::Subscription cancelSubscription;
    bool cancelable = true;
    bool finished = false;
};

}  // namespace Tarvolin::Leagues::UI
