/*
 * Walks UTF-8 text one character at a time. CharacterBytes measures the step, and the other
 * operations build on it, so they agree on what counts as one character. ToUpper also decodes each
 * character, maps it and encodes it again.
 */
#include "engine/ui/Utf8.h"

namespace Engine {
namespace {
// Continuation bytes have the form 10xxxxxx, that is 0x80 to 0xBF.
bool IsContinuation(unsigned char c) { return (c & 0xC0) == 0x80; }

// Writes one code point in one to four bytes, six bits per continuation byte. U+00C9 becomes 0xC3
// 0x89.
void Append(std::string& out, char32_t cp) {
    if (cp < 0x80) {
        out += char(cp);
    } else if (cp < 0x800) {
        out += char(0xC0 | (cp >> 6));
        out += char(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += char(0xE0 | (cp >> 12));
        out += char(0x80 | ((cp >> 6) & 0x3F));
        out += char(0x80 | (cp & 0x3F));
    } else {
        out += char(0xF0 | (cp >> 18));
        out += char(0x80 | ((cp >> 12) & 0x3F));
        out += char(0x80 | ((cp >> 6) & 0x3F));
        out += char(0x80 | (cp & 0x3F));
    }
}

char32_t Upper(char32_t cp) {
    if (cp >= 'a' && cp <= 'z') return cp - 0x20;
    if (cp >= 0xE0 && cp <= 0xFE && cp != 0xF7) return cp - 0x20;  // Latin-1 letters, not the division sign
    if (cp == 0xFF) return 0x178;                                    // ÿ → Ÿ
    if (cp >= 0x430 && cp <= 0x44F) return cp - 0x20;                // а..я → А..Я
    if (cp >= 0x450 && cp <= 0x45F) return cp - 0x50;                // ѐ..џ (ё among them) → Ѐ..Џ
    return cp;
}
}  // namespace

// Needs at < text.size(). The length comes from the lead byte's high bits; a stray continuation
// byte, a sequence cut off by the end of the text or a wrong follower gives 1, so callers always
// advance.
size_t Utf8::CharacterBytes(std::string_view text, size_t at) {
    auto lead = static_cast<unsigned char>(text[at]);
    size_t length = lead < 0x80 ? 1 : (lead >> 5) == 0x6 ? 2 : (lead >> 4) == 0xE ? 3 : (lead >> 3) == 0x1E ? 4 : 1;
    if (at + length > text.size()) return 1;
    for (size_t i = 1; i < length; ++i)
        if (!IsContinuation(static_cast<unsigned char>(text[at + i]))) return 1;
    return length;
}

std::string Utf8::ToUpper(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (size_t at = 0; at < text.size();) {
        size_t length = CharacterBytes(text, at);
        auto lead = static_cast<unsigned char>(text[at]);
        if (length == 1 && lead >= 0x80) {  // a malformed byte: kept
            out += text[at++];
            continue;
        }
        // Keeps the lead byte's payload bits; the loop then adds six per follower. For 0xC3 0xA9
        // that is 3, then (3 << 6) | 0x29 = 0xE9.
        char32_t cp = length == 1 ? lead : length == 2 ? lead & 0x1F : length == 3 ? lead & 0x0F : lead & 0x07;
        for (size_t i = 1; i < length; ++i) cp = (cp << 6) | (static_cast<unsigned char>(text[at + i]) & 0x3F);
        Append(out, Upper(cp));
        at += length;
    }
    return out;
}

size_t Utf8::Length(std::string_view text) {
    size_t count = 0;
    for (size_t at = 0; at < text.size(); at += CharacterBytes(text, at)) ++count;
    return count;
}

// The result always falls on a character boundary, so cutting there splits none: for "aéb" and a
// count of 2 it is 3 bytes.
size_t Utf8::PrefixBytes(std::string_view text, size_t count) {
    size_t at = 0;
    for (size_t i = 0; i < count && at < text.size(); ++i) at += CharacterBytes(text, at);
    return at;
}

void Utf8::PopBack(std::string& text) {
    if (text.empty()) return;
    size_t at = text.size() - 1;
    // Step back over continuation bytes to the lead byte, but only as far as one character can reach.
    while (at > 0 && text.size() - at < 4 && IsContinuation(static_cast<unsigned char>(text[at]))) --at;
    // The character found must reach exactly to the end. In 0xC3 0xA9 0xA9 the walk stops at 0xC3,
    // whose length is 2 and not 3, so only the last byte goes.
    if (CharacterBytes(text, at) != text.size() - at) at = text.size() - 1;  // malformed tail: drop one byte
    text.erase(at);
}

}  // namespace Engine
