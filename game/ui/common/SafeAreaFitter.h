#pragma once
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace Tarvolin::Utilities {

/// Before its first frame, fits its element to the device's safe area (the part of the screen no notch or rounded
/// corner covers) by setting its anchors to that area's share of the screen. On a desktop the safe area is the
/// whole game view.
class SafeAreaFitter : public Engine::Component {
public:
    /// The safe area in screen pixels (origin bottom-left).
    [[nodiscard]] static Engine::Rect SafeArea();

    void AddRequiredComponents(Engine::Entity& entity) override;
    void OnFirstFrame() override;
    [[nodiscard]] const char* TypeName() const override { return "SafeAreaFitter"; }
};

}  // namespace Tarvolin::Utilities
