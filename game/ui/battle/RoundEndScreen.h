#pragma once
#include <string_view>

#include "game/ui/UIScreenBase.h"

namespace Tarvolin::UI {

/// The pause after a fight: the loser's counter loses a heart, then the next round loads or the match ends.
class RoundEndScreen final : public UIScreenBase {
public:
    static constexpr std::string_view ClassName = "RoundEndScreen";

    /// Next round (a fresh load of the gameplay scene) or the end of the match (LevelController::FinishLevel).
    void Proceed();

    [[nodiscard]] bool ClosesOnBack() const override { return false; }
    [[nodiscard]] const char* TypeName() const override { return ClassName.data(); }
};

}  // namespace Tarvolin::UI
