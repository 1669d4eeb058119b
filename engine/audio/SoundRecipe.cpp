/*
 * Joins a recipe's own layers with the layers its sequence expands into, and derives the sound's
 * length from that joined list or, when looping, from the sequence grid.
 */
#include "engine/audio/SoundRecipe.h"

#include <algorithm>

#include "engine/assets/Fields.h"

namespace Engine {

float SoundRecipe::Duration() const {
    if (Loops()) return sequence.Length();
    float end = 0;
    // An end includes the delay: 0.3 s of envelope delayed by 1 s ends at 1.3 s.
    for (auto& layer : AllLayers()) end = std::max(end, layer.End());
    return end;
}

std::vector<SoundLayer> SoundRecipe::AllLayers() const {
    std::vector<SoundLayer> all = layers;
    std::vector<SoundLayer> notes = sequence.Layers();
    all.insert(all.end(), notes.begin(), notes.end());
    return all;
}

void SoundRecipe::Reflect(Fields& f) {
    f.Field("volume", volume, {0, 1});
    f.Field("layers", layers);
    f.Field("sequence", sequence);
    if (f.IsReading() && layers.empty() && sequence.voices.empty())
        f.Error("field 'layers': a sound recipe needs at least one layer or sequence voice; this one is silent");
}

}  // namespace Engine
