/*
 * Switches a group's three values together and decides whether a rect is interactable by walking
 * up its parents. A disabled group is ignored, while one enabled non-interactable group, on the
 * rect or above it, is enough to refuse.
 */
#include "engine/ui/UiGroup.h"

#include "engine/assets/Fields.h"
#include "engine/ui/UiRect.h"

namespace Engine {

void UiGroup::Show() {
    opacity = 1;
    interactable = true;
    blocksPointer = true;
}

void UiGroup::Hide() {
    opacity = 0;
    interactable = false;
    blocksPointer = false;
}

bool UiGroup::InteractableAt(const UiRect& rect) {
    for (const UiRect* r = &rect; r; r = r->ParentRect())
        if (const UiGroup* g = r->Group(); g && g->Enabled() && !g->interactable) return false;
    return true;
}

void UiGroup::Reflect(Fields& f) {
    f.Field("opacity", opacity, {0, 1});
    f.Field("interactable", interactable);
    f.Field("blocksPointer", blocksPointer);
}

}  // namespace Engine
