/*
 * Passes the preferred sizes and the opt-out flag to Fields under their stored names.
 */
#include "engine/ui/LayoutElement.h"

#include "engine/assets/Fields.h"

namespace Engine {

void LayoutElement::Reflect(Fields& f) {
    f.Field("preferredWidth", preferredWidth);
    f.Field("preferredHeight", preferredHeight);
    f.Field("ignoreLayout", ignoreLayout);
}

}  // namespace Engine
