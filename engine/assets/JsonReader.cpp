/*
 * Builds a JsonValue tree from text by recursive descent: one reading position, `at`, moves over
 * the text, and the first character of a value picks the function that reads it. Such a function
 * starts with `at` on the first character of its construct and, on success, leaves it just past
 * the last one. On failure it returns false once Fail has recorded the message, and callers pass
 * that false straight up, so the reported position is where reading stopped. Parse owns the reader
 * and hands out either the finished tree or the message.
 */
#include "engine/assets/JsonReader.h"

#include <fmt/format.h>

#include <charconv>
#include <limits>
#include <unordered_map>

namespace Engine {
namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

int JsonHexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// Checks nothing itself: Escape must have rejected lone surrogates and joined pairs first. For
// example 0xE9 takes the two-byte branch and gives C3 A9.
void AppendUtf8(std::string& out, uint32_t code) {
    if (code < 0x80) {
        out += char(code);
    } else if (code < 0x800) {
        out += char(0xC0 | (code >> 6));
        out += char(0x80 | (code & 0x3F));
    } else if (code < 0x10000) {
        out += char(0xE0 | (code >> 12));
        out += char(0x80 | ((code >> 6) & 0x3F));
        out += char(0x80 | (code & 0x3F));
    } else {
        out += char(0xF0 | (code >> 18));
        out += char(0x80 | ((code >> 12) & 0x3F));
        out += char(0x80 | ((code >> 6) & 0x3F));
        out += char(0x80 | (code & 0x3F));
    }
}

// The length of the well-formed UTF-8 sequence starting at `at`, or 0: no overlong forms, no surrogates, nothing
// beyond U+10FFFF.
size_t Utf8Length(std::string_view text, size_t at) {
    auto lead = static_cast<unsigned char>(text[at]);
    size_t length = 0;
    unsigned char low = 0x80, high = 0xBF;  // the second byte's range; the later bytes are always 80..BF
    // Leads C0 and C1 could only start overlong forms of ASCII, 80 to BF are continuation bytes,
    // and F5 upwards would pass U+10FFFF, so all of them fall through to 0.
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        // After E0 a second byte below A0 would be an overlong form; after ED one above 9F would
        // encode a surrogate.
        if (lead == 0xE0) low = 0xA0;
        if (lead == 0xED) high = 0x9F;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        // The same narrowing for four bytes: F0 needs 90 or more to reach U+10000, and F4 may not
        // go above 8F, which ends at U+10FFFF.
        if (lead == 0xF0) low = 0x90;
        if (lead == 0xF4) high = 0x8F;
    } else {
        return 0;
    }
    // Must come before the loop, which reads up to `length` bytes without looking at the end of
    // the text.
    if (at + length > text.size()) return 0;
    for (size_t next = at + 1; next < at + length; ++next) {
        auto byte = static_cast<unsigned char>(text[next]);
        if (byte < low || byte > high) return 0;
        low = 0x80;
        high = 0xBF;
    }
    return length;
}

// Whether a number the double range cannot hold is too large rather than too close to zero: the power of ten of
// its first significant digit is above 0. `token` is well-formed and not zero (zero is never out of range).
bool IsTooLarge(std::string_view token) {
    if (token.front() == '-') token.remove_prefix(1);
    size_t e = token.find_first_of("eE");
    long long exponent = 0;
    if (e != std::string_view::npos) {
        std::string_view digits = token.substr(e + 1);
        bool negative = digits.front() == '-';
        if (digits.front() == '-' || digits.front() == '+') digits.remove_prefix(1);
        // An exponent too long to count is far beyond either end of the range.
        constexpr long long far = std::numeric_limits<int>::max();
        // Capping at `far` leaves room in a long long for the addition of `lead` below.
        if (std::from_chars(digits.data(), digits.data() + digits.size(), exponent).ec != std::errc() || exponent > far)
            exponent = far;
        if (negative) exponent = -exponent;
    }
    std::string_view mantissa = token.substr(0, e);
    // Without a decimal point find gives npos, and the minimum puts the point just after the last
    // digit.
    auto point = static_cast<long long>(std::min(mantissa.find('.'), mantissa.size()));
    auto first = static_cast<long long>(mantissa.find_first_not_of("0."));
    // The power of ten of the first nonzero digit. "123.4" has point 3 and first 0, giving 2;
    // "0.001" has point 1 and first 4, giving -3. The extra 1 is taken off only left of the point,
    // because the point itself occupies an index.
    long long lead = first < point ? point - first - 1 : point - first;
    return lead + exponent > 0;
}

}  // namespace

std::optional<JsonValue> JsonReader::Parse(std::string_view text, std::string& error) {
    JsonReader reader(text);
    if (text.starts_with("\xEF\xBB\xBF")) reader.at = 3;  // a byte order mark, which some editors write
    JsonValue value;
    bool read = reader.Value(value, 0);
    if (read) {
        reader.SkipSpaces();
        // Only white space may follow the value, so "{} x" fails here although the object itself
        // was read.
        if (reader.at < text.size()) read = reader.Fail("more text after the end of the value");
    }
    if (!read) {
        error = std::move(reader.error);
        return std::nullopt;
    }
    return value;
}

