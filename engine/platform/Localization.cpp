/*
 * Serves translated texts from one shared LocalizationState: the shown language's table is
 * searched first, then the English one, then the key itself is returned. Initialize has to come
 * first, as it sets the folder that SetLanguage and ReloadTable read from. JSON files pass through
 * ReadTable, leniently when a language is chosen (LoadTable) and strictly on a reload, so a
 * half-edited file cannot push out good texts. The state has no lock, so calls from different
 * threads must not overlap. Changes to the tables raise `revision`, which callers compare to know
 * when to look texts up again.
 */
#include "engine/platform/Localization.h"

#include <fmt/format.h>

#include <algorithm>
#include <cassert>
#include <cstdlib>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <set>
#include <span>

#include "engine/core/Log.h"
#include "engine/platform/PrintableText.h"

namespace Engine {
namespace {
namespace fs = std::filesystem;
using Table = std::map<std::string, std::string, std::less<>>;

constexpr const char* localizationLog = "Localization";
constexpr const char* englishCode = "en";

struct LocalizationState {
    std::optional<fs::path> folder;  // set by Initialize
    std::string language = englishCode;
    Table english;
    Table current;  // empty while the language is English
    std::set<std::string, std::less<>> warnedKeys;
    uint64_t revision = 0;
};

LocalizationState& Current() {
    static LocalizationState state;
    return state;
}

bool IsAsciiLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }

std::string Lowercase(std::string text) {
    for (char& c : text) {
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    }
    return text;
}

// The code also names a file, so it is letters only: no value can reach outside the folder.
bool IsLanguageCode(std::string_view code) {
    return code.size() >= 2 && code.size() <= 3 && std::ranges::all_of(code, IsAsciiLetter);
}

// "ru_RU.UTF-8" -> "ru"; "C" and "POSIX" name no language.
std::string LanguageFromLocale() {
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(name);
        // The first variable with a value decides, even when it names no language: LC_ALL="C" with
        // LANG="ru_RU.UTF-8" gives an empty result, which Initialize turns into English.
        if (!value || !*value) continue;
        std::string_view locale(value);
        if (locale.size() >= 2 && IsAsciiLetter(locale[0]) && IsAsciiLetter(locale[1])) {
            return Lowercase(std::string(locale.substr(0, 2)));
        }
        return {};
    }
    return {};
}

// nullopt when there is no such file or it is broken; `problem` says which (empty: no file). With `strict`, a key
// without a text breaks the file too; otherwise it is reported and skipped.
std::optional<Table> ReadTable(const fs::path& file, bool strict, std::string& problem) {
    problem.clear();
    std::error_code error;
    if (!fs::exists(file, error)) return std::nullopt;
    std::ifstream stream(file, std::ios::binary);
    if (!stream) {
        problem = fmt::format("{}: cannot be opened", file.string());
        return std::nullopt;
    }
    nlohmann::json document;
    try {
        document = nlohmann::json::parse(stream);
    } catch (const nlohmann::json::exception& failure) {
        problem = fmt::format("{}: not valid JSON ({})", file.string(), failure.what());
        return std::nullopt;
    }
    if (!document.is_object()) {
        problem = fmt::format("{}: must be a JSON object of key to text, found {}", file.string(), document.type_name());
        return std::nullopt;
    }
    Table table;
    for (const auto& [key, text] : document.items()) {
        if (!text.is_string()) {
            std::string wrong = fmt::format("{}: key {} must have a text, found {}", file.string(), PrintableText(key),
                                            text.type_name());
            if (strict) {
                problem = std::move(wrong);
                return std::nullopt;
            }
            Log::Error(localizationLog, wrong + "; skipped");
            continue;
        }
        table.emplace(key, text.get<std::string>());
    }
    return table;
}

// nullopt when there is no such file; a broken file is reported and reads as an empty table.
std::optional<Table> LoadTable(const fs::path& file) {
    std::string problem;
    std::optional<Table> table = ReadTable(file, false, problem);
    if (table || problem.empty()) return table;
    Log::Error(localizationLog, problem + "; its texts are missing");
    // An empty table still counts as found, so ApplyLanguage selects the language, its texts fall
    // back to English, and a later ReloadTable can bring in the repaired file.
    return Table{};
}

fs::path TableFile(const fs::path& folder, std::string_view language) {
    return folder / fmt::format("{}.json", language);
}

void ApplyLanguage(LocalizationState& state, std::string requested) {
    std::string language = Lowercase(std::move(requested));
    // English is put in place before any check, so each early return below leaves a consistent
    // state. The folder must already be set, as it is dereferenced further down.
    state.current.clear();
    state.language = englishCode;
    if (language == englishCode) return;
    if (!IsLanguageCode(language)) {
        Log::Warning(localizationLog,
                     fmt::format("language {} is not a 2- or 3-letter code; showing English", PrintableText(language)));
        return;
    }
    auto table = LoadTable(TableFile(*state.folder, language));
    if (!table) {
        Log::Warning(localizationLog, fmt::format("no table for language \"{}\" in {}; showing English", language,
                                            state.folder->string()));
        return;
    }
    state.current = std::move(*table);
    state.language = std::move(language);
}

