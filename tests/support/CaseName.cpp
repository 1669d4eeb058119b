/*
 * Builds the name in one pass, with a flag holding the pending capital.
 */
#include "tests/support/CaseName.h"

#include <cctype>

namespace Tarvolin::Testing {

std::string ToCaseName(std::string_view text) {
    std::string name;
    bool wordStart = true;
    for (char c : text) {
        auto byte = static_cast<unsigned char>(c);
        if (std::isalnum(byte) || c == '_') {
            name += wordStart ? static_cast<char>(std::toupper(byte)) : c;
            wordStart = false;
        } else if (c == ' ' || c == '-') {
            // Other dropped characters leave the flag alone, so "a.b" becomes "Ab" but "a-b"
            // becomes "AB".
            wordStart = true;
        }
    }
    return name;
}

}  // namespace Tarvolin::Testing
