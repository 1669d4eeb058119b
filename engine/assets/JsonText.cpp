/*
 * Accepts text only when its outermost value is an object; "[1]" parses but is then dropped, so it
 * ends in the same reporting step as a syntax error.
 */
#include "engine/assets/JsonText.h"

#include <fmt/format.h>

#include "engine/core/Log.h"

namespace Engine {

std::optional<JsonValue> ParseJsonObject(std::string_view text, std::string_view source, std::vector<std::string>* errors) {
    std::string error;
    std::optional<JsonValue> document = JsonValue::Parse(text, error);
    if (document && !document->IsObject()) {
        error = fmt::format("expected a JSON object, got {}", document->Describe());
        document.reset();
    }
    if (!document) {
        // An empty `source` leaves out the "name: " prefix.
        std::string message = source.empty() ? error : fmt::format("{}: {}", source, error);
        if (errors) errors->push_back(message);
        Log::Error("Assets", message);
    }
    return document;
}

}  // namespace Engine