const std::string* Find(const Table& table, std::string_view key) {
    auto found = table.find(key);
    return found == table.end() ? nullptr : &found->second;
}

std::string Expand(std::string_view text, std::span<const std::string> args) {
    // More digits than this is no index any argument list reaches, and would overflow.
    constexpr size_t maxIndexDigits = 6;
    // For example, "{0}/{1}" with the arguments "{1}" and "9" gives "{1}/9", because an inserted
    // argument goes straight to `out` and is not scanned again.
    std::string out;
    size_t at = 0;
    while (at < text.size()) {
        if (text[at] == '{') {
            size_t end = at + 1;
            size_t index = 0;
            // `end - at` starts at 1, so at most six digits are read: in "{1234567}" the scan
            // stops at the 7, which is not '}', and the text stays as written.
            while (end < text.size() && end - at <= maxIndexDigits && text[end] >= '0' && text[end] <= '9') {
                index = index * 10 + static_cast<size_t>(text[end] - '0');
                ++end;
            }
            // `end > at + 1` demands at least one digit, so "{}" is copied literally, as is "{2}"
            // with two arguments.
            if (end > at + 1 && end < text.size() && text[end] == '}' && index < args.size()) {
                out += args[index];
                at = end + 1;
                continue;
            }
        }
        out += text[at++];
    }
    return out;
}
}  // namespace

void Localization::Initialize(fs::path localizationFolder, std::string requestedLanguage) {
    // Reset assigns into the same static object, so references to it stay good, and it raises the
    // revision, which ApplyLanguage does not do.
    Reset();
    LocalizationState& state = Current();
    state.folder = std::move(localizationFolder);
    fs::path englishFile = TableFile(*state.folder, englishCode);
    if (auto table = LoadTable(englishFile)) {
        state.english = std::move(*table);
    } else {
        Log::Error(localizationLog, fmt::format("{}: missing; texts will show their keys", englishFile.string()));
    }
    if (requestedLanguage.empty()) requestedLanguage = LanguageFromLocale();
    // A locale that names no language (unset, "C", "C.UTF-8") means English, which needs no warning.
    ApplyLanguage(state, requestedLanguage.empty() ? std::string(englishCode) : std::move(requestedLanguage));
}

std::string Localization::Get(std::string_view key) {
    LocalizationState& state = Current();
    if (const std::string* text = Find(state.current, key)) return *text;
    if (const std::string* text = Find(state.english, key)) return *text;
    if (!state.warnedKeys.contains(key)) {
        // Remembered so that a text asked for repeatedly logs its missing key once, until a reload
        // or Reset clears the set.
        state.warnedKeys.emplace(key);
        Log::Warning(localizationLog, fmt::format("no text for key {}; showing the key", PrintableText(key)));
    }
    return std::string(key);
}

std::string Localization::Format(std::string_view key, std::initializer_list<std::string> args) {
    // The temporary string from Get lives until the full expression ends, so the view Expand reads
    // stays valid.
    return Expand(Get(key), std::span(args.begin(), args.size()));
}

std::string Localization::Format(std::string_view key, const std::vector<std::string>& args) {
    return Expand(Get(key), args);
}

std::string Localization::Language() { return Current().language; }

void Localization::SetLanguage(std::string language) {
    assert(Current().folder && "Localization::SetLanguage: call Localization::Initialize first");
    // In builds with NDEBUG the assert is gone, and this check keeps ApplyLanguage from
    // dereferencing an empty folder.
    if (!Current().folder) return;
    ApplyLanguage(Current(), std::move(language));
    // Raised even when the request fell back to English, since the texts shown may have changed
    // either way.
    ++Current().revision;
}

bool Localization::ReloadTable(std::string_view language) {
    LocalizationState& state = Current();
    if (!state.folder) return false;
    bool english = language == englishCode;
    // Past this line the name is "en" or the shown language, both already accepted codes, which is
    // why IsLanguageCode is not asked again.
    if (!english && language != state.language) return true;  // not shown: read when it is chosen
    fs::path file = TableFile(*state.folder, language);
    std::string problem;
    // Strict reading: an entry like "title": 5 is skipped at Initialize, but here it rejects the
    // whole file and the old table stays.
    std::optional<Table> table = ReadTable(file, true, problem);
    if (!table) {
        Log::Error(localizationLog, fmt::format("{}; not reloaded, the last good texts stay in use",
                                          problem.empty() ? file.string() + ": missing" : problem));
        return false;
    }
    (english ? state.english : state.current) = std::move(*table);
    // Keys the new table still lacks are warned about afresh.
    state.warnedKeys.clear();
    ++state.revision;
    return true;
}

uint64_t Localization::Revision() { return Current().revision; }

void Localization::Reset() {
    // The revision keeps counting: a text laid out before the reset must not take the next table for its own.
    uint64_t revision = Current().revision + 1;
    // With a revision of 4, `revision` above is 5; this assignment sets the stored count back to 0
    // and the next line makes it 5.
    Current() = LocalizationState{};
    Current().revision = revision;
}

}  // namespace Engine
