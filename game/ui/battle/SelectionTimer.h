#pragma once
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace Engine {
class Fields;
class Image;
}  // namespace Engine

namespace GameAssets::Scripts::UI {

/// The countdown bar of a choice: a filled image that turns from its own colour to a warning colour as the time
/// runs out and, near the end, blinks toward white. Progress 1 is the full time left, 0 none.
class SelectionTimer final : public Engine::Component {
public:
    void SetProgress(float progress);
    [[nodiscard]] float Progress() const;

    /// Takes the fill's authored colour, before anyone sets a progress.
    void OnCreated() override;
    void OnFrame() override;
    /// "fill", "endTimerColor", "blinkThreshold" (0 to 1), "blinkSpeed" (swings per second, 0 to 20).
    void Reflect(Engine::Fields& fields) override;
    [[nodiscard]] const char* TypeName() const override { return "SelectionTimer"; }

private:
    Engine::Ref<Engine::Image> fill;
    Engine::Color endTimerColor{1, 0, 0, 1};
    float blinkThreshold = 0.1f;
    float blinkSpeed = 2;
    Engine::Color defaultColor = Engine::Color::White();
    Engine::Color endColor = Engine::Color::White();
};

}  // namespace GameAssets::Scripts::UI
