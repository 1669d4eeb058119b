/*
 * Turns the argument strings into one CommandLine value, in two stages. A loop first walks the
 * arguments from left to right, matches each flag by its exact text, checks the value that follows
 * and stores it. A row of checks then looks at the flags together and refuses combinations that
 * make no sense, so the order in which the flags were typed does not matter to them. The first
 * problem met in either stage ends the parse with an empty result and its reason in `error`. The
 * small helpers at the top decide what counts as a name, a number or a list of kinds.
 */
#include "app/CommandLine.h"

#include <charconv>
#include <cmath>
#include <fmt/format.h>
#include <string_view>
#include <utility>

#include "game/debug/SkirmishKinds.h"

namespace Tarvolin::App {
namespace {
// Bounds both --arena and --generate-ground. The help text spells out "1 to 5" by hand, so a new
// arena has to be added there too.
constexpr int ArenaCount = 5;
// Neither '.' nor '/' is in the set, so a name such as "../x" fails on its first character and
// cannot lead out of the folder it is looked up in.
constexpr std::string_view NameCharacters = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789_-";

/// A name, not a path: it picks one of the files shipped under assets/.
bool IsName(const std::string& text) {
    // The empty test is needed on its own: searching an empty text for a forbidden character finds
    // none, which would otherwise pass as a valid name.
    return !text.empty() && text.find_first_not_of(NameCharacters) == std::string::npos;
}

template <typename T>
bool ParseNumber(const std::string& text, T& out) {
    // The number must fill the whole text. "12x" does parse as 12, but `ptr` then stops at the 'x'
    // instead of `end` and the result is false. Empty text, leading spaces, a leading '+' and
    // values too large for T fail as well. In a floating-point T "inf" and "nan" count as numbers,
    // so callers reading a double have to refuse those themselves.
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, out);
    return ec == std::errc() && ptr == end;
}

/// The kinds of a comma-separated list, "all" for every known one; nothing, with `error` filled, when the list
/// names an unknown kind or none.
std::optional<std::vector<std::string>> ParseKinds(const std::string& flag, const std::string& list,
                                                   std::string& error) {
    std::vector<std::string> kinds;
    // "all" is recognised only as the whole list; inside a longer list it is looked up like any
    // other kind name.
    if (list == "all") {
        for (const Debug::SkirmishKind& kind : Debug::SkirmishKinds::All()) kinds.emplace_back(kind.name);
        return kinds;
    }
    size_t start = 0;
    // The `<=` lets the last piece through even when it is empty. For "A,B" (size 3) the pieces
    // start at 0 and 2, and the next start, 4, ends the loop. For "A," (size 2) the second piece
    // starts at 2 and is the empty name, which goes through the same lookup instead of being
    // dropped. An empty list likewise gives one empty name.
    while (start <= list.size()) {
        // Without a further comma `find` returns npos, which is larger than any size, so the
        // minimum makes the last piece end with the list.
        size_t end = std::min(list.find(',', start), list.size());
        std::string name = list.substr(start, end - start);
        if (!Debug::SkirmishKinds::Find(name)) {
            error = fmt::format("{} needs unit kinds from {} (or all), comma separated, not '{}'", flag,
                                Debug::SkirmishKinds::Names(), name);
            return std::nullopt;
        }
        // Names are kept in the order given, and a kind named twice is stored twice.
        kinds.push_back(std::move(name));
        start = end + 1;
    }
    return kinds;
}

}  // namespace

