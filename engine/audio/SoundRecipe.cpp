#include "engine/audio/SoundRecipe.h"

#include <algorithm>

#include "engine/assets/Fields.h"

namespace Engine {

float SoundRecipe::Duration() const {
    float end = 0;
    for (auto& layer : layers) end = std::max(end, layer.End());
    return end;
}

void SoundRecipe::Reflect(Fields& f) {
    f.Field("volume", volume, {0, 1});
    f.Field("layers", layers);
    if (f.IsReading() && layers.empty()) f.Error("field 'layers': a sound recipe needs at least one layer; this one is silent");
}

}  // namespace Engine
