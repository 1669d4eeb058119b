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
    /// The saved document's text once the loaded document's changes are stored, or "" when none is stored.
    static std::string Stored() {
        if (PlayerProgress::HasInstance()) {
            EXPECT_TRUE(PlayerProgress::Instance().Flush());
        }
        return Store().GetString(PlayerProgress::PrefsKey).value_or("");
    }
    /// Stores `text` as the saved document and loads it; the document loaded before can no longer overwrite it.
    static PlayerProgress& LoadFrom(std::string_view text) {
        PlayerProgress::ClearInstance();
        EXPECT_TRUE(Store().SetString(PlayerProgress::PrefsKey, text));
        PlayerProgress::Load();
        return PlayerProgress::Instance();
    }
    /// Overwrites the stored document with a marker once earlier saves have landed, so a test can tell whether
    /// anything saved since.
    static void MarkStored() {
        if (PlayerProgress::HasInstance()) {
            ASSERT_TRUE(PlayerProgress::Instance().Flush());
        }
        ASSERT_TRUE(Store().SetString(PlayerProgress::PrefsKey, marker));
    }
    [[nodiscard]] static bool SavedSinceMark() { return Stored() != marker; }

private:
    static constexpr std::string_view marker = "unchanged since the mark";
};

}  // namespace Tarvolin::Testing
