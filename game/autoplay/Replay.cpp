/*
 * Turns a recorded run into JSON text and back, and keeps frame lengths as runs of equal frames.
 * Parse reads the frame runs before the events and checkpoints, because their summed count is the
 * upper bound for every frame number that follows. The helpers report a bad field by throwing, and
 * Parse turns that into an error text and an empty result. ToText and Parse share one positional
 * layout for list entries, so a change to either needs the same change in the other.
 */
#include "game/autoplay/Replay.h"

#include <cmath>
#include <stdexcept>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

namespace Tarvolin::Autoplay {
namespace {

using nlohmann::json;

/// A field check failed: the message names the field and what it should have been.
struct ReplayFieldError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// The returned reference points into `object`, so it is good only while that JSON value lives
// unchanged.
const json& ReplayField(const json& object, const char* name, json::value_t type, const char* what) {
    auto found = object.find(name);
    if (found == object.end()) throw ReplayFieldError(fmt::format("it has no '{}'", name));
    // An exact type comparison would refuse ordinary integers, since nlohmann stores a parsed 5 as
    // unsigned and -5 as signed; is_number_integer accepts both. The float case likewise takes a
    // number written without a fraction.
    bool matches = type == json::value_t::number_integer ? found->is_number_integer()
                   : type == json::value_t::number_float ? found->is_number()
                                                         : found->type() == type;
    if (!matches) throw ReplayFieldError(fmt::format("its '{}' is not {}", name, what));
    return *found;
}

const json& ReplayArray(const json& object, const char* name, size_t most) {
    const json& value = ReplayField(object, name, json::value_t::array, "a list");
    // Tested before the caller loops over the list, so the bound holds for the work done as well
    // as for the memory taken.
    if (value.size() > most) throw ReplayFieldError(fmt::format("its '{}' has more than {} entries", name, most));
    return value;
}

/// ReplayEntry `index` of list `name`: an array of exactly `size` items.
const json& ReplayEntry(const json& list, const char* name, size_t index, size_t size) {
    // `index` must be below the list's size, as operator[] on a const array does not check it.
    const json& entry = list[index];
    // The size alone is not enough: an object with two members also has size 2. Messages count
    // entries from 1, so index 0 is reported as entry 1.
    if (!entry.is_array() || entry.size() != size)
        throw ReplayFieldError(fmt::format("entry {} of its '{}' is not a list of {} values", index + 1, name, size));
    return entry;
}

// `after` is the lowest frame allowed, itself included, so several events may share a frame. With
// `after` 7 and a `frameCount` of 10, frames 7 to 9 pass while 6 and 10 are refused.
int64_t ReplayFrameOf(const json& value, const char* name, size_t index, int64_t after, int64_t frameCount) {
    if (!value.is_number_integer())
        throw ReplayFieldError(fmt::format("entry {} of its '{}' has a frame that is not a whole number", index + 1,
                                           name));
    // An unsigned value too large for int64_t turns negative here and fails the next test, because
    // callers pass an `after` of 0 or more.
    int64_t frame = value.get<int64_t>();
    if (frame < after || frame >= frameCount)
        throw ReplayFieldError(fmt::format("entry {} of its '{}' is at frame {}, out of order or outside the run's "
                                           "{} frames",
                                           index + 1, name, frame, frameCount));
    return frame;
}

float ReplayCoordinate(const json& value, const char* name, size_t index) {
    // Screen points of any window stay far inside this; anything beyond is not a touch.
    constexpr double Farthest = 1e6;
    // The type is tested first, since get<double> throws its own, less telling error on a text.
    // The finite test is needed beside the distance test because a NaN compares false with
    // everything.
    if (!value.is_number() || !std::isfinite(value.get<double>()) || std::fabs(value.get<double>()) > Farthest)
        throw ReplayFieldError(fmt::format("entry {} of its '{}' has a position that is not a number within {:g}",
                                           index + 1, name, Farthest));
    return value.get<float>();
}

// Padded with zeros to 16 lowercase digits, the only form ReplayHashFrom takes: 255 becomes
// 00000000000000ff.
std::string ReplayHashText(uint64_t hash) { return fmt::format("{:016x}", hash); }

uint64_t ReplayHashFrom(const json& value, const char* name, size_t index) {
    if (!value.is_string() || value.get_ref<const std::string&>().size() != 16)
        throw ReplayFieldError(fmt::format("entry {} of its '{}' has a hash that is not 16 hexadecimal digits",
                                           index + 1, name));
    const std::string& text = value.get_ref<const std::string&>();
    // std::stoull would skip leading spaces, take a sign or a 0x prefix and stop quietly at the
    // first bad character, so the digits are checked beforehand. Sixteen hexadecimal digits fill
    // 64 bits exactly, so the conversion cannot overflow.
    if (text.find_first_not_of("0123456789abcdef") != std::string::npos)
        throw ReplayFieldError(fmt::format("entry {} of its '{}' has a hash that is not 16 hexadecimal digits",
                                           index + 1, name));
    return std::stoull(text, nullptr, 16);
}

}  // namespace

int64_t Replay::FrameCount() const {
    int64_t count = 0;
    for (const FrameRun& run : frameRuns) count += run.frames;
    return count;
}

// Walks the runs, taking each one's count off `frame` until the rest falls inside a run. With runs
// of 3 frames and 2 frames, frame 4 leaves 1 after the first run and gets the second's length;
// frame 5 leaves 0 after both and gets 0.
float Replay::FrameSeconds(int64_t frame) const {
    for (const FrameRun& run : frameRuns) {
        if (frame < run.frames) return run.seconds;
        frame -= run.frames;
    }
    return 0;
}

void Replay::AddFrame(float seconds) {
    // Lengths must be exactly equal to share a run: merging nearly equal ones would change the
    // length FrameSeconds gives back. Lengths 0.02, 0.02, 0.03 become {2, 0.02}, {1, 0.03}.
    if (!frameRuns.empty() && frameRuns.back().seconds == seconds) ++frameRuns.back().frames;
    else frameRuns.push_back({1, seconds});
}

std::string Replay::ToText() const {
    json runs = json::array(), touches = json::array(), typed = json::array(), checks = json::array();
    // A braced list of plain values becomes a JSON array, and Parse reads these items by position.
    for (const FrameRun& run : frameRuns) runs.push_back({run.frames, run.seconds});
    for (const PointerEvent& event : pointer) touches.push_back({event.frame, int(event.kind), event.x, event.y});
    for (const TextEvent& event : text) typed.push_back({event.frame, event.text});
    for (const Checkpoint& check : checkpoints) checks.push_back({check.frame, ReplayHashText(check.hash)});
    // Here every item is a pair led by a text, so nlohmann builds an object. A missing document is
    // written as null, which keeps it apart from a document that is an empty text.
    json file = {{"format", FormatVersion}, {"build", build},     {"seed", seed},
                 {"document", document ? json(*document) : json(nullptr)},
                 {"frames", runs},         {"pointer", touches}, {"text", typed},
                 {"checkpoints", checks},  {"result", result}};
    // dump throws on a text that is not valid UTF-8, so the build, document, typed text and result
    // must be.
    return file.dump();
}

std::optional<Replay> Replay::Parse(std::string_view text, std::string& error) {
    // Tested before parsing, as the parsed tree takes memory in proportion to the text.
    if (text.size() > MaxFileBytes) {
        error = fmt::format("the replay is {} bytes, more than the {} a replay may have", text.size(), MaxFileBytes);
        return std::nullopt;
    }
    // The `false` makes malformed text come back as a discarded value instead of an exception,
    // which the try block below would not catch.
    json file = json::parse(text, nullptr, false);
    if (file.is_discarded() || !file.is_object()) {
        error = "the replay is not a replay file (not a JSON object)";
        return std::nullopt;
    }
    try {
        Replay replay;
        // The format comes first, since the other fields can only be read by this layout's rules.
        const json& format = ReplayField(file, "format", json::value_t::number_integer, "a whole number");
        if (format.get<int64_t>() != FormatVersion)
            throw ReplayFieldError(fmt::format("it is of format {}, and this build reads format {}",
                                               format.get<int64_t>(), FormatVersion));
        replay.build = ReplayField(file, "build", json::value_t::string, "a text").get<std::string>();
        if (replay.build != TARVOLIN_VERSION)
            throw ReplayFieldError(fmt::format("it was recorded by build {}, and this is build {}: a match only "
                                               "replays on the build that played it",
                                               replay.build, TARVOLIN_VERSION));
        const json& seed = ReplayField(file, "seed", json::value_t::number_integer, "a whole number");
        // nlohmann keeps a whole number as unsigned unless it is negative, so this tests the sign
        // and lets seeds above the int64_t range through.
        if (!seed.is_number_unsigned()) throw ReplayFieldError("its 'seed' is negative");
        replay.seed = seed.get<uint64_t>();
        // A file without the field reads like one holding null. The conditional yields a temporary
        // copy, which the const reference keeps alive to the end of the block.
        const json& document = file.contains("document") ? file["document"] : json();
        if (!document.is_null()) {
            if (!document.is_string()) throw ReplayFieldError("its 'document' is neither a text nor null");
            if (document.get_ref<const std::string&>().size() > MaxDocumentBytes)
                throw ReplayFieldError(fmt::format("its 'document' is longer than {} bytes", MaxDocumentBytes));
            replay.document = document.get<std::string>();
        }
        const json& runs = ReplayArray(file, "frames", MaxEvents);
        int64_t frameCount = 0;
        for (size_t i = 0; i < runs.size(); ++i) {
            const json& run = ReplayEntry(runs, "frames", i, 2);
            // Capping each count before it is added keeps the sum from overflowing: it is at most
            // twice MaxFrames when the total is tested.
            if (!run[0].is_number_integer() || run[0].get<int64_t>() < 1 || run[0].get<int64_t>() > MaxFrames)
                throw ReplayFieldError(fmt::format("entry {} of its 'frames' has a count that is not 1 to {}", i + 1,
                                                   MaxFrames));
            // A value that is not a number becomes -1, so it fails the range test and gets the
            // same message.
            double seconds = run[1].is_number() ? run[1].get<double>() : -1;
            if (!(seconds > 0 && seconds <= MaxFrameSeconds))
                throw ReplayFieldError(fmt::format("entry {} of its 'frames' has a frame length that is not above 0 "
                                                   "and at most {} s",
                                                   i + 1, MaxFrameSeconds));
            frameCount += run[0].get<int64_t>();
            if (frameCount > MaxFrames) throw ReplayFieldError(fmt::format("it runs more than {} frames", MaxFrames));
            // ToText widened this length from a float, so narrowing it gives the recorded value
            // back exactly.
            replay.frameRuns.push_back({run[0].get<int64_t>(), run[1].get<float>()});
        }
        if (frameCount == 0) throw ReplayFieldError("it has no frames");
        const json& touches = ReplayArray(file, "pointer", MaxEvents);
        int64_t last = 0;
        for (size_t i = 0; i < touches.size(); ++i) {
            const json& touch = ReplayEntry(touches, "pointer", i, 4);
            // Each accepted frame becomes the lowest one allowed for the next entry, which keeps
            // the list in order without a sort.
            last = ReplayFrameOf(touch[0], "pointer", i, last, frameCount);
            // The range is settled here, before the cast to EPointer below.
            if (!touch[1].is_number_integer() || touch[1].get<int64_t>() < 0 || touch[1].get<int64_t>() > 2)
                throw ReplayFieldError(fmt::format("entry {} of its 'pointer' has a kind that is not 0 (press), 1 "
                                                   "(move) or 2 (release)",
                                                   i + 1));
            replay.pointer.push_back({last, EPointer(touch[1].get<int>()), ReplayCoordinate(touch[2], "pointer", i),
                                      ReplayCoordinate(touch[3], "pointer", i)});
        }
        const json& typed = ReplayArray(file, "text", MaxEvents);
        // Each list is ordered by itself, so the lower bound starts again from 0.
        last = 0;
        for (size_t i = 0; i < typed.size(); ++i) {
            const json& entry = ReplayEntry(typed, "text", i, 2);
            last = ReplayFrameOf(entry[0], "text", i, last, frameCount);
            if (!entry[1].is_string() || entry[1].get_ref<const std::string&>().size() > 4096)
                throw ReplayFieldError(fmt::format("entry {} of its 'text' is not a text of at most 4096 bytes", i + 1));
            replay.text.push_back({last, entry[1].get<std::string>()});
        }
        const json& checks = ReplayArray(file, "checkpoints", MaxEvents);
        last = 0;
        for (size_t i = 0; i < checks.size(); ++i) {
            const json& check = ReplayEntry(checks, "checkpoints", i, 2);
            // Checkpoints must rise strictly: after one at frame 29 the next may be at 30 but not
            // at 29. ReplayPlayer compares one checkpoint a frame, so a second at the same frame
            // would hold up all later ones.
            last = ReplayFrameOf(check[0], "checkpoints", i, i == 0 ? 0 : last + 1, frameCount);
            replay.checkpoints.push_back({last, ReplayHashFrom(check[1], "checkpoints", i)});
        }
        // Frames count from 0, so a run of 60 frames needs a checkpoint at 59.
        // ReplayPlayer::Matched depends on that last comparison.
        if (replay.checkpoints.empty() || replay.checkpoints.back().frame != frameCount - 1)
            throw ReplayFieldError("its last checkpoint is not at its last frame");
        replay.result = ReplayField(file, "result", json::value_t::string, "a text").get<std::string>();
        if (replay.result.size() > 4096) throw ReplayFieldError("its 'result' is longer than 4096 bytes");
        return replay;
    } catch (const std::exception& e) {
        // Every check above throws ReplayFieldError; anything else is a value nlohmann could not convert.
        error = fmt::format("the replay cannot be played: {}", e.what());
        return std::nullopt;
    }
}

}  // namespace Tarvolin::Autoplay
