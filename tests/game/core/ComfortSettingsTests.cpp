/*
 * Checks that player settings take effect when set, reach the preference store and come back after
 * a simulated restart. The fixture points storage at a temporary folder, and Restart puts the
 * in-memory state back to defaults before loading, so a value that survives must have come from
 * the store. One table drives a test of valid changes, another a test of stored values that
 * loading has to refuse. A separate test covers a language given on the command line.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/platform/DataFolder.h"
#include "engine/platform/Localization.h"
#include "engine/platform/PreferenceStore.h"
#include "engine/ui/TextScale.h"
#include "game/core/ComfortSettings.h"
#include "tests/engine/platform/TemporaryFolder.h"
#include "tests/game/core/GameCoreTest.h"
#include "tests/support/CaseName.h"

namespace {
using Tarvolin::ComfortSettings;
using Tarvolin::ETextSize;

/// Settings kept in a real preference folder of the test's own, so a restart reads what the files hold.
class ComfortSettingsTest : public Tarvolin::Testing::GameCoreTest {
protected:
    void SetUp() override {
        GameCoreTest::SetUp();
        // The override comes before the store is reset and prepared, so that the store works in
        // the test's folder.
        Engine::DataFolder::SetOverride(folder.Path());
        Engine::PreferenceStore::ResetToDefault();
        // Prepare returns an error text, empty on success. A fatal failure here keeps the test
        // body from running.
        ASSERT_EQ(Engine::PreferenceStore::Current().Prepare(), "");
    }
    /// What a new run does: every setting back to its default, then read from the store.
    static void Restart(bool languageOnCommandLine = false) {
        ComfortSettings::Reset();
        // Set explicitly, so that a "ru" left from before the restart cannot pass for a loaded
        // one.
        Engine::Localization::SetLanguage("en");
        ComfortSettings::Load(languageOnCommandLine);
    }
    Engine::Testing::TemporaryFolder folder;
};

struct SettingCase {
    const char* name;
    std::function<void()> change;
    // Reads the live state and must be false under the defaults.
    std::function<bool()> applied;
};
class EachSetting : public ComfortSettingsTest, public ::testing::WithParamInterface<SettingCase> {};

TEST_P(EachSetting, AppliesAtOnceAndSurvivesARestart) {
    // Without this guard, a change equal to the default would pass both later checks even if
    // nothing was saved.
    ASSERT_FALSE(GetParam().applied()) << "the default differs from the change";
    GetParam().change();
    EXPECT_TRUE(GetParam().applied()) << "at once";
    Restart();
    EXPECT_TRUE(GetParam().applied()) << "after a restart";
}

INSTANTIATE_TEST_SUITE_P(
    Cases, EachSetting,
    ::testing::Values(
        SettingCase{"language", [] { ComfortSettings::SetLanguage("ru"); },
                    [] { return Engine::Localization::Language() == "ru"; }},
        SettingCase{"text size", [] { ComfortSettings::SetTextSize(ETextSize::Largest); },
                    [] { return ComfortSettings::TextSize() == ETextSize::Largest && Engine::TextScale::Factor() == 1.5f; }},
        SettingCase{"reduced motion", [] { ComfortSettings::SetMotionReduced(true); },
                    [] { return ComfortSettings::IsMotionReduced() && ComfortSettings::MotionTimeScale() < 1; }},
        SettingCase{"full screen", [] { ComfortSettings::SetFullScreen(true); },
                    [] { return ComfortSettings::IsFullScreen(); }}),
    Tarvolin::Testing::ByName{});

TEST_F(ComfortSettingsTest, TheCommandLineLanguageWinsOverTheSavedOneForThatRun) {
    ComfortSettings::SetLanguage("ru");
    // With the flag set, Load must leave the language alone, so the "en" set by Restart plays the
    // part of the command line's choice.
    Restart(true);
    EXPECT_EQ(Engine::Localization::Language(), "en");
    Restart(false);
    EXPECT_EQ(Engine::Localization::Language(), "ru") << "the saved choice is still there for the next run";
}

struct StoredValueCase {
    const char* name;
    std::string_view key;
    const char* value;
};
class AStoredValueNotAmongTheChoices : public ComfortSettingsTest,
                                       public ::testing::WithParamInterface<StoredValueCase> {};

TEST_P(AStoredValueNotAmongTheChoices, IsIgnoredWithAWarningAndTheDefaultStays) {
    // Written straight to the store, past the setters, as a hand-edited file would be.
    ASSERT_TRUE(Engine::PreferenceStore::Current().SetString(GetParam().key, GetParam().value));
    Restart();
    EXPECT_EQ(Engine::Localization::Language(), "en");
    EXPECT_EQ(ComfortSettings::TextSize(), ETextSize::Normal);
    EXPECT_EQ(Engine::TextScale::Factor(), 1);
    EXPECT_FALSE(ComfortSettings::IsMotionReduced());
    EXPECT_TRUE(HasLog(Engine::ELogLevel::Warning, {std::string(GetParam().key), "not one of its choices"}));
}

// A partly valid value is refused whole: "150%" starts with a number but still leaves the text
// size at Normal.
INSTANTIATE_TEST_SUITE_P(
    Cases, AStoredValueNotAmongTheChoices,
    ::testing::Values(StoredValueCase{"unknown language", ComfortSettings::LanguageKey, "xx"},
                      StoredValueCase{"language as a path", ComfortSettings::LanguageKey, "../../etc/passwd"},
                      StoredValueCase{"text size not offered", ComfortSettings::TextSizeKey, "500"},
                      StoredValueCase{"text size not a number", ComfortSettings::TextSizeKey, "150%"},
                      StoredValueCase{"motion switch not on or off", ComfortSettings::ReducedMotionKey, "yes"},
                      StoredValueCase{"window place cut short", ComfortSettings::WindowPlaceKey, "10 20 300"}),
    Tarvolin::Testing::ByName{});

}  // namespace
