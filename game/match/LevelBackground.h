#pragma once
#include "engine/core/Component.h"

namespace Engine {
class Fields;
}

namespace Tarvolin::Levels {

/// Puts an arena's background canvas behind the battle: when created it turns the canvas on its entity into a
/// camera canvas facing the main camera at `planeDistance` world units. Without a canvas it logs and does nothing.
class LevelBackground final : public Engine::Component {
public:
    /// "planeDistance" (world units in front of the camera, above its near clip distance to be drawn).
    void Reflect(Engine::Fields& fields) override;
    void OnCreated() override;
    [[nodiscard]] const char* TypeName() const override { return "LevelBackground"; }

private:
    float planeDistance = 1;
};

}  // namespace Tarvolin::Levels
