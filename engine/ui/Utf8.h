#pragma once
#include <cstddef>
#include <string>
#include <string_view>

namespace Engine {

/// The few UTF-8 operations interface text needs. Malformed bytes are kept as they are, one "character" each.
class Utf8 {
public:
    /// Upper case for ASCII, Latin-1 and Cyrillic letters (the alphabets the game ships); others stay as they are.
    [[nodiscard]] static std::string ToUpper(std::string_view text);
    /// Characters (code points) in the text.
    [[nodiscard]] static size_t Length(std::string_view text);
    /// Byte length of the first `count` characters (the whole text when it has fewer).
    [[nodiscard]] static size_t PrefixBytes(std::string_view text, size_t count);
    /// Removes the last character; nothing happens to an empty text.
    static void PopBack(std::string& text);
    /// Byte length of the character starting at text[at] (1 for a malformed byte).
    [[nodiscard]] static size_t CharacterBytes(std::string_view text, size_t at);
};

}  // namespace Engine
