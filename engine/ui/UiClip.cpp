/*
 * Answers with the sliced inside of the first running Image among the rect's graphics, or with the
 * box unchanged when there is none.
 */
#include "engine/ui/UiClip.h"

#include "engine/ui/Image.h"
#include "engine/ui/UiRect.h"

namespace Engine {

Rect UiClip::Inside(const Rect& box) const {
    for (UiGraphic* graphic : GetRect().Graphics())
        if (const auto* image = dynamic_cast<const Image*>(graphic); image && image->IsRunning())
            return image->SlicedInside(box);
    return box;
}

}  // namespace Engine
