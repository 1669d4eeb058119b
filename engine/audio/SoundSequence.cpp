/*
 * Expands voices written as step patterns into plain sound layers, each delayed to its step and
 * tuned to its note. Reflect brings the tempo and the steps per beat into range first, because the
 * step length that Length and Layers use divides by both. The pattern text is parsed anew on each
 * call, so nothing derived is stored.
 */
#include "engine/audio/SoundSequence.h"

#include <algorithm>
#include <fmt/format.h>

#include "engine/assets/Fields.h"

namespace Engine {
namespace {
constexpr int MaxStepsPerBeat = 8;

/// Steps of one voice over all its repeats.
size_t GridSteps(const SoundVoice& voice) { return SoundVoice::ParseSteps(voice.notes).size() * size_t(voice.repeat); }
}  // namespace

float SoundSequence::Length() const {
    size_t steps = 0;
    for (const SoundVoice& voice : voices) steps = std::max(steps, GridSteps(voice));
    // At tempo 120 with 2 steps per beat a step is 0.25 s, so 4 tokens repeated twice fill 2 s.
    return std::min(float(steps) * StepSeconds(), MaxSeconds);
}

std::vector<SoundLayer> SoundSequence::Layers() const {
    std::vector<SoundLayer> layers;
    float step = StepSeconds();
    for (const SoundVoice& voice : voices) {
        std::vector<float> steps = SoundVoice::ParseSteps(voice.notes);
        for (size_t i = 0; i < steps.size() * size_t(voice.repeat); ++i) {
            float hertz = steps[i % steps.size()];
            float start = float(i) * step;
            if (hertz == 0) continue;
            // Starts only grow within a voice, so the rest of it can be skipped; the next voice
            // begins again at 0.
            if (start >= MaxSeconds) break;
            SoundLayer note = voice.instrument;
            note.delay = start;
            if (hertz > 0) {
                // The slide keeps its interval: a note an octave up slides to an end an octave up.
                if (note.endFrequency > 0) note.endFrequency *= hertz / note.frequency;
                // Set last, since the slide's ratio needs the authored frequency: 440 sliding to
                // 220, played at 880, ends at 440.
                note.frequency = hertz;
            }
            layers.push_back(note);
        }
    }
    return layers;
}

void SoundSequence::Reflect(Fields& f) {
    f.Field("tempo", tempo, {20, 300});
    f.Field("stepsPerBeat", stepsPerBeat);
    f.Field("loop", loop);
    f.Field("voices", voices);
    if (!f.IsReading()) return;
    if (stepsPerBeat < 1 || stepsPerBeat > MaxStepsPerBeat) {
        int kept = std::clamp(stepsPerBeat, 1, MaxStepsPerBeat);
        f.Warning(fmt::format("field 'stepsPerBeat': {} is outside 1 to {}; using {}", stepsPerBeat, MaxStepsPerBeat, kept));
        stepsPerBeat = kept;
    }
    size_t steps = 0;
    for (const SoundVoice& voice : voices) steps = std::max(steps, GridSteps(voice));
    if (float(steps) * StepSeconds() > MaxSeconds)
        f.Warning(fmt::format("the sequence is {:.1f} s long; notes after {} s are left out",
                              float(steps) * StepSeconds(), MaxSeconds));
}

}  // namespace Engine
