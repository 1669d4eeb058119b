/*
 * Copies the text byte by byte between quotes, so one multi-byte UTF-8 character comes out as
 * several \xNN escapes.
 */
#include "engine/platform/PrintableText.h"

#include <fmt/format.h>

namespace Engine {

std::string PrintableText(std::string_view text) {
    std::string out = "\"";
    for (char c : text) {
        // Unsigned, so byte 0xE9 prints as \xe9 even where plain char is signed.
        auto byte = static_cast<unsigned char>(c);
        if (c == '"' || c == '\\') {
            out += '\\';
            out += c;
        } else if (byte < 0x20 || byte >= 0x7f) {
            out += fmt::format("\\x{:02x}", byte);
        } else {
            out += c;
        }
    }
    return out + "\"";
}

}  // namespace Engine
