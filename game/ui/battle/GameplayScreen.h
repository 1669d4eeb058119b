#pragma once
#include <string_view>

#include "engine/core/Object.h"
#include "engine/routines/Routine.h"
#include "game/ui/UIScreenBase.h"

namespace Tarvolin::UI {
class LivesCounter;

/// The battle overlay: both sides' lives and names, and the round-and-fight countdown before each fight.
class GameplayScreen final : public UIScreenBase {
public:
    static constexpr std::string_view ClassName = "GameplayScreen";

    /// The counters the match fills when a level starts; null when the template lacks one.
    [[nodiscard]] LivesCounter* PlayerLivesCounter() const;
    [[nodiscard]] LivesCounter* EnemyLivesCounter() const;
    /// "Round N", then "Fight!"; ends when the fight may begin (2 s after it starts), while "Fight!" still grows.
    [[nodiscard]] Engine::Routine StartCountdown();

    [[nodiscard]] const char* TypeName() const override { return ClassName.data(); }
};

}  // namespace Tarvolin::UI
