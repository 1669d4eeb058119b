/*
 * Checks which language Localization settles on, how it loads that language's JSON table, and how
 * texts are looked up and filled in. The fixture writes small English and Russian tables to a
 * temporary folder and unsets the locale variables; each test then calls Initialize and follows
 * the results through Get, Format and Language. Localization is reached only through static calls,
 * so its state is shared by the whole process and is reset after each test. A LogCapture has to
 * exist before the call whose messages it counts. The last test runs on the game's own tables
 * instead.
 */
#include <fmt/format.h>

#include <gtest/gtest.h>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/platform/Localization.h"
#include "tests/engine/platform/LogCapture.h"
#include "tests/engine/platform/ScopedEnvironment.h"
#include "tests/engine/platform/TemporaryFolder.h"
#include "tests/support/CaseName.h"

namespace Engine {
namespace {
namespace fs = std::filesystem;
using Testing::LogCapture;

// Tables of the test's own in a temporary folder, and no locale from the machine running the tests.
class LocalizationTables : public testing::Test {
protected:
    void SetUp() override {
        // Initialize consults these variables when no language is requested, so they are unset
        // first; otherwise the outcome would depend on the machine.
        for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) environment.Set(name, std::nullopt);
        // Only title and greeting exist in both tables. The keys only_en, swap and gap are English
        // alone, so with Russian active they show the fallback.
        WriteTable("en", R"({"title": "Title", "greeting": "Hello, {0}!", "only_en": "English only",
                             "swap": "{1} before {0}", "gap": "{0} and {1} and {2}"})");
        WriteTable("ru", R"({"title": "Заголовок", "greeting": "Привет, {0}!"})");
    }
    void TearDown() override { Localization::Reset(); }

    void WriteTable(std::string_view language, std::string_view json) {
        // The stream is a temporary, closed at the end of the statement, so the table is complete
        // before Localization reads it. Writing the same language again replaces the whole file.
        std::ofstream(Folder() / fmt::format("{}.json", language), std::ios::binary) << json;
    }
    [[nodiscard]] fs::path Folder() const { return root.Path(); }

    Testing::TemporaryFolder root;
    Testing::ScopedEnvironment environment;
};

TEST_F(LocalizationTables, FallsBackToEnglishThenToTheKeyWarningOncePerKey) {
    LogCapture log;
    Localization::Initialize(Folder(), "ru");
    EXPECT_EQ(Localization::Language(), "ru");
    EXPECT_EQ(Localization::Get("title"), "Заголовок");
    EXPECT_EQ(Localization::Get("only_en"), "English only");
    // Taking a text from the English table is quiet, although the Russian one lacks only_en. Only
    // a key missing from both is warned about.
    EXPECT_EQ(log.Count(ELogLevel::Warning), 0);

    EXPECT_EQ(Localization::Get("no_such_key"), "no_such_key");
    EXPECT_EQ(Localization::Get("no_such_key"), "no_such_key");
    EXPECT_EQ(Localization::Get("other_missing"), "other_missing");
    EXPECT_EQ(log.Count(ELogLevel::Warning, {"no_such_key"}), 1);
    // Three lookups of two missing keys give two warnings: one for no_such_key, asked twice, and
    // one for other_missing.
    EXPECT_EQ(log.Count(ELogLevel::Warning), 2);
}

TEST_F(LocalizationTables, SwitchesLanguageAndForgetsEverythingOnReset) {
    Localization::Initialize(Folder(), "en");
    EXPECT_EQ(Localization::Get("title"), "Title");
    Localization::SetLanguage("ru");
    EXPECT_EQ(Localization::Get("title"), "Заголовок");
    Localization::SetLanguage("en");
    EXPECT_EQ(Localization::Get("title"), "Title");

    LogCapture log;
    Localization::Reset();
    EXPECT_EQ(Localization::Language(), "en");
    // The lower-case result is the key itself, not the English text "Title": after Reset the
    // language reads "en", but no table is loaded.
    EXPECT_EQ(Localization::Get("title"), "title");
}

// For the three variables, nullopt means unset while an empty string means set but empty. Both
// must lead on to the next source.
struct LocaleCase {
    std::string name;
    std::string requested;
    std::optional<std::string> all, messages, lang;
    std::string expected;
};

