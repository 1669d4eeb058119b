#pragma once
#include "engine/core/Component.h"

namespace Engine {

class UiRect;

/// Base of the interface components that live beside a UiRect (graphics, groups, layouts, controls): adding one
/// adds the rect it needs, and the rect knows its parts without searching the entity every frame.
class UiComponent : public Component {
public:
    ~UiComponent() override;

    /// The rect of this component's entity; only valid on an entity (not on a detached instance).
    [[nodiscard]] UiRect& GetRect() const;
    void AddRequiredComponents(Entity& entity) override;

private:
    friend class UiRect;
    UiRect* rect = nullptr;  // the entity's rect; cleared by the rect when it goes first
};

}  // namespace Engine
