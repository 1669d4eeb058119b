/*
 * Checks how a shared text scale factor changes the size texts are drawn at, and how keyed texts
 * follow the language. A text aims for its authored size times the factor, takes as much of that
 * as its rect allows and does not drop below the authored size. The factor and the language are
 * set globally, not per text, so anything measured at the authored size has to be measured before
 * the scale is set.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/platform/Localization.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextScale.h"
#include "tests/engine/ui/UiTestSupport.h"
#include "tests/support/CaseName.h"

namespace {
using Engine::Testing::UiTest;

/// The width of "Settings" at 40 canvas units, for rects that leave some room or none.
float WidthAtForty(Engine::Transform& root) {
    Engine::Text& probe = Engine::Text::Create(root, {2000, 400}, "Settings", 40);
    return probe.BlockSize().x;
}

struct GrowthCase {
    const char* name;
    float scale;
    float widthOverAuthored;  // the rect's width as a multiple of the text's width at the authored size
    // Equal bounds demand an exact size. A range is used where the font's glyph widths decide the
    // result.
    float expectedLowest, expectedHighest;
};

class GrownText : public UiTest, public ::testing::WithParamInterface<GrowthCase> {};

TEST_P(GrownText, TakesTheScaledSizeAsFarAsItsRectAllowsAndNeverLessThanAuthored) {
    const GrowthCase& c = GetParam();
    float width = WidthAtForty(Root()) * c.widthOverAuthored;
    Engine::Text& text = Engine::Text::Create(Root(), {width, 200}, "Settings", 40);
    Engine::TextScale::Set(c.scale);
    Frames(1);

    float chosen = text.ChosenSize();
    EXPECT_GE(chosen, c.expectedLowest);
    EXPECT_LE(chosen, c.expectedHighest);
    // With a rect narrower than the authored text, the size stays at 40 and the text overflows, so
    // the fit is checked for grown texts alone.
    if (chosen > 40) {
        EXPECT_LE(text.BlockSize().x, width + 0.5f) << "grown, it still fits its rect";
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, GrownText,
    ::testing::Values(GrowthCase{"authored size", 1, 3, 40, 40},
                      GrowthCase{"room for 125 percent", 1.25f, 3, 50, 50},
                      GrowthCase{"room for 150 percent", 1.5f, 3, 60, 60},
                      GrowthCase{"room for part of the growth", 1.5f, 1.25f, 41, 51},
                      GrowthCase{"no room to grow keeps the authored size", 1.5f, 0.8f, 40, 40}),
    Tarvolin::Testing::ByName{});

class ScaledTexts : public UiTest {};

TEST_F(ScaledTexts, AutoSizedTextsReachTheirScaledLargestBound) {
    Engine::Text& text = Engine::Text::Create(Root(), {2000, 400}, "OK", 48);
    // The scale applies to the upper bound, 40 * 1.5 = 60. The 48 given at creation plays no part;
    // scaled, it would give 72.
    text.SetAutoSize(true, 20, 40);
    Engine::TextScale::Set(1.5f);
    Frames(1);
    EXPECT_EQ(text.ChosenSize(), 60);
}

TEST_F(ScaledTexts, PreferredSizeGrowsSoFittedRectsMakeRoom) {
    // The rect is far too small for the text on purpose: the preferred size must grow with the
    // scale regardless of the present rect. The 10 percent tolerance allows for font metrics that
    // do not scale exactly.
    Engine::Text& text = Engine::Text::Create(Root(), {10, 10}, "Settings", 40);
    float authored = text.PreferredSize()->y;
    Engine::TextScale::Set(1.5f);
    EXPECT_NEAR(text.PreferredSize()->y, authored * 1.5f, authored * 0.1f);
}

TEST_F(ScaledTexts, KeyedTextsFollowALanguageSwitchAndPlainOnesStayAsSet) {
    Engine::Text& keyed = Engine::Text::Create(Root(), {800, 100}, "", 40);
    keyed.SetKey("lobby.settings_title");
    Engine::Text& formatted = Engine::Text::Create(Root(), {800, 100}, "", 40);
    formatted.SetFormat("common_greeting", {"Ann"});
    Engine::Text& plain = Engine::Text::Create(Root(), {800, 100}, "", 40);
    plain.SetKey("lobby.settings_title");
    // Setting plain text after a key drops the key, so the language switch must leave this text
    // alone.
    plain.SetText("typed by code");

    Frames(1);
    std::string english = keyed.GetText();
    Engine::Localization::SetLanguage("ru");
    Frames(1);

    EXPECT_NE(keyed.GetText(), english);
    EXPECT_EQ(keyed.GetText(), Engine::Localization::Get("lobby.settings_title"));
    EXPECT_EQ(formatted.GetText(), Engine::Localization::Format("common_greeting", {"Ann"}));
    EXPECT_EQ(plain.GetText(), "typed by code") << "a text set by code no longer follows its old key";
    // Tests the way back and also leaves English selected when the test ends.
    Engine::Localization::SetLanguage("en");
    Frames(1);
    EXPECT_EQ(keyed.GetText(), Engine::Localization::Get("lobby.settings_title"));
    // A lookup that merely returned its key would satisfy the comparison above, so this rules that
    // out.
    EXPECT_NE(keyed.GetText(), "lobby.settings_title");
}

TEST_F(ScaledTexts, ScaleIsClampedAndIgnoresNotANumber) {
    Engine::TextScale::Set(10);
    EXPECT_EQ(Engine::TextScale::Factor(), Engine::TextScale::Largest);
    // Comparisons with NaN are false, so a clamp made of comparisons alone would let it through.
    // The factor set before must stay.
    Engine::TextScale::Set(std::nanf(""));
    EXPECT_EQ(Engine::TextScale::Factor(), Engine::TextScale::Largest);
}

}  // namespace
