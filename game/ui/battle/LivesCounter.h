#pragma once
#include <string>

#include "engine/core/Component.h"

namespace Tarvolin::UI {

/// A row of hearts and a name.
class LivesCounter final : public Engine::Component {
public:
    /// Builds the hearts once: GeneralParameters' livesCount of them, those from `health` on empty.
    void SetHealth(int health);
    void SetName(const std::string& name);
    /// Animates the loss of the last full heart, then moves the open RoundEndScreen on (RoundEndScreen::Proceed).
    void ReduceHealth();

    [[nodiscard]] const char* TypeName() const override { return "LivesCounter"; }
};

}  // namespace Tarvolin::UI