bool JsonReader::Value(JsonValue& out, int depth) {
    SkipSpaces();
    switch (Peek()) {
        case '{': return ObjectValue(out, depth + 1);
        case '[': return ArrayValue(out, depth + 1);
        case '"': {
            std::string value;
            if (!StringValue(value)) return false;
            out = std::move(value);
            return true;
        }
        case 't': return Word("true", true, out);
        case 'f': return Word("false", false, out);
        case 'n': return Word("null", nullptr, out);
        // Also takes the end of the text, where Peek gives '\0', and any stray character;
        // NumberValue words the error for both.
        default: return NumberValue(out);
    }
}

bool JsonReader::ObjectValue(JsonValue& out, int depth) {
    // Checked before going deeper, because each level is a nested call and the limit is what
    // bounds the stack. A depth equal to the limit is still accepted.
    if (depth > JsonValue::MaxNestingDepth)
        return Fail(fmt::format("arrays and objects nested more than {} levels deep", JsonValue::MaxNestingDepth));
    ++at;
    JsonValue::Object members;
    // Where each key sits in `members`, so that a repeated key is found without looking at every earlier one.
    std::unordered_map<std::string, size_t> places;
    SkipSpaces();
    // The empty object is accepted only here. After a comma the loop insists on a key, so {"a":1,}
    // is an error.
    if (Peek() == '}') {
        ++at;
        out = std::move(members);
        return true;
    }
    while (true) {
        SkipSpaces();
        if (Peek() != '"') return Fail("expected a key in quotation marks");
        std::string key;
        if (!StringValue(key)) return false;
        SkipSpaces();
        if (Peek() != ':') return Fail("expected ':' after the key");
        ++at;
        JsonValue member;
        if (!Value(member, depth)) return false;
        // The key is copied into `places`, so it can still be moved into `members`, and
        // members.size() is the index the new member will get. With {"a":1,"b":2,"a":3} the second
        // "a" finds index 0 and replaces the 1, leaving a:3, b:2.
        auto [place, added] = places.try_emplace(key, members.size());
        if (added) members.emplace_back(std::move(key), std::move(member));
        else members[place->second].second = std::move(member);
        SkipSpaces();
        if (Peek() == '}') break;
        if (Peek() != ',') return Fail("expected ',' or '}' after a member");
        ++at;
    }
    ++at;
    out = std::move(members);
    return true;
}

bool JsonReader::ArrayValue(JsonValue& out, int depth) {
    if (depth > JsonValue::MaxNestingDepth)
        return Fail(fmt::format("arrays and objects nested more than {} levels deep", JsonValue::MaxNestingDepth));
    ++at;
    JsonValue::Array items;
    SkipSpaces();
    if (Peek() == ']') {
        ++at;
        out = std::move(items);
        return true;
    }
    while (true) {
        // The item is read straight into its slot. Nested arrays fill their own local list, so
        // `items` cannot grow while that reference is in use. A trailing comma, as in [1,], fails
        // here because ']' starts no value.
        if (!Value(items.emplace_back(), depth)) return false;
        SkipSpaces();
        if (Peek() == ']') break;
        if (Peek() != ',') return Fail("expected ',' or ']' after an item");
        ++at;
    }
    ++at;
    out = std::move(items);
    return true;
}

bool JsonReader::StringValue(std::string& out) {
    ++at;  // the opening quotation mark
    while (true) {
        // Plain ASCII is gathered as a run and appended in one go; the run stops at a quotation
        // mark, a backslash, a control character or a non-ASCII byte, each handled below.
        size_t plainEnd = at;
        while (plainEnd < text.size()) {
            auto byte = static_cast<unsigned char>(text[plainEnd]);
            if (byte < 0x20 || byte >= 0x80 || byte == '"' || byte == '\\') break;
            ++plainEnd;
        }
        out.append(text.substr(at, plainEnd - at));
        at = plainEnd;
        if (at == text.size()) return Fail("the text ends inside a string");
        auto byte = static_cast<unsigned char>(text[at]);
        if (byte == '"') {
            ++at;
            return true;
        }
        if (byte == '\\') {
            if (!Escape(out)) return false;
        } else if (byte < 0x20) {
            return Fail("a control character inside a string (write it as an escape such as \\n)");
        } else if (size_t length = Utf8Length(text, at); length > 0) {
            out.append(text.substr(at, length));
            at += length;
        } else {
            return Fail("a string that is not valid UTF-8");
        }
    }
}

