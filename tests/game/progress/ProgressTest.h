#pragma once
#include <string>
#include <string_view>

#include "engine/platform/PreferenceStore.h"
#include "game/progress/PlayerProgress.h"
#include "tests/game/core/GameCoreTest.h"

namespace Tarvolin::Testing {

/// A test with the in-memory preference store and no loaded progress (the loaded one is cleared afterwards).
class ProgressTest : public GameCoreTest {
protected:
    using PlayerProgress = Progress::PlayerProgress;

    static Engine::PreferenceStore& Store() { return Engine::PreferenceStore::Current(); }
    /// The saved document's text, or "" when none is stored.
    static std::string Stored() { return Store().GetString(PlayerProgress::PrefsKey).value_or(""); }
    /// Stores `text` as the saved document and loads it.
    static PlayerProgress& LoadFrom(std::string_view text) {
        EXPECT_TRUE(Store().SetString(PlayerProgress::PrefsKey, text));
        PlayerProgress::Load();
        return PlayerProgress::Instance();
    }
    /// Overwrites the stored document with a marker, so a test can tell whether anything saved since.
    static void MarkStored() { ASSERT_TRUE(Store().SetString(PlayerProgress::PrefsKey, marker)); }
    [[nodiscard]] static bool SavedSinceMark() { return Stored() != marker; }

private:
    static constexpr std::string_view marker = "unchanged since the mark";
};

}  // namespace Tarvolin::Testing
