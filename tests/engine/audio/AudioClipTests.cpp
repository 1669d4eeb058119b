/*
 * Checks that a clip built from a length and a maker function runs the function lazily, once, and
 * shares the result.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/audio/AudioClip.h"

using Engine::AudioClip;

TEST(AudioClipMadeOnFirstUse, MakesItsSamplesOnceAndOnlyWhenTheyAreAskedFor) {
    int made = 0;
    AudioClip clip("Sounds/Tone.json", 4410, [&made] {
        ++made;
        return std::vector<int16_t>(4410, 7);
    });
    // 4410 samples at 44100 a second, known from the promised count alone.
    EXPECT_DOUBLE_EQ(clip.Duration(), 0.1);
    EXPECT_EQ(clip.Channels(), 1);
    EXPECT_EQ(made, 0) << "knowing the length costs no synthesis";

    ASSERT_EQ(clip.Samples().size(), 4410u);
    EXPECT_EQ(clip.Samples()[0], 7);
    std::shared_ptr<const std::vector<int16_t>> shared = clip.SharedSamples();
    EXPECT_EQ(shared.get(), clip.SharedSamples().get()) << "every player shares the one copy";
    // Both accessors expose the same buffer, so mixing them costs neither a copy nor a second
    // synthesis.
    EXPECT_EQ(shared->data(), clip.Samples().data());
    EXPECT_EQ(made, 1);
}
