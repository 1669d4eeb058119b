#include "engine/ui/LayoutGroup.h"

#include <algorithm>

#include "engine/assets/Fields.h"
#include "engine/core/Entity.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/UiLayout.h"
#include "engine/ui/UiRect.h"

namespace Engine {

void LayoutGroup::RefreshNow() { UiLayout::Refresh(GetRect()); }

std::vector<UiRect*> LayoutGroup::ArrangedChildren() const {
    std::vector<UiRect*> result;
    for (Transform* child : GetTransform().Children()) {
        Entity& entity = child->GetEntity();
        if (!entity.IsActive() || entity.IsDestroying()) continue;
        UiRect* rect = UiRect::Of(entity);
        if (!rect) continue;
        const LayoutElement* element = rect->Element();
        if (element && element->Enabled() && element->IgnoreLayout()) continue;
        result.push_back(rect);
    }
    return result;
}

void LayoutGroup::PlaceChild(UiRect& child, const Rect& own, Vector2 offset, Vector2 size) {
    child.anchorMin = child.anchorMax = {0, 1};
    child.extraSize = size;
    // The anchor point is the parent's top-left corner; the pivot sits inside the child's box.
    child.offset = {offset.x + child.pivot.x * size.x, -(offset.y + (1 - child.pivot.y) * size.y)};
    child.placed = false;  // the group owns the position: a stray move of the transform is not added to it
    child.Place(own);
}

Vector2 LayoutGroup::InnerSize() const {
    Vector2 size = GetRect().Size();
    return {std::max(0.f, size.x - padding.left - padding.right), std::max(0.f, size.y - padding.top - padding.bottom)};
}

void LayoutGroup::Reflect(Fields& f) {
    f.Field("padding", padding);
    f.Field("childAlignment", childAlignment);
}

}  // namespace Engine
