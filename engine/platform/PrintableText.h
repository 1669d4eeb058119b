#pragma once
#include <string>
#include <string_view>

namespace Engine {

/// `text` in double quotes, with quotes and backslashes escaped and control or non-ASCII bytes as \xNN, so a log
/// line showing outside input (a refused key, a command-line value) stays one readable line.
[[nodiscard]] std::string PrintableText(std::string_view text);

}  // namespace Engine
