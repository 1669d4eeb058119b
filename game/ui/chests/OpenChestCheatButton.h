#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/routines/RoutineHandle.h"

namespace Engine {
class Button;
class Fields;
class Routine;
}  // namespace Engine

namespace Tarvolin::Meta::Chests {

/// A hidden button that finishes the opening chest's timer (ChestsManager::ForceFinishChestOpening) once it is
/// pressed `requiredPressCount` times with less than `resetTime` seconds of real time between presses. Exists only
/// with the development aids on: otherwise its entity switches itself off when created.
class OpenChestCheatButton final : public Engine::Component {
public:
    [[nodiscard]] int PressCount() const { return pressCount; }

    /// One press (above).
    void Press();

    void OnCreated() override;
    /// "button", "requiredPressCount", "resetTime".
    void Reflect(Engine::Fields& fields) override;
    [[nodiscard]] const char* TypeName() const override { return "OpenChestCheatButton"; }

private:
    Engine::Routine ResetLater();

    Engine::Ref<Engine::Button> button;
    int requiredPressCount = 5;
    float resetTime = 1;
    int pressCount = 0;
    Engine::RoutineHandle reset;
    Engine::Subscription pressSubscription;
};

}  // namespace Tarvolin::Meta::Chests