class LocalizationLanguage : public LocalizationTables, public testing::WithParamInterface<LocaleCase> {};

TEST_P(LocalizationLanguage, ComesFromTheRequestElseTheSystemLocaleElseEnglish) {
    const LocaleCase& c = GetParam();
    environment.Set("LC_ALL", c.all);
    environment.Set("LC_MESSAGES", c.messages);
    environment.Set("LANG", c.lang);
    LogCapture log;
    Localization::Initialize(Folder(), c.requested);
    EXPECT_EQ(Localization::Language(), c.expected);
}

// Columns: name, requested, LC_ALL, LC_MESSAGES, LANG, expected.
constexpr std::nullopt_t unset = std::nullopt;
// The first source that is not empty decides, in the order request, LC_ALL, LC_MESSAGES, LANG,
// even when it has no table: "de" requested with LANG "ru_RU.UTF-8" gives "en", not "ru". In the
// same way "C" in LC_ALL ends the search. Region and encoding are dropped, so "ru_RU.UTF-8"
// selects "ru".
INSTANTIATE_TEST_SUITE_P(
    Locales, LocalizationLanguage,
    testing::Values(LocaleCase{"RequestOverLang", "ru", unset, unset, "en_US.UTF-8", "ru"},
                    LocaleCase{"RequestInCapitals", "RU", unset, unset, unset, "ru"},
                    LocaleCase{"RequestOverLcAll", "en", "ru_RU.UTF-8", unset, unset, "en"},
                    LocaleCase{"LangWhenNothingIsRequested", "", unset, unset, "ru_RU.UTF-8", "ru"},
                    LocaleCase{"LcMessagesOverLang", "", unset, "ru_RU", "en_US.UTF-8", "ru"},
                    LocaleCase{"LcAllOverEverything", "", "ru_RU.UTF-8", "en_US", "en_US", "ru"},
                    LocaleCase{"CLocaleInLcAllIsEnglish", "", "C", unset, "ru_RU.UTF-8", "en"},
                    LocaleCase{"EmptyVariablesAreSkipped", "", "", "", "ru", "ru"},
                    LocaleCase{"EnglishWithoutAnyLocale", "", unset, unset, unset, "en"},
                    LocaleCase{"EnglishForALanguageWithoutATable", "", unset, unset, "fr_FR.UTF-8", "en"},
                    LocaleCase{"EnglishForARequestWithoutATable", "de", unset, unset, "ru_RU.UTF-8", "en"}),
    Tarvolin::Testing::ByName{});

TEST_F(LocalizationTables, ShowsEnglishWithAWarningForALanguageWithoutATable) {
    LogCapture log;
    Localization::Initialize(Folder(), "de");
    EXPECT_EQ(Localization::Language(), "en");
    EXPECT_EQ(Localization::Get("title"), "Title");
    EXPECT_EQ(log.Count(ELogLevel::Warning, {"\"de\""}), 1);
}

// The language names a file, so a requested value must never lead outside the tables' folder.
TEST_F(LocalizationTables, NeverReadsATableOutsideItsFolder) {
    // The tables' folder is put one level down so that "../xx" leads to a file that really exists.
    // If it were read, title would be "outside"; with no file there, the English fallback would
    // hide the escape.
    fs::create_directories(Folder() / "Localization");
    fs::copy_file(Folder() / "en.json", Folder() / "Localization" / "en.json");
    WriteTable("xx", R"({"title": "outside"})");
    LogCapture log;
    for (const char* request : {"../xx", "/etc/passwd", "ru/../../xx", "r\nu"}) {
        Localization::Initialize(Folder() / "Localization", request);
        EXPECT_EQ(Localization::Language(), "en") << request;
        EXPECT_EQ(Localization::Get("title"), "Title") << request;
    }
    // The message must hold the characters \x0a in place of the line break, so the requested value
    // stays on one log line.
    EXPECT_EQ(log.Count(ELogLevel::Warning, {"\"r\\x0au\""}), 1);
}