// The ranges in this text are typed by hand, not filled in from MaxUnitsPerSide, MaxMatches,
// MaxJobs and MaxClockOffset. Whoever changes one of those limits, or adds a flag to Parse, has to
// edit the text as well.
std::string CommandLine::Usage() {
    return "usage: tarvolin [options]\n"
           "  --help              show this help and exit\n"
           "  --version           print the version and exit\n"
           "  --headless          run without a window or audio\n"
           "  --frames N          quit after N frames\n"
           "  --seconds S         quit after S seconds of game time (with a real-time cap)\n"
           "  --seed N            seed the random generator to replay a run\n"
           "  --data-dir DIR      where saves live (default: $XDG_DATA_HOME/tarvolin or ~/.local/share/tarvolin)\n"
           "  --assets DIR        authored assets folder (default: found beside the executable)\n"
           "  --lang CODE         language of the texts (en, ru) for this run; wins over the language chosen in the\n"
           "                      settings window (default: that choice, else the system's)\n"
           "  --log-level LEVEL   debug, info, warning, error or off (default: info)\n"
           "  --screenshot FILE   draw offscreen and write the last frame as a PNG when the run ends\n"
           "  --scene NAME        start the developer scene NAME (Sandbox, UIGallery, ...) instead of the game\n"
           "  --arena N           the arena (1 to 5): the one --scene Arena shows, the ground --scene Siege or Skirmish\n"
           "                      stands on (with both buildings)\n"
           "  --units N|card      with --scene Skirmish: N units of each kind a side (1 to 500), or as many as the\n"
           "                      kind's spawn card places\n"
           "  --kinds K,K|all     with --scene Skirmish: the kinds both sides place (class names)\n"
           "  --vs K,K            with --kinds: the opponent's kinds instead\n"
           "  --building NAME     with --scene Siege: the building to raise (StoneKeep, WoodenFort, TwinTowers)\n"
           "  --print-progress    print the saved progress on one line after start-up and exit\n"
           "  --dev               development build: turn on the developer aids (effect keys, live reload of edited\n"
           "                      assets: a headless run then keeps real-time pace, ...)\n"
           "  --generate-ground A with --dev: regenerate arena A's stored ground (1 to 5 or a level name) and exit\n"
           "  --start-chests      with --dev: after start-up, start opening the first waiting chest unless one is\n"
           "                      opening already (logs which, or why none)\n"
           "  --clock-offset S    with --dev: the wall clock reads S whole seconds later for this run (negative:\n"
           "                      earlier; at most 10 years either way)\n"
           "  --autoplay          a scripted player plays the player's side from the lobby through the windows\n"
           "                      (needs --headless or offscreen drawing); prints one line per finished match\n"
           "  --policy P          with --autoplay: how the player chooses, random (default) or greedy\n"
           "  --matches N         with --autoplay: play N matches (1 to 100000), then exit; 1 when one failed or the\n"
           "                      run stopped (--seconds, --frames) before N\n"
           "  --screenshots DIR   draw offscreen and write a PNG of the frame into DIR (made when missing) every\n"
           "                      --every seconds of game time, named by the time so they sort\n"
           "  --every S           with --screenshots: seconds of game time between two pictures (above 0)\n"
           "  --record FILE       with --autoplay: write each finished match's record into FILE, one JSON line each\n"
           "  --simulate N        balance simulator: play N matches (1 to 100000) headless from fresh saves, each\n"
           "                      seeded from --seed, and write tables and charts into --out DIR\n"
           "  --jobs J            with --simulate: worker processes at a time (1 to 256; default: all cores)\n"
           "  --out DIR           with --simulate: the folder for matches.csv, cards.csv, units.csv and the charts\n"
           "  --replay FILE       play a replay again (in a window, or --headless) and check it ends as recorded\n";
}

