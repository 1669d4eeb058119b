/*
 * Converts saved progress between JSON text and a JsonValue. Parse checks the length before the
 * JSON parser sees the text. Print first walks the whole document to replace numbers JSON cannot
 * hold, which changes the caller's document, and then dumps it. The walk keeps its current
 * position as a stack of steps, so that an error can name the field.
 */
#include "game/progress/SavedDocument.h"

#include <fmt/format.h>

#include <cmath>
#include <vector>

#include "engine/core/Log.h"

namespace Tarvolin::Progress {
namespace {

// One step from the document to a value: an object's key, or an array's index when the key is empty.
struct Step {
    std::string_view key;
    size_t index = 0;
};

// The steps "rewards", 2 and "amount" give "rewards[2].amount": an index adds no dot, and neither
// does a key at the start.
std::string FieldPath(const std::vector<Step>& path) {
    std::string text;
    for (auto& step : path) {
        if (step.key.empty()) text += fmt::format("[{}]", step.index);
        else text += fmt::format("{}{}", text.empty() ? "" : ".", step.key);
    }
    return text;
}

void ReplaceNonFiniteNumbers(Engine::JsonValue& value, std::vector<Step>& path) {
    switch (value.Kind()) {
        case Engine::JsonValue::EKind::Number:
            if (!std::isfinite(value.AsNumber())) {
                Engine::Log::Error("PlayerProgress", fmt::format("field '{}' holds {}, which JSON cannot hold; "
                                                                 "writing 0",
                                                                 FieldPath(path), value.AsNumber()));
                // This must follow the log call, which still prints the old value.
                value = 0;
            }
            break;
        case Engine::JsonValue::EKind::Array:
            for (size_t i = 0; i < value.Items().size(); ++i) {
                // Each push is matched by a pop after the recursive call, so the path is right
                // again for the next sibling.
                path.push_back({{}, i});
                ReplaceNonFiniteNumbers(value.Items()[i], path);
                path.pop_back();
            }
            break;
        case Engine::JsonValue::EKind::Object:
            for (auto& [key, member] : value.Members()) {
                path.push_back({key});
                ReplaceNonFiniteNumbers(member, path);
                path.pop_back();
            }
            break;
        default: break;
    }
}

}  // namespace

std::optional<Engine::JsonValue> SavedDocument::Parse(std::string_view text, std::string& error) {
    // A text of exactly MaxTextBytes still passes.
    if (text.size() > MaxTextBytes) {
        error = fmt::format("{} bytes, more than the {} a saved document may have", text.size(), MaxTextBytes);
        return std::nullopt;
    }
    return Engine::JsonValue::Parse(text, error);
}

std::string SavedDocument::Print(Engine::JsonValue& document) {
    std::vector<Step> path;
    ReplaceNonFiniteNumbers(document, path);
    return document.Dump(-1);
}

}  // namespace Tarvolin::Progress
