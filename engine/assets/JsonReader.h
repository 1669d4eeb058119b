#pragma once
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "engine/assets/JsonValue.h"

namespace Engine {

/// Reads JSON text into a JsonValue in one pass, in time linear in the length of the text, however many keys an
/// object has (a damaged or hostile document may hold hundreds of thousands). The text must be UTF-8; a leading
/// byte order mark is skipped. Used through JsonValue::Parse.
class JsonReader {
public:
    /// The value of `text`, or nothing with `error` saying what is wrong and where (line and column, from 1).
    /// A key given twice keeps its first place and its last value. A number beyond the range of a double (1e400)
    /// reads as an infinite number of its sign, which no JSON text can otherwise give, so that readers of fields
    /// can tell it apart and report it; one too close to zero reads as zero.
    [[nodiscard]] static std::optional<JsonValue> Parse(std::string_view text, std::string& error);

private:
    explicit JsonReader(std::string_view text) : text(text) {}

    /// `depth` counts the arrays and objects around the value (the outermost one is at depth 1).
    bool Value(JsonValue& out, int depth);
    bool ObjectValue(JsonValue& out, int depth);
    bool ArrayValue(JsonValue& out, int depth);
    bool StringValue(std::string& out);
    bool Escape(std::string& out);
    bool NumberValue(JsonValue& out);
    bool Word(std::string_view word, JsonValue value, JsonValue& out);
    void SkipSpaces();
    /// The byte at the reading position; '\0' at the end of the text (a NUL in the text is never valid either).
    [[nodiscard]] char Peek() const { return at < text.size() ? text[at] : '\0'; }
    /// Records what went wrong at the reading position; always false.
    bool Fail(std::string_view what);

    std::string_view text;
    size_t at = 0;
    std::string error;
};

}  // namespace Engine
