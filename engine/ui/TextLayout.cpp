/*
 * Splits text at line breaks, then packs each paragraph greedily, measuring whole candidate lines
 * instead of adding up word widths. BreakParagraph passes a word that is too wide to BreakWord and
 * carries on filling the line it leaves over.
 */
#include "engine/ui/TextLayout.h"

#include "engine/ui/Utf8.h"

namespace Engine {
namespace {
/// Adds lines for one word wider than a line: as many characters as fit on each (at least one).
void BreakWord(std::string_view word, int wrapWidth, const TextLayout::Measure& measure, std::vector<TextLine>& lines,
               std::string& rest) {
    std::string line;
    for (size_t at = 0; at < word.size();) {
        size_t length = Utf8::CharacterBytes(word, at);
        std::string candidate = line + std::string(word.substr(at, length));
        // The character that did not fit is not consumed; the next pass tries it on an empty line,
        // which takes it at any width. That keeps the loop moving even when one character is wider
        // than the wrap width.
        if (!line.empty() && measure(candidate) > wrapWidth) {
            lines.push_back({line, measure(line)});
            line.clear();
            continue;
        }
        line = std::move(candidate);
        at += length;
    }
    rest = std::move(line);
}

void BreakParagraph(std::string_view paragraph, int wrapWidth, const TextLayout::Measure& measure,
                    std::vector<TextLine>& lines) {
    if (wrapWidth <= 0) {
        lines.push_back({std::string(paragraph), measure(paragraph)});
        return;
    }
    std::string line;
    size_t at = 0;
    // The bound is inclusive so that an empty paragraph still passes once and yields one empty
    // line.
    while (at <= paragraph.size()) {
        size_t space = paragraph.find(' ', at);
        if (space == std::string_view::npos) space = paragraph.size();
        std::string_view word = paragraph.substr(at, space - at);
        at = space + 1;
        // While the line is empty no space is put before the word, so leading spaces disappear
        // when wrapping; "a  b" on one line keeps both of its spaces.
        std::string candidate = line.empty() ? std::string(word) : line + " " + std::string(word);
        if (measure(candidate) <= wrapWidth) {
            line = std::move(candidate);
            continue;
        }
        if (!line.empty()) lines.push_back({line, measure(line)});
        line = std::string(word);
        // `word` views the paragraph, not `line`, so BreakWord can overwrite `line` with the
        // leftover tail, which the next word may join.
        if (measure(line) > wrapWidth) BreakWord(word, wrapWidth, measure, lines, line);
    }
    lines.push_back({line, measure(line)});
}
}  // namespace

// Gives one line more than there are line breaks when not wrapping: "" gives one empty line, "a\n"
// gives "a" and an empty one.
std::vector<TextLine> TextLayout::Break(std::string_view text, int wrapWidth, const Measure& measure) {
    std::vector<TextLine> lines;
    size_t at = 0;
    for (;;) {
        size_t end = text.find('\n', at);
        BreakParagraph(text.substr(at, end == std::string_view::npos ? std::string_view::npos : end - at), wrapWidth,
                       measure, lines);
        if (end == std::string_view::npos) break;
        at = end + 1;
    }
    return lines;
}

}  // namespace Engine
