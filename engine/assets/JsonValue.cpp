/*
 * Prints, reads and edits trees of JsonValue. Dump runs a TextWriter over the tree, which recurses
 * through arrays and objects and appends to one string, with the Append helpers spelling out
 * numbers and text; Describe shortens the one-line form of the same output. Parsing is handed to
 * JsonReader. The typed accessors assert the kind and then take that alternative from the variant,
 * while Find, Set and Append work on an object's vector of members, so a lookup takes time linear
 * in their number.
 */
#include "engine/assets/JsonValue.h"

#include <cassert>
#include <charconv>
#include <cmath>
#include <nlohmann/json.hpp>

#include "engine/assets/JsonReader.h"

namespace Engine {
namespace {
using Json = nlohmann::ordered_json;

constexpr std::string_view replacementCharacter = "\xEF\xBF\xBD";  // U+FFFD in UTF-8

void AppendInteger(std::string& out, int64_t value) {
    // The longest value, -9223372036854775808, takes 20 characters, so to_chars cannot run out of
    // room and its error code needs no check. It writes no terminator; the length comes from the
    // returned pointer.
    char digits[24];
    auto printed = std::to_chars(digits, digits + sizeof digits, value);
    out.append(digits, printed.ptr);
}

// The library's own number format ("0.1", "2.0", "1e+16"), so that text written before and after reads alike.
void AppendNumber(std::string& out, double value) {
    // JSON has no spelling for infinity or NaN.
    if (!std::isfinite(value)) out += "null";
    else out += Json(value).dump();
}

void AppendEscape(std::string& out, char c) {
    switch (c) {
        case '"': out += "\\\""; break;
        case '\\': out += "\\\\"; break;
        case '\b': out += "\\b"; break;
        case '\f': out += "\\f"; break;
        case '\n': out += "\\n"; break;
        case '\r': out += "\\r"; break;
        case '\t': out += "\\t"; break;
        default: {
            constexpr std::string_view hex = "0123456789abcdef";
            auto code = static_cast<unsigned char>(c);
            out += "\\u00";
            out += hex[code >> 4];
            out += hex[code & 0xF];
        }
    }
}

// Appends the character starting at `at` when its bytes are well-formed UTF-8; otherwise one replacement character
// stands for its longest well-formed beginning (at least the first byte). Returns where the next character starts.
size_t AppendMultiByteCharacter(std::string& out, std::string_view text, size_t at) {
    auto lead = static_cast<unsigned char>(text[at]);
    size_t length = 0;
    unsigned char low = 0x80, high = 0xBF;  // the second byte's range; the later bytes are always 80..BF
    // 80..BF only continue a character, and C0 and C1 could only spell ASCII in two bytes, so
    // these fall to the last branch together with F5..FF.
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        if (lead == 0xE0) low = 0xA0;   // shorter forms of the same characters
        if (lead == 0xED) high = 0x9F;  // surrogates
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        if (lead == 0xF0) low = 0x90;   // shorter forms
        if (lead == 0xF4) high = 0x8F;  // beyond U+10FFFF
    } else {
        out += replacementCharacter;
        return at + 1;
    }
    for (size_t next = at + 1; next < at + length; ++next) {
        // Past the end the byte counts as 0, which is below every range, so a character cut off by
        // the end of the text takes the same path as a malformed one: a final E2 82 gives one
        // replacement and returns the text's size.
        auto byte = next < text.size() ? static_cast<unsigned char>(text[next]) : 0;
        if (byte < low || byte > high) {
            out += replacementCharacter;
            // The byte that did not fit is not consumed, since it may start a character itself: E2
            // 41 prints a replacement and then "A".
            return next;
        }
        low = 0x80;
        high = 0xBF;
    }
    out.append(text.substr(at, length));
    return at + length;
}

// Printed as it is: printable ASCII other than the quotation mark and the backslash.
bool IsPlain(char c) {
    auto byte = static_cast<unsigned char>(c);
    return byte >= 0x20 && byte < 0x80 && c != '"' && c != '\\';
}

void AppendString(std::string& out, std::string_view text) {
    out += '"';
    size_t at = 0;
    // Each pass copies a run of plain bytes in one go and then handles the one character that
    // stopped it. Both branches below move `at` forward by at least one byte, so the loop ends on
    // any input.
    while (at < text.size()) {
        size_t plainEnd = at;
        while (plainEnd < text.size() && IsPlain(text[plainEnd])) ++plainEnd;
        out.append(text.substr(at, plainEnd - at));
        at = plainEnd;
        if (at == text.size()) break;
        if (static_cast<unsigned char>(text[at]) >= 0x80) at = AppendMultiByteCharacter(out, text, at);
        else AppendEscape(out, text[at++]);
    }
    out += '"';
}

// One line when `indent` < 0; otherwise each item and member on a line of its own, `indent` spaces per level.
class TextWriter {
public:
    TextWriter(std::string& out, int indent) : out(out), indent(indent) {}

