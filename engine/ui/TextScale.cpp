/*
 * Holds one process-wide text size factor, kept within its limits.
 */
#include "engine/ui/TextScale.h"

#include <algorithm>
#include <cmath>

namespace Engine {
namespace {
float& SharedTextScale() {
    static float factor = 1;
    return factor;
}
}  // namespace

float TextScale::Factor() { return SharedTextScale(); }

void TextScale::Set(float factor) {
    // std::clamp would pass a NaN through, since its comparisons are all false.
    if (std::isnan(factor)) return;
    SharedTextScale() = std::clamp(factor, Smallest, Largest);
}

void TextScale::Reset() { SharedTextScale() = 1; }

}  // namespace Engine
