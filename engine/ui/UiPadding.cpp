/*
 * Exposes the four sides as fields named as in the authored object.
 */
#include "engine/ui/UiPadding.h"

#include "engine/assets/Fields.h"

namespace Engine {

void UiPadding::Reflect(Fields& f) {
    f.Field("left", left);
    f.Field("right", right);
    f.Field("top", top);
    f.Field("bottom", bottom);
}

}  // namespace Engine
