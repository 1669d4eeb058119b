#pragma once
#include <string_view>

#include "engine/core/Object.h"
#include "engine/routines/Routine.h"
#include "game/core/LocalizationID.h"
#include "game/ui/UIScreenBase.h"

namespace Engine {
class Fields;
class Text;
}  // namespace Engine

namespace Tarvolin::UI {
class LivesCounter;

/// The battle overlay: both sides' lives and names, and the round-and-fight countdown before each fight.
class GameplayScreen final : public UIScreenBase {
public:
    static constexpr std::string_view ClassName = "GameplayScreen";
    /// Seconds from the start of the countdown to the fight.
    static constexpr float CountdownSeconds = 2;

    /// The counters the match fills when a level starts; null when the template lacks one.
    [[nodiscard]] LivesCounter* PlayerLivesCounter() const;
    [[nodiscard]] LivesCounter* EnemyLivesCounter() const;
    /// "Round N", then "Fight!"; ends when the fight may begin (2 s after it starts), while "Fight!" still grows.
    /// N counts the lives both sides have lost, plus one.
    [[nodiscard]] Engine::Routine StartCountdown();

    /// Hides both texts until the countdown.
    void OnCreated() override;
    /// "playerLivesCounter", "enemyLivesCounter", "roundText", "roundLocalizationID" (a text with {0} for the
    /// round number), "fightText".
    void Reflect(Engine::Fields& fields) override;
    [[nodiscard]] const char* TypeName() const override { return ClassName.data(); }

private:
    Engine::Ref<LivesCounter> playerLivesCounter;
    Engine::Ref<LivesCounter> enemyLivesCounter;
    Engine::Ref<Engine::Text> roundText;
    LocalizationID roundLocalizationID;
    Engine::Ref<Engine::Text> fightText;
};

}  // namespace Tarvolin::UI
