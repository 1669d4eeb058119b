/*
 * Links a component to its entity's UiRect, created on demand; the destructor skips the detach
 * when the rect, destroyed first, has already cleared the pointer.
 */
#include "engine/ui/UiComponent.h"

#include <cassert>

#include "engine/core/Entity.h"
#include "engine/ui/UiRect.h"

namespace Engine {

UiComponent::~UiComponent() {
    if (rect) rect->Detach(*this);
}

UiRect& UiComponent::GetRect() const {
    assert(rect && "UiComponent::GetRect: the component is on no entity (or its rect was destroyed)");
    return *rect;
}

void UiComponent::AddRequiredComponents(Entity& entity) {
    UiRect& found = entity.FindOrAdd<UiRect>();
    found.Attach(*this);
}

}  // namespace Engine
