#pragma once
#include "engine/core/Component.h"

namespace Tarvolin {

/// A cloud drifting right across the lobby's sky at its own speed (world units per game second) and coming back in
/// on the left once it has passed RightSide.
class LobbyCloud : public Engine::Component {
public:
    static constexpr float Speed = 0.35f;
    /// Each cloud's speed differs from Speed by up to this much either way.
    static constexpr float SpeedRandom = 0.085f;
    static constexpr float LeftSide = -8;
    static constexpr float RightSide = 8;

    [[nodiscard]] float CurrentSpeed() const { return speed; }

    void OnCreated() override;
    void OnFrame() override;
    [[nodiscard]] const char* TypeName() const override { return "LobbyCloud"; }

private:
    float speed = Speed;
};

}  // namespace Tarvolin
