#pragma once
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace Tarvolin::Utilities {

/// Lifts an element out of its place in the hierarchy (above a full-screen overlay) without it moving: when created
/// it remembers its parent, world position and world scale, and every frame it stands at that world position with
/// its local scale set so its world scale stays the same under whatever parent it has.
class ParentChanger : public Engine::Component {
public:
    /// Moves the entity under `parent`, keeping where it is on screen.
    void SetNewParent(Engine::Transform& parent);
    /// Moves it back under the parent it had, at the remembered position and scale, and removes this component.
    void SetDefaultParent();

    void OnCreated() override;
    void OnFrame() override;
    [[nodiscard]] const char* TypeName() const override { return "ParentChanger"; }

private:
    void Hold();

    Engine::Ref<Engine::Transform> defaultParent;
    Engine::Vector3 worldPosition;
    Engine::Vector3 worldScale{1, 1, 1};
    Engine::Vector2 defaultOffset;  // the element's offset under its own parent, canvas units
    bool missingParentReported = false;
};

}  // namespace Tarvolin::Utilities
