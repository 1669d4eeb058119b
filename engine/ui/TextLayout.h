#pragma once
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

/// One line of laid-out text and its width in pixels.
struct TextLine {
    std::string text;
    int width = 0;
};

/// Breaks text into lines: at every '\n', and with a wrap width also between words (greedily: as many words as
/// fit) and inside a word too long for a line of its own.
class TextLayout {
public:
    /// Width in pixels of one line of text.
    using Measure = std::function<int(std::string_view)>;
    /// `wrapWidth` in the pixels `measure` gives; 0 or less: no wrapping.
    [[nodiscard]] static std::vector<TextLine> Break(std::string_view text, int wrapWidth, const Measure& measure);
};

}  // namespace Engine
