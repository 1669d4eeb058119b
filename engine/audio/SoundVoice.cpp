/*
 * Turns a voice's note text into one frequency per step. ParseSteps splits on spaces and hands
 * whatever is not a rest or an "x" to NoteFrequency, whose 0 for a bad name makes it a rest.
 * Reflect runs the same parser after reading, only to report the first bad token, and clamps the
 * repeat count.
 */
#include "engine/audio/SoundVoice.h"

#include <algorithm>
#include <cmath>
#include <fmt/format.h>

#include "engine/assets/Fields.h"

namespace Engine {
namespace {
constexpr int MaxVoiceRepeat = 64;

/// Hertz of a note name such as "C4", "F#3" or "Bb2" in equal temperament (A4 = 440 Hz); 0 when it is no note.
float NoteFrequency(std::string_view token) {
    static constexpr int Semitones[] = {9, 11, 0, 2, 4, 5, 7};  // A B C D E F G, counted from C
    if (token.size() < 2 || token[0] < 'A' || token[0] > 'G') return 0;
    int semitone = Semitones[token[0] - 'A'];
    size_t at = 1;
    // The semitone may leave 0 to 11 here: Cb4 gives -1 and so lands on B3.
    if (token[at] == '#') ++semitone, ++at;
    else if (token[at] == 'b') --semitone, ++at;
    // Exactly one octave digit must end the name, so "C10" and "F#" are rejected; the length test
    // comes first and guards the index.
    if (at + 1 != token.size() || token[at] < '0' || token[at] > '8') return 0;
    // A4 gives 12 * 5 + 9 = 69, where the exponent is 0, hence 440 Hz; C4 gives 60, about 261.6
    // Hz.
    int midi = 12 * (token[at] - '0' + 1) + semitone;
    return float(440.0 * std::pow(2.0, (midi - 69) / 12.0));
}
}  // namespace

std::vector<float> SoundVoice::ParseSteps(std::string_view notes, std::string* unreadable) {
    std::vector<float> steps;
    size_t at = 0;
    while (at < notes.size()) {
        size_t start = notes.find_first_not_of(' ', at);
        if (start == std::string_view::npos) break;
        size_t end = std::min(notes.find(' ', start), notes.size());
        std::string_view token = notes.substr(start, end - start);
        float hertz = token == "." ? 0 : token == "x" ? -1 : NoteFrequency(token);
        if (token != "." && hertz == 0 && unreadable && unreadable->empty()) *unreadable = std::string(token);
        steps.push_back(hertz);
        at = end;
    }
    return steps;
}

void SoundVoice::Reflect(Fields& f) {
    f.Field("instrument", instrument);
    f.Field("notes", notes);
    f.Field("repeat", repeat);
    if (!f.IsReading()) return;
    std::string unreadable;
    (void)ParseSteps(notes, &unreadable);
    if (!unreadable.empty())
        f.Warning(fmt::format("field 'notes': '{}' is no note (C4, F#3, Bb2), 'x' or '.'; it plays as a rest", unreadable));
    if (repeat < 1 || repeat > MaxVoiceRepeat) {
        int kept = std::clamp(repeat, 1, MaxVoiceRepeat);
        f.Warning(fmt::format("field 'repeat': {} is outside 1 to {}; using {}", repeat, MaxVoiceRepeat, kept));
        repeat = kept;
    }
}

}  // namespace Engine
