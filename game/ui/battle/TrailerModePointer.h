#pragma once
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/tween/TweenHandle.h"

namespace Engine {
class Fields;
}

namespace Tarvolin::UI {

/// A pointer graphic for screen recordings: it follows the finger or mouse on an overlay canvas, easing toward it,
/// and shrinks while pressed so taps read on video.
class TrailerModePointer final : public Engine::Component {
public:
    /// Takes the graphic's scale as the one it returns to.
    void OnFirstFrame() override;
    /// Shrinks on a press, grows back on a release, and moves moveSpeed × frame time of the way to the pointer.
    void OnFrame() override;
    /// "moveSpeed" (0 to 100, per second), "pressedScaleMultiplier" (0 to 1), "scaleDuration" (seconds, 0 to 5).
    void Reflect(Engine::Fields& fields) override;
    [[nodiscard]] const char* TypeName() const override { return "TrailerModePointer"; }

private:
    void ScaleTo(Engine::Vector3 scale);

    float moveSpeed = 10;
    float pressedScaleMultiplier = 0.8f;
    float scaleDuration = 0.1f;
    Engine::Vector3 defaultScale{1, 1, 1};
    Engine::TweenHandle scaleTween;
};

}  // namespace Tarvolin::UI
