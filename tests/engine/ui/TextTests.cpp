/*
 * Exercises text from string handling up to the rendered texture: automatic sizing, line breaking,
 * upper-casing, texture reuse and a missing font. Most checks read a text's measurements after a
 * frame, while line breaking and casing are also called directly, without a text component. The
 * numbers compared come from the layout itself, and the half-unit tolerances absorb rounding.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"
#include "engine/render/sdl/SdlRenderBackend.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextLayout.h"
#include "engine/ui/Utf8.h"
#include "tests/engine/ui/UiTestSupport.h"

using namespace Engine;
using Engine::Testing::UiTest;

namespace {
class Texts : public UiTest {};
}  // namespace

TEST_F(Texts, AutoSizePicksTheLargestWholeSizeThatFitsWithinItsBounds) {
    struct Case {
        const char* text;
        Vector2 rect;
        float expectedMin, expectedMax;  // where the pick must fall
    };
    const Case cases[] = {
        {"OK", {400, 120}, 80, 80},                                  // fits at the largest bound
        {"A much longer title than the box", {400, 120}, 21, 60},    // shrinks but stays above the minimum
        {"Far too long a text to fit at any size allowed", {100, 40}, 20, 20},  // nothing fits: the minimum
    };
    for (const Case& c : cases) {
        Text& text = Text::Create(Root(), c.rect, c.text, 48);
        text.SetAutoSize(true, 20, 80);
        Frames(1);
        float chosen = text.ChosenSize();
        EXPECT_GE(chosen, c.expectedMin) << c.text;
        EXPECT_LE(chosen, c.expectedMax) << c.text;
        EXPECT_EQ(chosen, float(int(chosen))) << "a whole size";
        // At the minimum of 20 the text may overflow, because the minimum is used even when
        // nothing fits.
        if (chosen > 20) {
            EXPECT_LE(text.BlockSize().x, c.rect.x + 0.5f) << c.text;
        }
        // Strictly between the bounds, the fit alone decided the size. Setting both bounds to the
        // next whole size forces that size, and its block must then reach the rect's width. At 80
        // or 20 a bound may have decided, so the check would prove nothing.
        if (chosen > 20 && chosen < 80) {
            text.SetAutoSize(true, chosen + 1, chosen + 1);
            EXPECT_GT(text.BlockSize().x, c.rect.x - 0.5f) << c.text << ": one size more would not fit";
        }
    }
}

TEST_F(Texts, WrappingBreaksLinesAtTheRectsWidth) {
    Text& text = Text::Create(Root(), {300, 600}, "one two three four five six seven eight nine ten", 40);
    // Without wrapping the text stays on one line, even though it is wider than its rect.
    EXPECT_EQ(text.LineCount(), 1u);
    text.SetWrap(true);
    Frames(1);
    EXPECT_GT(text.LineCount(), 2u);
    EXPECT_LE(text.BlockSize().x, 300.5f);
    auto preferred = text.PreferredSize();
    ASSERT_TRUE(preferred);
    EXPECT_NEAR(preferred->y, text.BlockSize().y, 0.5f) << "the preferred height is the wrapped block's";
}

TEST_F(Texts, LineBreakingKeepsWordsTogetherAndSplitsOnlyWordsTooLongForALine) {
    auto width = [](std::string_view s) { return int(Utf8::Length(s)) * 10; };  // 10 pixels a character
    // At 10 pixels a character, 55 pixels hold five. "ab cd" fits exactly, the eleven-letter word
    // is cut into 5 + 5 + 1, and the line break keeps "o" and "pq" apart although both would fit
    // on one line.
    auto lines = TextLayout::Break("ab cd efghijklmno\npq", 55, width);
    std::vector<std::string> texts;
    for (auto& line : lines) texts.push_back(line.text);
    EXPECT_EQ(texts, (std::vector<std::string>{"ab cd", "efghi", "jklmn", "o", "pq"}));
    // 50 and not 60: the space at which the line was broken is not counted.
    EXPECT_EQ(lines[0].width, 50);
    EXPECT_EQ(TextLayout::Break("", 55, width).size(), 1u) << "an empty text is one empty line";
}

TEST_F(Texts, UpperCasingCoversLatinLatin1AndCyrillic) {
    // The "ß" stays as it is, while the letters around it change.
    EXPECT_EQ(Utf8::ToUpper("play, ёжик, être, straße"), "PLAY, ЁЖИК, ÊTRE, STRAßE");
    EXPECT_EQ(Utf8::ToUpper("\xff\xfe ok"), "\xff\xfe OK") << "malformed bytes are kept";
    Text& text = Text::Create(Root(), {400, 100}, "привет");
    text.SetUpperCase(true);
    // Upper-casing affects what is shown; the stored text keeps its case.
    EXPECT_EQ(text.ShownText(), "ПРИВЕТ");
    EXPECT_EQ(text.GetText(), "привет");
}

TEST_F(Texts, TheRenderedTextureIsKeptUntilTheTextChanges) {
    // Uses a backend that draws offscreen, so that the text is turned into a real texture without
    // a window.
    Renderer::Use(SdlRenderBackend::CreateOffscreen(90, 160));
    Text& text = Text::Create(Root(), {600, 200}, "Score", 60);
    Frames(2);
    const Texture* first = text.RenderedTexture();
    ASSERT_NE(first, nullptr);
    // The id is copied because the old texture may be gone after the change, and a new one could
    // reuse its address.
    uint64_t id = first->Id();
    text.SetColor({1, 0, 0, 1});
    Frames(1);
    EXPECT_EQ(text.RenderedTexture()->Id(), id) << "a colour change only recolours";
    text.SetText("Score 10");
    Frames(1);
    EXPECT_NE(text.RenderedTexture()->Id(), id);
}

TEST_F(Texts, AMissingFontIsReportedOnceAndDrawsNothing) {
    Text& text = Text::Create(Root(), {400, 100}, "Hello");
    text.SetFont("Fonts/Missing.ttf");
    // Several frames, so that an error repeated on each frame would show up in the count.
    Frames(3);
    int errors = 0;
    for (auto& record : Logged()) errors += record.level == ELogLevel::Error && record.message.find("Missing.ttf") != std::string::npos;
    EXPECT_EQ(errors, 1);
    // Differs from an empty text, which breaks into one empty line: without a font there are no
    // lines.
    EXPECT_EQ(text.LineCount(), 0u);
}