// Entered with `at` on the backslash, which moves only once the escape is known to be good, so an
// error points at the escape's start.
bool JsonReader::Escape(std::string& out) {
    auto hexCode = [this](size_t from, uint32_t& code) {
        if (from + 4 > text.size()) return false;
        code = 0;
        for (size_t i = from; i < from + 4; ++i) {
            int digit = JsonHexDigit(text[i]);
            if (digit < 0) return false;
            code = code * 16 + uint32_t(digit);
        }
        return true;
    };
    // A backslash that ends the text gives '\0' and is reported as an unknown escape.
    char kind = at + 1 < text.size() ? text[at + 1] : '\0';
    switch (kind) {
        case '"': out += '"'; break;
        case '\\': out += '\\'; break;
        case '/': out += '/'; break;
        case 'b': out += '\b'; break;
        case 'f': out += '\f'; break;
        case 'n': out += '\n'; break;
        case 'r': out += '\r'; break;
        case 't': out += '\t'; break;
        case 'u': {
            uint32_t code = 0;
            if (!hexCode(at + 2, code)) return Fail("expected four hexadecimal digits after \\u");
            if (code >= 0xDC00 && code <= 0xDFFF) return Fail("a \\u escape of a second surrogate without a first");
            if (code >= 0xD800 && code <= 0xDBFF) {
                // A character beyond U+FFFF is written as two escapes, a surrogate pair.
                uint32_t second = 0;
                // The first four digits were read, so at + 6 is at most the text's length and
                // substr cannot throw. `second` is compared only after hexCode has filled it.
                if (text.substr(at + 6, 2) != "\\u" || !hexCode(at + 8, second) || second < 0xDC00 || second > 0xDFFF)
                    return Fail("a \\u escape of a first surrogate without its second");
                // Each half carries ten bits: D83D and DE00 give 0x10000 + 0xF400 + 0x200 =
                // 0x1F600.
                code = 0x10000 + ((code - 0xD800) << 10) + (second - 0xDC00);
                // A pair is twelve characters long: six are skipped here and six below.
                at += 6;
            }
            AppendUtf8(out, code);
            at += 6;
            return true;
        }
        default: return Fail("an unknown escape in a string");
    }
    at += 2;
    return true;
}

// Walks the JSON grammar by hand before converting, since std::from_chars alone would also take
// forms such as "inf" or "007".
bool JsonReader::NumberValue(JsonValue& out) {
    size_t start = at;
    if (Peek() == '-') ++at;
    // A leading zero ends the integer part. In [012] the number read is 0, and the array then
    // fails on the 1.
    if (Peek() == '0') {
        ++at;
    } else if (IsDigit(Peek())) {
        while (IsDigit(Peek())) ++at;
    } else {
        // Goes back so that a lone '-' is reported where it starts.
        at = start;
        return Fail(at == text.size() ? "the text ends where a value should be" : "expected a value");
    }
    bool whole = true;
    if (Peek() == '.') {
        ++at;
        whole = false;
        if (!IsDigit(Peek())) return Fail("expected a digit after the decimal point");
        while (IsDigit(Peek())) ++at;
    }
    if (Peek() == 'e' || Peek() == 'E') {
        ++at;
        whole = false;
        if (Peek() == '+' || Peek() == '-') ++at;
        if (!IsDigit(Peek())) return Fail("expected a digit in the exponent");
        while (IsDigit(Peek())) ++at;
    }
    std::string_view token = text.substr(start, at - start);
    const char* end = token.data() + token.size();
    if (whole) {
        int64_t integer = 0;
        // Only tokens without fraction or exponent become integers: 10 does, while 1.0 and 1e1
        // become doubles. 9223372036854775808 does not fit and falls through to the double below.
        if (std::from_chars(token.data(), end, integer).ec == std::errc()) {
            out = integer;
            return true;
        }
        // Beyond 64 bits: read as a number, as JSON readers commonly do.
    }
    double number = 0;
    // from_chars leaves `number` untouched when out of range, so the result is chosen here: -1e400
    // gives minus infinity, 1e-400 gives 0.
    if (std::from_chars(token.data(), end, number).ec == std::errc::result_out_of_range) {
        double limit = IsTooLarge(token) ? std::numeric_limits<double>::infinity() : 0.0;
        number = token.front() == '-' ? -limit : limit;
    }
    out = number;
    return true;
}

// Does not look past the word: "truex" reads as true, and the caller then fails on the x.
bool JsonReader::Word(std::string_view word, JsonValue value, JsonValue& out) {
    if (text.substr(at, word.size()) != word) return Fail("expected a value");
    at += word.size();
    out = std::move(value);
    return true;
}

void JsonReader::SkipSpaces() {
    while (at < text.size() && (text[at] == ' ' || text[at] == '\t' || text[at] == '\n' || text[at] == '\r')) ++at;
}

bool JsonReader::Fail(std::string_view what) {
    size_t lineStart = text.rfind('\n', at == 0 ? 0 : at - 1);
    lineStart = lineStart == std::string_view::npos || at == 0 ? 0 : lineStart + 1;
    size_t line = 1;
    for (size_t i = 0; i < lineStart; ++i) line += text[i] == '\n';
    error = fmt::format("{} at line {}, column {}", what, line, at - lineStart + 1);
    return false;
}

}  // namespace Engine
