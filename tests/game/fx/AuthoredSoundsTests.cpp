/*
 * Checks the authored sound data itself and not a made-up bank. One test goes from the bank to its
 * clips and measures their level and how they end, another requires both music items to loop, and
 * the last goes from the JSON assets back to the bank to find ids that no item has.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fmt/format.h>
#include <fstream>
#include <iostream>
#include <regex>
#include <sstream>
#include <string>

#include "engine/assets/Assets.h"
#include "engine/audio/AudioClip.h"
#include "game/core/Configs/SoundID.h"
#include "game/core/GeneralParameters.h"
#include "game/core/Global.h"
#include "game/fx/SoundConfig.h"
#include "tests/engine/audio/AudioTestSupport.h"
#include "tests/game/core/GameCoreTest.h"

namespace Tarvolin {
namespace {
using AuthoredSounds = Testing::GameCoreTest;

// Level relative to the 16-bit full scale: 32767 gives 0 dB and a tenth of it gives -20 dB. Zero
// has no logarithm, so silence is reported as -120.
double Decibels(double level) { return level > 0 ? 20 * std::log10(level / 32767.0) : -120; }

// Every authored clip the bank names: heard, never clipped, and either fading out or (for a loop) without a seam.
// The table of levels is printed so mixing can be judged by ear and by number.
TEST_F(AuthoredSounds, EveryClipOfTheBankLoadsIsAudibleAndNeverClips) {
    const SoundBank* bank = SoundBank::Instance();
    ASSERT_NE(bank, nullptr);
    ASSERT_FALSE(bank->Items().empty());
    std::ostringstream table;
    table << fmt::format("{:<16} {:<26} {:>6} {:>9} {:>9}\n", "item", "clip", "secs", "peak dB", "rms dB");
    for (const SoundConfig& item : bank->Items()) {
        EXPECT_FALSE(item.SoundList().empty()) << item.Name();
        for (const auto& ref : item.SoundList()) {
            std::shared_ptr<Engine::AudioClip> clip = ref.Get();
            ASSERT_NE(clip, nullptr) << item.Name() << ": " << ref.Path();
            std::span<const int16_t> samples = clip->Samples();
            ASSERT_FALSE(samples.empty()) << ref.Path();
            int peak = Engine::Testing::Peak(samples);
            double rms = Engine::Testing::Rms(samples);
            table << fmt::format("{:<16} {:<26} {:>6.2f} {:>9.1f} {:>9.1f}\n", item.Name(), ref.Path(),
                                 clip->Duration(), Decibels(peak), Decibels(rms));
            // The lower limit is about 3277, or -20 dB. A peak at the full 32767 already counts as
            // clipped.
            EXPECT_GT(peak, 0.1 * 32767) << ref.Path() << " is loud enough to hear";
            EXPECT_LT(peak, 32767) << ref.Path() << " clips";
            // For a loop, this is the jump from the last sample back to the first, which must stay
            // below about 1638. A one-shot is judged by its last 11 samples instead: with a peak
            // of 20000 they must stay below 200.
            int edge = std::abs(int(samples.back()) - int(samples.front()));
            if (item.IsLooped())
                EXPECT_LT(edge, 0.05 * 32767) << ref.Path() << " jumps where the loop starts over";
            else
                EXPECT_LT(Engine::Testing::Peak(samples.last(11)), 0.01 * peak) << ref.Path() << " stops with a click";
        }
    }
    // Printed after the loop, so a failed ASSERT above ends the test without a table.
    std::cout << table.str();
    EXPECT_FALSE(LoggedProblems()) << "the recipes and the bank read cleanly";
}

TEST_F(AuthoredSounds, TheMusicItemsLoop) {
    for (const SoundID* music : {&Global::GeneralParameters().MainMusic(), &Global::GeneralParameters().GameplayMusic()}) {
        ASSERT_NE(music->Item(), nullptr) << "music " << music->ID();
        EXPECT_TRUE(music->Item()->IsLooped()) << music->Item()->Name();
    }
}

// An authored sound field ("attackSound", "mainMusic", ...) naming no item would stay silent without a word.
TEST_F(AuthoredSounds, EverySoundFieldOfTheAssetsNamesAnItemOfTheBank) {
    // For "mainMusic": {"id": 3} the groups are mainMusic and 3. The id must be the first key in
    // its object to be found. The raw string needs its own delimiter because the pattern contains
    // a parenthesis followed by a quote.
    const std::regex field(R"re("(\w*(?:Sound|sound|Music))"\s*:\s*\{\s*"id"\s*:\s*(-?\d+))re");
    int checked = 0;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(Engine::Assets::Root())) {
        if (entry.path().extension() != ".json") continue;
        std::ifstream in(entry.path());
        std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        // The matches point into text, so it must stay alive and unchanged during the loop.
        for (auto match = std::sregex_iterator(text.begin(), text.end(), field); match != std::sregex_iterator(); ++match) {
            int id = std::stoi((*match)[2]);
            // Unset fields are counted too, since the count only shows that the pattern still
            // matches. Without it, a pattern that finds nothing would pass.
            ++checked;
            if (id == 0) continue;  // deliberately unset
            EXPECT_NE(SoundID(id).Item(), nullptr) << entry.path().lexically_relative(Engine::Assets::Root()) << ": "
                                                   << (*match)[1] << " names sound " << id;
        }
    }
    EXPECT_GT(checked, 10) << "the pattern finds the authored fields";
}
}  // namespace
}  // namespace Tarvolin
