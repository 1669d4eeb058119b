#pragma once
#include <string_view>

#include "engine/core/Event.h"
#include "game/ui/UIScreenBase.h"

namespace Tarvolin::UI {

/// A panel offering to leave a match or go on with it. Authored, but nothing opens it yet; it closes by itself when
/// a fight ends (EventBus::GameFinished).
class SurrenderScreen final : public UIScreenBase {
public:
    static constexpr std::string_view ClassName = "SurrenderScreen";

    /// Hides the panel; the match goes on.
    void Continue();
    /// Leaving a match from here is not built: it only says so.
    void LeaveGameplay();

    /// Listens to EventBus::GameFinished.
    void OnFirstFrame() override;
    [[nodiscard]] const char* TypeName() const override { return ClassName.data(); }

private:
    Engine::Subscription gameFinishedSubscription;
};

}  // namespace Tarvolin::UI
