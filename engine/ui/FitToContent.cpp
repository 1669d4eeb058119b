/*
 * Exchanges the two axis switches under their authored field names.
 */
#include "engine/ui/FitToContent.h"

#include "engine/assets/Fields.h"

namespace Engine {

void FitToContent::Reflect(Fields& f) {
    f.Field("fitWidth", fitWidth);
    f.Field("fitHeight", fitHeight);
}

}  // namespace Engine
