#pragma once
// The text form of the saved progress document. Reading is bounded so that a damaged or hostile file cannot
// exhaust the stack or the memory of the loader; writing always yields text that reading accepts.
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "engine/assets/JsonValue.h"

namespace Tarvolin::Progress {

class SavedDocument {
public:
    /// Far above any real document (a few kilobytes), far below what would strain memory while parsing.
    static constexpr size_t MaxTextBytes = 4 * 1024 * 1024;

    /// The JSON value of `text`, or nothing with `error` saying why (too long, not JSON, or nested deeper than
    /// Engine::JsonValue::MaxNestingDepth, which Engine::JsonValue::Parse refuses).
    [[nodiscard]] static std::optional<Engine::JsonValue> Parse(std::string_view text, std::string& error);
    /// Compact one-line JSON. A number that is not finite is written as 0, with an error naming its field;
    /// text that is not valid UTF-8 is written with replacement characters.
    [[nodiscard]] static std::string Print(Engine::JsonValue& document);
};

}  // namespace Tarvolin::Progress
