/*
 * Checks that haptic presets reach the backend only while haptics are enabled, and that the SDL
 * backend copes without a controller. The preset tests install a recording backend and read back
 * what it was asked to play.
 */
#include <gtest/gtest.h>

#include "engine/platform/Haptics.h"
#include "engine/platform/RecordingHapticsBackend.h"
#include "engine/platform/SdlHapticsBackend.h"

namespace Engine {
namespace {

class HapticsPresets : public testing::Test {
protected:
    void SetUp() override {
        auto backend = std::make_unique<RecordingHapticsBackend>();
        // The pointer must be taken before the move, which leaves the unique_ptr empty.
        recording = backend.get();
        Haptics::Use(std::move(backend));
    }
    void TearDown() override { Haptics::Reset(); }

    RecordingHapticsBackend* recording = nullptr;  // owned by Haptics until TearDown
};

TEST_F(HapticsPresets, PlayOnlyWhileHapticsAreOn) {
    EXPECT_TRUE(Haptics::IsEnabled());
    Haptics::Play(EHapticPreset::Success);
    Haptics::SetEnabled(false);
    EXPECT_FALSE(Haptics::IsEnabled());
    Haptics::Play(EHapticPreset::Failure);
    Haptics::Play(EHapticPreset::HeavyImpact);
    Haptics::SetEnabled(true);
    Haptics::Play(EHapticPreset::Selection);
    // The two presets played while haptics were off are dropped, not kept for later.
    EXPECT_EQ(recording->Played(), (std::vector<EHapticPreset>{EHapticPreset::Success, EHapticPreset::Selection}));
}

TEST_F(HapticsPresets, TurnBackOnWhenReset) {
    Haptics::SetEnabled(false);
    // TearDown calls Reset once more, so a repeated Reset has to work.
    Haptics::Reset();
    EXPECT_TRUE(Haptics::IsEnabled());
}

// Tests and headless runs start no SDL subsystem; the backend must start what it needs or stay silent.
TEST(SdlHapticsBackend, PlaysEveryPresetSafelyWithoutAnyController) {
    // This one never plays anything, which covers destroying a backend that was not used.
    SdlHapticsBackend untouched;
    SdlHapticsBackend backend;
    // The loop covers the whole enum only while SoftImpact is its last value. There is nothing to
    // assert: the test passes if the calls return.
    for (int preset = 0; preset <= static_cast<int>(EHapticPreset::SoftImpact); ++preset) {
        backend.Play(static_cast<EHapticPreset>(preset));
    }
}

}  // namespace
}  // namespace Engine
