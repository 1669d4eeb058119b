#pragma once
#include "engine/core/Component.h"

namespace Tarvolin::Utilities {

/// Keeps the visible width of a 9:16 screen on any window shape: while enabled, the camera on its entity shows
/// the width a 9:16 view of its authored size would, and as much height as the shape gives.
class CameraAspect : public Engine::Component {
public:
    /// Width over height of the screens the world is authored for.
    static constexpr float ReferenceAspect = 9.f / 16.f;

    void AddRequiredComponents(Engine::Entity& entity) override;
    void OnActivated() override;
    void OnDeactivated() override;
    [[nodiscard]] const char* TypeName() const override { return "CameraAspect"; }
};

}  // namespace Tarvolin::Utilities
