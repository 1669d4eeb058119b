/*
 * Reflects the authored colour and hit-testing; the tint stays run-time state.
 */
#include "engine/ui/UiGraphic.h"

#include "engine/assets/Fields.h"

namespace Engine {

void UiGraphic::Reflect(Fields& f) {
    f.Field("color", color);
    f.Field("hitTestable", hitTestable);
}

}  // namespace Engine
