#pragma once
#include <string_view>

#include "engine/core/Object.h"
#include "game/ui/UIScreenBase.h"

namespace Engine {
class Fields;
}

namespace Tarvolin::Leagues::UI {
class MemberContentUI;
}

namespace Tarvolin::UI {
class LivesCounter;

/// The pause after a fight: the loser's counter loses a heart, then the next round loads or the match ends.
/// The round's loser is RoundController::PreviousRoundLoser (none recorded reads as the opponent), whose life the
/// round flow has already taken.
class RoundEndScreen final : public UIScreenBase {
public:
    static constexpr std::string_view ClassName = "RoundEndScreen";

    /// Next round (a fresh load of the gameplay scene) or the end of the match (LevelController::FinishLevel).
    /// Acts once per window.
    void Proceed();

    [[nodiscard]] LivesCounter* PlayerLives() const { return playerLives.Get(); }
    [[nodiscard]] LivesCounter* EnemyLives() const { return enemyLives.Get(); }

    /// Shows the match's opponent and both sides' lives, the loser's with the life it just lost, and starts that
    /// life's loss.
    void OnFirstFrame() override;
    /// "opponentContent" (the opponent's card), "playerLives", "enemyLives".
    void Reflect(Engine::Fields& fields) override;
    [[nodiscard]] bool ClosesOnBack() const override { return false; }
    [[nodiscard]] const char* TypeName() const override { return ClassName.data(); }

private:
    Engine::Ref<Leagues::UI::MemberContentUI> opponentContent;
    Engine::Ref<LivesCounter> playerLives;
    Engine::Ref<LivesCounter> enemyLives;
    bool proceeded = false;
};

}  // namespace Tarvolin::UI
