#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/SoundLayer.h"

namespace Engine {

class Fields;

/// One line of a SoundSequence: an instrument played on the steps of a pattern. Authored as
/// {"instrument": {layer}, "notes": "C4 . E4 . G4 x . .", "repeat": 2}.
struct SoundVoice {
    /// What each note sounds like; its delay is ignored (the step decides when a note starts) and its envelope's
    /// duration is every note's length, so notes may ring over the following steps.
    SoundLayer instrument;
    /// One token per step, separated by spaces: a note name (C4, F#3, Bb2; A4 = 440 Hz) plays the instrument at that
    /// pitch (a slide to `endFrequency` keeps its ratio), "x" plays it as authored, "." is a rest.
    std::string notes;
    /// How many times the pattern plays, one after another (1 to 64).
    int repeat = 1;

    /// Hertz of each step of `notes`: 0 for a rest, -1 for "x". A token that is none of these is a rest, and the
    /// first such token is put in `unreadable` when it is given.
    [[nodiscard]] static std::vector<float> ParseSteps(std::string_view notes, std::string* unreadable = nullptr);
    /// An unreadable token or a repeat outside 1 to 64 is reported, and plays as a rest or the nearest count.
    void Reflect(Fields& fields);
};

}  // namespace Engine
