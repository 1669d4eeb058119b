#pragma once
#include <vector>

#include "engine/audio/SoundVoice.h"

namespace Engine {

class Fields;

/// Notes on a grid of even steps, for tunes and beats: every note of every voice becomes one layer of the recipe.
/// Authored in a recipe as "sequence": {"tempo": 96, "stepsPerBeat": 2, "loop": true, "voices": [...]}.
struct SoundSequence {
    /// Longest grid a sequence may fill, in seconds; notes starting later are dropped (with a warning at load).
    static constexpr float MaxSeconds = 60;

    /// Beats per minute (20 to 300).
    float tempo = 120;
    /// Steps per beat: 2 gives eighth notes in common time (1 to 8).
    int stepsPerBeat = 2;
    /// True: the sound is exactly one grid long and a note's tail past the end comes back at the start, so the sound
    /// loops without a seam. False: the sound lasts until its last note has rung out.
    bool loop = false;
    std::vector<SoundVoice> voices;

    /// Seconds of one step.
    [[nodiscard]] float StepSeconds() const { return 60 / tempo / float(stepsPerBeat); }
    /// Seconds of the grid: the longest voice's steps times its repeats, at most MaxSeconds; 0 without voices.
    [[nodiscard]] float Length() const;
    /// Every note as a layer of its voice's instrument, delayed to its step and tuned to its note.
    [[nodiscard]] std::vector<SoundLayer> Layers() const;
    void Reflect(Fields& fields);
};

}  // namespace Engine
