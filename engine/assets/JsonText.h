#pragma once
// JSON text of plain records (parameters, data banks, the saved document) through their Reflect(Fields&).
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/Fields.h"
#include "engine/assets/JsonValue.h"

namespace Engine {

/// Parses text that must hold a JSON object; null after an error (logged naming `source`, and added to `errors`).
[[nodiscard]] std::optional<JsonValue> ParseJsonObject(std::string_view text, std::string_view source,
                                                      std::vector<std::string>* errors);

/// The record as JSON text, its fields in declaration order; indent < 0 gives one line.
template <Reflectable T>
[[nodiscard]] std::string ToJsonText(const T& record, int indent = 2) {
    JsonValue document;
    Fields::Write(record, document);
    return document.Dump(indent);
}

/// Reads JSON text into a record: keys absent keep the record's values, unknown keys are ignored, a wrong value is
/// reported and keeps the record's value. Every problem is logged naming `source` and, when `errors` is given, added
/// to it. Returns false, leaving the record as it was, when the text is not a JSON object.
template <Reflectable T>
bool FromJsonText(std::string_view text, T& record, std::vector<std::string>* errors = nullptr, std::string_view source = {}) {
    std::optional<JsonValue> document = ParseJsonObject(text, source, errors);
    if (!document) return false;
    FieldsContext context;
    context.source = source;
    context.errors = errors;
    return Fields::Read(*document, record, context);
}

}  // namespace Engine