// `args` must not include the program's own name, since the first entry is already read as a flag.
// A flag given twice keeps its last value. --help and --version only set their fields and do not
// stop the parse, so "--help --bogus" is still an error.
std::optional<CommandLine> CommandLine::Parse(const std::vector<std::string>& args, std::string& error) {
    CommandLine cl;
    // The policy field starts out as Random, so its value cannot tell whether --policy was given.
    // This flag can, which lets "--policy random" without a scripted player be refused too.
    bool seenPolicy = false;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& flag = args[i];
        // Fetches the value of the current flag and moves `i` onto it, so the loop's own increment
        // then goes on to the next flag. Call it once per flag. The next argument is taken
        // whatever it looks like: in "--lang --dev" the language becomes "--dev". At the end of
        // the arguments it fills `error` and returns null, and the branch only has to return.
        // `flag` stays bound to the flag's own text while `i` moves.
        auto value = [&](const char* what) -> const std::string* {
            if (i + 1 >= args.size()) {
                error = fmt::format("{} needs {}", flag, what);
                return nullptr;
            }
            return &args[++i];
        };
        if (flag == "--policy") seenPolicy = true;
        if (flag == "--help" || flag == "-h") {
            cl.help = true;
        } else if (flag == "--version") {
            cl.version = true;
        } else if (flag == "--headless") {
            cl.headless = true;
        } else if (flag == "--frames") {
            const std::string* v = value("a number of frames");
            int n = 0;
            if (!v) return std::nullopt;
            // Zero is accepted here and stored, which differs from leaving the option empty.
            if (!ParseNumber(*v, n) || n < 0) {
                error = fmt::format("--frames needs a whole number of frames, not '{}'", *v);
                return std::nullopt;
            }
            cl.frames = n;
        } else if (flag == "--units") {
            const std::string* v = value("a number of units or 'card'");
            int n = 0;
            if (!v) return std::nullopt;
            // "card" and a number are two answers to the same question, so each clears the other
            // and the last one given holds: "--units 20 --units card" leaves `units` empty and
            // `unitsFromCards` true.
            if (*v == "card") {
                cl.unitsFromCards = true;
                cl.units.reset();
                continue;
            }
            // The scene places them all at once: a bound keeps a typo from building a world that never ends loading.
            if (!ParseNumber(*v, n) || n < 1 || n > MaxUnitsPerSide) {
                error = fmt::format("--units needs a whole number from 1 to {} or 'card', not '{}'", MaxUnitsPerSide,
                                    *v);
                return std::nullopt;
            }
            cl.units = n;
            cl.unitsFromCards = false;
        } else if (flag == "--kinds" || flag == "--vs") {
            const std::string* v = value("unit kinds");
            if (!v) return std::nullopt;
            // ParseKinds has already filled `error`, naming the flag, when it returns nothing. A
            // repeated flag replaces the earlier list; the two are not joined.
            auto kinds = ParseKinds(flag, *v, error);
            if (!kinds) return std::nullopt;
            (flag == "--kinds" ? cl.kinds : cl.vs) = std::move(*kinds);
        } else if (flag == "--seconds") {
            const std::string* v = value("a number of seconds");
            if (!v) return std::nullopt;
            double s = 0;
            // The finite test is not covered by the sign test: "nan" parses, and a comparison of
            // NaN with 0 is false, so it would slip past `s < 0`. "inf" would pass too.
            if (!ParseNumber(*v, s) || !std::isfinite(s) || s < 0) {
                error = fmt::format("--seconds needs a number of seconds, not '{}'", *v);
                return std::nullopt;
            }
            cl.seconds = s;
        } else if (flag == "--seed") {
            const std::string* v = value("a number");
            if (!v) return std::nullopt;
            // With an unsigned type the parser does not accept a minus sign, so "-1" is refused
            // and does not wrap round to a huge seed.
            uint64_t seed = 0;
            if (!ParseNumber(*v, seed)) {
                error = fmt::format("--seed needs a whole non-negative number, not '{}'", *v);
                return std::nullopt;
            }
            cl.seed = seed;
        } else if (flag == "--data-dir") {
            const std::string* v = value("a folder");
            if (!v) return std::nullopt;
            // Stored as typed; whether the folder exists is not looked at during parsing.
            cl.dataDir = *v;
        } else if (flag == "--assets") {
            const std::string* v = value("a folder");
            if (!v) return std::nullopt;
            cl.assetsDir = *v;
        } else if (flag == "--lang") {
            const std::string* v = value("a language code");
            if (!v) return std::nullopt;
            cl.language = *v;
        } else if (flag == "--log-level") {
            const std::string* v = value("a level");
            if (!v) return std::nullopt;
            // ParseLevel writes straight into the field, so there is no separate value to store on
            // success.
            if (!Engine::Log::ParseLevel(*v, cl.logLevel)) {
                error = fmt::format("--log-level needs debug, info, warning, error or off, not '{}'", *v);
                return std::nullopt;
            }
        } else if (flag == "--dev") {
            cl.dev = true;
        } else if (flag == "--print-progress") {
            cl.printProgress = true;
        } else if (flag == "--screenshot") {
            const std::string* v = value("a file");
            if (!v) return std::nullopt;
            cl.screenshot = *v;
        } else if (flag == "--scene" || flag == "--building") {
            const std::string* v = value(flag == "--scene" ? "a scene name" : "a building name");
            if (!v) return std::nullopt;
            // A name, not a path: it picks one of the files shipped under assets/.
            if (!IsName(*v)) {
                error = fmt::format("{} needs a name of letters, digits, '_' or '-', not '{}'", flag, *v);
                return std::nullopt;
            }
            (flag == "--scene" ? cl.scene : cl.building) = *v;
        } else if (flag == "--generate-ground") {
            const std::string* v = value("an arena");
            if (!v) return std::nullopt;
            int number = 0;
            // A number in range becomes a level name: "3" is stored as "Arena3". A number out of
            // range, such as "7", falls through to the name test and is refused there for its
            // leading digit, so it is reported as a bad arena and not looked up as a level called
            // "7".
            if (ParseNumber(*v, number) && number >= 1 && number <= ArenaCount) {
                // Both ways of naming an arena end in this one non-empty string, and the --dev
                // check further down relies on that to see that the flag was given.
                cl.generateGround = fmt::format("Arena{}", number);
            } else if (IsName(*v) && (v->front() < '0' || v->front() > '9')) {
                cl.generateGround = *v;
            } else {
                error = fmt::format("--generate-ground needs an arena 1 to {} or a level template's name of letters, "
                                    "digits, '_' or '-', not '{}'",
                                    ArenaCount, *v);
                return std::nullopt;
            }
        } else if (flag == "--start-chests") {
            cl.startChests = true;
        } else if (flag == "--clock-offset") {
            const std::string* v = value("a number of seconds");
            if (!v) return std::nullopt;
            int64_t offset = 0;
            // The limit is 10 mean Gregorian years of 31556952 seconds, so 315569520 is the
            // largest offset accepted and -315569520 the smallest. The value is parsed as a plain
            // 64-bit count and becomes a duration after the range check.
            if (!ParseNumber(*v, offset) || offset < -MaxClockOffset.count() || offset > MaxClockOffset.count()) {
                error = fmt::format("--clock-offset needs a whole number of seconds from -{0} to {0} (10 years), "
                                    "not '{1}'",
                                    MaxClockOffset.count(), *v);
                return std::nullopt;
            }
            cl.clockOffset = std::chrono::seconds(offset);
        } else if (flag == "--autoplay") {
            cl.autoplay = true;
        } else if (flag == "--policy") {
            const std::string* v = value("a policy");
            if (!v) return std::nullopt;
            auto policy = Autoplay::PolicyFactory::Parse(*v);
            if (!policy) {
                error = fmt::format("--policy needs random or greedy, not '{}'", *v);
                return std::nullopt;
            }
            cl.policy = *policy;
        } else if (flag == "--matches") {
            const std::string* v = value("a number of matches");
            if (!v) return std::nullopt;
            int n = 0;
            if (!ParseNumber(*v, n) || n < 1 || n > MaxMatches) {
                error = fmt::format("--matches needs a whole number from 1 to {}, not '{}'", MaxMatches, *v);
                return std::nullopt;
            }
            cl.matches = n;
        } else if (flag == "--screenshots") {
            const std::string* v = value("a folder");
            if (!v) return std::nullopt;
            if (v->empty()) {
                error = "--screenshots needs a folder, not an empty name";
                return std::nullopt;
            }
            cl.screenshots = *v;
        } else if (flag == "--every") {
            const std::string* v = value("a number of seconds");
            if (!v) return std::nullopt;
            double s = 0;
            // Zero is refused here, unlike for --seconds, because this is the gap between two
            // pictures.
            if (!ParseNumber(*v, s) || !std::isfinite(s) || s <= 0) {
                error = fmt::format("--every needs a number of seconds above 0, not '{}'", *v);
                return std::nullopt;
            }
            cl.every = s;
        } else if (flag == "--record" || flag == "--out" || flag == "--replay") {
            const std::string* v = value(flag == "--out" ? "a folder" : "a file");
            if (!v) return std::nullopt;
            if (v->empty()) {
                error = fmt::format("{} needs a name, not an empty one", flag);
                return std::nullopt;
            }
            (flag == "--record" ? cl.record : flag == "--out" ? cl.out : cl.replay) = *v;
        } else if (flag == "--simulate" || flag == "--jobs") {
            const std::string* v = value(flag == "--jobs" ? "a number of workers" : "a number of matches");
            if (!v) return std::nullopt;
            int n = 0;
            // The two flags share everything but their upper bound: 256 for --jobs and 100000 for
            // --simulate.
            int most = flag == "--jobs" ? MaxJobs : MaxMatches;
            if (!ParseNumber(*v, n) || n < 1 || n > most) {
                error = fmt::format("{} needs a whole number from 1 to {}, not '{}'", flag, most, *v);
                return std::nullopt;
            }
            (flag == "--jobs" ? cl.jobs : cl.simulate) = n;
        } else if (flag == "--arena") {
            const std::string* v = value("an arena number");
            if (!v) return std::nullopt;
            int number = 0;
            if (!ParseNumber(*v, number) || number < 1 || number > ArenaCount) {
                error = fmt::format("--arena needs an arena 1 to {}, not '{}'", ArenaCount, *v);
                return std::nullopt;
            }
            cl.arena = number;
        } else {
            // Anything that is not a known flag ends up here, including a stray word without
            // dashes.
            error = fmt::format("unknown option '{}'", flag);
            return std::nullopt;
        }
    }
    // Each row pairs "was it asked for" with the flag to name in the message. A further aid that
    // needs --dev takes one more row. When several are given without --dev, the first row that
    // applies is the one reported.
    const std::pair<bool, std::string_view> developmentAids[] = {{!cl.generateGround.empty(), "--generate-ground"},
                                                                 {cl.startChests, "--start-chests"},
                                                                 {cl.clockOffset.has_value(), "--clock-offset"}};
    for (auto [asked, aid] : developmentAids) {
        if (asked && !cl.dev) {
            error = fmt::format("{} is a development aid: add --dev", aid);
            return std::nullopt;
        }
    }
    // This has to run before the Skirmish check below, which does not test `vs` itself: once past
    // this point, a list in `vs` means there is one in `kinds` too.
    if (!cl.vs.empty() && cl.kinds.empty()) {
        error = "--vs names the opponent's kinds against the player's: add --kinds";
        return std::nullopt;
    }
    if ((!cl.kinds.empty() || cl.units || cl.unitsFromCards) && cl.scene != "Skirmish") {
        error = "--kinds, --vs and --units pick what the Skirmish scene places: use them with --scene Skirmish";
        return std::nullopt;
    }
    // Tests whether --simulate was given; its number was already held to at least 1 above.
    if (cl.simulate) {
        if (!cl.out) {
            error = "--simulate writes its tables and charts into a folder: add --out DIR";
            return std::nullopt;
        }
        // --kinds, --vs and --units need no mention here: they got past the check above only
        // together with a scene, and any scene is refused by this one.
        if (cl.autoplay || !cl.scene.empty() || cl.replay || cl.matches) {
            error = "--simulate starts its own scripted players: leave out --autoplay, --matches, --scene and --replay";
            return std::nullopt;
        }
    } else if (cl.jobs || cl.out) {
        error = "--jobs and --out belong to the simulator: add --simulate N";
        return std::nullopt;
    }
    // With --autoplay or --simulate the arena is where the scripted player plays, so no scene is
    // needed for it.
    if (cl.arena && cl.scene != "Arena" && cl.scene != "Siege" && cl.scene != "Skirmish" && !cl.autoplay &&
        !cl.simulate) {
        error = "--arena picks what a developer scene stands on or where the scripted player plays: use it with "
                "--scene Arena, Siege or Skirmish, --autoplay or --simulate";
        return std::nullopt;
    }
    // --simulate excuses --policy only, since --simulate together with --matches was turned away
    // earlier.
    if (!cl.autoplay && !cl.simulate && (cl.matches || seenPolicy)) {
        error = "--policy and --matches tell the scripted player how to play: add --autoplay";
        return std::nullopt;
    }
    // This also rules out --record with --simulate, because the simulator does not accept
    // --autoplay.
    if (cl.record && !cl.autoplay) {
        error = "--record writes what the scripted player played: add --autoplay";
        return std::nullopt;
    }
    if (cl.replay && (cl.autoplay || !cl.scene.empty())) {
        error = "--replay plays the recorded touches: leave out --autoplay and --scene";
        return std::nullopt;
    }
    if (cl.autoplay && !cl.scene.empty()) {
        error = "--autoplay plays the game from its lobby: leave out --scene";
        return std::nullopt;
    }
    // The player's touches come through the scripted input, which only headless and offscreen runs install.
    if (cl.autoplay && !cl.headless && !cl.screenshot && !cl.screenshots) {
        error = "--autoplay touches the screen through scripted input: add --headless (or --screenshots DIR)";
        return std::nullopt;
    }
    // Comparing the two presences refuses either flag alone and accepts both or neither.
    if (cl.screenshots.has_value() != cl.every.has_value()) {
        error = "--screenshots DIR and --every S go together: a folder and the seconds between two pictures";
        return std::nullopt;
    }
    return cl;
}

}  // namespace Tarvolin::App
