#pragma once
// Turns a text key into the current language's text. Tables are JSON objects {"key": "text"} in
// <folder>/<language>.json; English is complete and every other language falls back to it key by key.
// Authored texts are the only formats: a player's input is only ever passed as an argument.
#include <cstdint>
#include <filesystem>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

class Localization {
public:
    /// Loads English and the language to show: `requestedLanguage` (the --lang option) when not empty, else the
    /// system locale (LC_ALL, LC_MESSAGES, LANG), else English. A language is a 2- or 3-letter code ("ru");
    /// anything else, or a language without a table, shows English with a warning.
    static void Initialize(std::filesystem::path localizationFolder, std::string requestedLanguage);

    /// The current language's text, else the English text, else the key itself (warned once per key).
    [[nodiscard]] static std::string Get(std::string_view key);
    /// Get(key) with each {0}, {1}, ... replaced by that argument. Arguments are inserted as they are and never
    /// read for placeholders; a placeholder without an argument stays as written.
    [[nodiscard]] static std::string Format(std::string_view key, std::initializer_list<std::string> args);
    [[nodiscard]] static std::string Format(std::string_view key, const std::vector<std::string>& args);

    /// The code of the language shown ("en", "ru").
    [[nodiscard]] static std::string Language();
    /// Switches to `language` from the folder given to Initialize (which must have been called), same fallbacks.
    static void SetLanguage(std::string language);
    /// Reads `language`'s table again after its file changed (live reload): English, or the language shown (another
    /// language's table is read when it is chosen, so that returns true at once). A missing or broken file is
    /// logged naming the file and what is wrong, and the last good texts stay: false then.
    static bool ReloadTable(std::string_view language);
    /// Goes up whenever the texts may have changed (a language switch, a reloaded table, Initialize): texts shown
    /// by key look themselves up again.
    [[nodiscard]] static uint64_t Revision();
    /// Forgets every table and the language; Get returns keys until the next Initialize.
    static void Reset();
};

}  // namespace Engine