TEST_F(LocalizationTables, TreatsABrokenTableAsEmptyAndNamesTheFile) {
    // The text ends after a comma and does not parse. The title before the break must be dropped
    // too, hence the English "Title" below.
    WriteTable("ru", R"({"title": "Заголовок", )");
    LogCapture log;
    Localization::Initialize(Folder(), "ru");
    EXPECT_EQ(Localization::Get("title"), "Title");
    EXPECT_EQ(log.Count(ELogLevel::Error, {(Folder() / "ru.json").string()}), 1);
}

TEST_F(LocalizationTables, SkipsEntriesThatAreNotTextAndRefusesATableThatIsNotAnObject) {
    WriteTable("ru", R"({"title": 5, "greeting": "Привет, {0}!"})");
    LogCapture log;
    Localization::Initialize(Folder(), "ru");
    EXPECT_EQ(Localization::Get("title"), "Title");
    EXPECT_EQ(Localization::Get("greeting"), "Привет, {0}!");
    EXPECT_EQ(log.Count(ELogLevel::Error, {"ru.json", "\"title\""}), 1);

    // Russian is already the current language here, so this part also needs SetLanguage to read
    // the file again rather than keep the earlier table.
    WriteTable("ru", R"(["Заголовок"])");
    Localization::SetLanguage("ru");
    EXPECT_EQ(Localization::Get("title"), "Title");
    EXPECT_EQ(log.Count(ELogLevel::Error, {"ru.json", "object"}), 1);
}

TEST_F(LocalizationTables, ShowsKeysWhenTheEnglishTableIsMissing) {
    fs::remove(Folder() / "en.json");
    LogCapture log;
    Localization::Initialize(Folder(), "ru");
    EXPECT_EQ(Localization::Get("title"), "Заголовок");
    EXPECT_EQ(Localization::Get("only_en"), "only_en");
    EXPECT_EQ(log.Count(ELogLevel::Error, {"en.json"}), 1);
}

TEST_F(LocalizationTables, FillsPlaceholdersWithArgumentsAsTheyAre) {
    Localization::Initialize(Folder(), "en");
    EXPECT_EQ(Localization::Format("greeting", {"Ann"}), "Hello, Ann!");
    EXPECT_EQ(Localization::Format("swap", {"first", "second"}), "second before first");
    EXPECT_EQ(Localization::Format("greeting", {"{0}{1}"}), "Hello, {0}{1}!") << "arguments are never expanded";
    // Shows that filling is a single pass. Replacing {0} and then {1} over the whole text would
    // turn "{1} before {0}" into "{1} before {1}" and then "x before x".
    EXPECT_EQ(Localization::Format("swap", std::vector<std::string>{"{1}", "x"}), "x before {1}");
    EXPECT_EQ(Localization::Format("gap", {"a"}), "a and {1} and {2}") << "placeholders without arguments stay";
    EXPECT_EQ(Localization::Format("title", {"unused"}), "Title");
    Localization::SetLanguage("ru");
    EXPECT_EQ(Localization::Format("greeting", {"Аня"}), "Привет, Аня!");
}

// There is no fixture here, so Reset is called by hand before the log is checked. Asking for "en"
// outright keeps the machine's locale out of it.
TEST(LocalizationAssets, HaveTheGameTitleInEveryLanguageAndNoKeyMissingInEnglish) {
    fs::path folder = fs::path(TARVOLIN_SOURCE_ASSETS) / "Localization";
    LogCapture log;
    Localization::Initialize(folder, "en");
    EXPECT_EQ(Localization::Get("app_title"), "Tarvolin");
    Localization::SetLanguage("ru");
    EXPECT_EQ(Localization::Language(), "ru");
    EXPECT_EQ(Localization::Get("app_title"), "Тарволин");
    Localization::Reset();
    EXPECT_TRUE(log.Records().empty());

    auto english = nlohmann::json::parse(std::ifstream(folder / "en.json"));
    auto russian = nlohmann::json::parse(std::ifstream(folder / "ru.json"));
    // Only this direction is checked, because English is the fallback: a key missing in Russian
    // still shows a text, while one missing in English could show only its name.
    for (const auto& [key, text] : russian.items()) {
        EXPECT_TRUE(english.contains(key)) << key << " is in ru.json but not in en.json";
    }
}

}  // namespace
}  // namespace Engine