    // `level` is the depth of the value itself: its items go one level deeper and its closing
    // bracket returns to `level`. With indent 2, [1] at level 0 prints "[", then "1" after two
    // spaces, then "]" in the first column. Empty arrays and objects get no line break and stay
    // "[]" and "{}".
    void Write(const JsonValue& value, int level) {
        switch (value.Kind()) {
            case JsonValue::EKind::Null: out += "null"; break;
            case JsonValue::EKind::Bool: out += value.AsBool() ? "true" : "false"; break;
            // Kept apart from Number because a double cannot hold every int64_t beyond 2^53.
            case JsonValue::EKind::Integer: AppendInteger(out, value.AsInteger()); break;
            case JsonValue::EKind::Number: AppendNumber(out, value.AsNumber()); break;
            case JsonValue::EKind::String: AppendString(out, value.AsString()); break;
            case JsonValue::EKind::Array: {
                const auto& items = value.Items();
                out += '[';
                for (size_t i = 0; i < items.size(); ++i) {
                    if (i > 0) out += ',';
                    LineBreak(level + 1);
                    Write(items[i], level + 1);
                }
                if (!items.empty()) LineBreak(level);
                out += ']';
                break;
            }
            case JsonValue::EKind::Object: {
                const auto& members = value.Members();
                out += '{';
                for (size_t i = 0; i < members.size(); ++i) {
                    if (i > 0) out += ',';
                    LineBreak(level + 1);
                    AppendString(out, members[i].first);
                    out += indent < 0 ? ":" : ": ";
                    Write(members[i].second, level + 1);
                }
                if (!members.empty()) LineBreak(level);
                out += '}';
                break;
            }
        }
    }

private:
    void LineBreak(int level) {
        if (indent < 0) return;
        out += '\n';
        out.append(size_t(level) * size_t(indent), ' ');
    }

    std::string& out;
    int indent;
};
}  // namespace

// Where asserts are compiled out, a wrong kind makes std::get throw std::bad_variant_access; the
// accessors below behave the same.
bool JsonValue::AsBool() const {
    assert(IsBool() && "JsonValue::AsBool on another kind");
    return std::get<bool>(value);
}

int64_t JsonValue::AsInteger() const {
    assert(IsInteger() && "JsonValue::AsInteger on another kind");
    return std::get<int64_t>(value);
}

double JsonValue::AsNumber() const {
    assert(IsNumber() && "JsonValue::AsNumber on another kind");
    return IsInteger() ? double(std::get<int64_t>(value)) : std::get<double>(value);
}

const std::string& JsonValue::AsString() const {
    assert(IsString() && "JsonValue::AsString on another kind");
    return std::get<std::string>(value);
}

const JsonValue::Array& JsonValue::Items() const {
    assert(IsArray() && "JsonValue::Items on another kind");
    return std::get<Array>(value);
}

JsonValue::Array& JsonValue::Items() {
    assert(IsArray() && "JsonValue::Items on another kind");
    return std::get<Array>(value);
}

const JsonValue::Object& JsonValue::Members() const {
    assert(IsObject() && "JsonValue::Members on another kind");
    return std::get<Object>(value);
}

JsonValue::Object& JsonValue::Members() {
    assert(IsObject() && "JsonValue::Members on another kind");
    return std::get<Object>(value);
}

// The pointer leads into the member vector, so adding a member to this object may invalidate it.
const JsonValue* JsonValue::Find(std::string_view key) const {
    if (!IsObject()) return nullptr;
    for (auto& [name, member] : std::get<Object>(value))
        if (name == key) return &member;
    return nullptr;
}

JsonValue* JsonValue::Find(std::string_view key) { return const_cast<JsonValue*>(std::as_const(*this).Find(key)); }

// An existing member is overwritten where it stands and keeps its place in the order. On null,
// Find returns nothing, so Append makes the object.
JsonValue& JsonValue::Set(std::string_view key, JsonValue member) {
    if (JsonValue* existing = Find(key)) return *existing = std::move(member);
    return Append(key, std::move(member));
}

JsonValue& JsonValue::Append(std::string_view key, JsonValue member) {
    if (IsNull()) value = Object{};
    assert(IsObject() && "JsonValue::Append on another kind");
    // The scan runs only where asserts are on. Without them a repeated key would be stored twice,
    // and Find would see just the first.
    assert(!Find(key) && "JsonValue::Append: the key is already there (does a record list a field twice?)");
    return std::get<Object>(value).emplace_back(std::string(key), std::move(member)).second;
}

std::optional<JsonValue> JsonValue::Parse(std::string_view text, std::string& error) {
    return JsonReader::Parse(text, error);
}

std::string JsonValue::Dump(int indent) const {
    std::string text;
    TextWriter(text, indent).Write(*this, 0);
    return text;
}

std::string JsonValue::Describe(size_t maxLength) const {
    std::string text = Dump(-1);
    // The dots come on top of the limit: 60 gives at most 63 bytes.
    if (text.size() > maxLength) text = text.substr(0, maxLength) + "...";
    return text;
}

}  // namespace Engine
