#include "engine/assets/JsonValue.h"

#include <cassert>
#include <nlohmann/json.hpp>

namespace Engine {
namespace {
using Json = nlohmann::ordered_json;

JsonValue FromJson(const Json& json) {
    switch (json.type()) {
        case Json::value_t::boolean: return JsonValue(json.get<bool>());
        case Json::value_t::number_integer: return JsonValue(json.get<int64_t>());
        case Json::value_t::number_unsigned: {
            auto u = json.get<uint64_t>();
            return u <= uint64_t(INT64_MAX) ? JsonValue(int64_t(u)) : JsonValue(double(u));
        }
        case Json::value_t::number_float: return JsonValue(json.get<double>());
        case Json::value_t::string: return JsonValue(json.get<std::string>());
        case Json::value_t::array: {
            JsonValue::Array items;
            items.reserve(json.size());
            for (auto& item : json) items.push_back(FromJson(item));
            return JsonValue(std::move(items));
        }
        case Json::value_t::object: {
            JsonValue::Object members;
            members.reserve(json.size());
            for (auto& [key, member] : json.items()) members.emplace_back(key, FromJson(member));
            return JsonValue(std::move(members));
        }
        default: return JsonValue();
    }
}

Json ToJson(const JsonValue& value) {
    switch (value.Kind()) {
        case JsonValue::EKind::Null: return nullptr;
        case JsonValue::EKind::Bool: return value.AsBool();
        case JsonValue::EKind::Integer: return value.AsInteger();
        case JsonValue::EKind::Number: return value.AsNumber();
        case JsonValue::EKind::String: return value.AsString();
        case JsonValue::EKind::Array: {
            Json array = Json::array();
            for (auto& item : value.Items()) array.push_back(ToJson(item));
            return array;
        }
        case JsonValue::EKind::Object: {
            Json object = Json::object();
            for (auto& [key, member] : value.Members()) object[key] = ToJson(member);
            return object;
        }
    }
    return nullptr;
}
}  // namespace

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

const JsonValue* JsonValue::Find(std::string_view key) const {
    if (!IsObject()) return nullptr;
    for (auto& [name, member] : std::get<Object>(value))
        if (name == key) return &member;
    return nullptr;
}

JsonValue* JsonValue::Find(std::string_view key) { return const_cast<JsonValue*>(std::as_const(*this).Find(key)); }

JsonValue& JsonValue::Set(std::string_view key, JsonValue member) {
    if (IsNull()) value = Object{};
    assert(IsObject() && "JsonValue::Set on another kind");
    if (JsonValue* existing = Find(key)) return *existing = std::move(member);
    auto& members = std::get<Object>(value);
    members.emplace_back(std::string(key), std::move(member));
    return members.back().second;
}

std::optional<JsonValue> JsonValue::Parse(std::string_view text, std::string& error) {
    try {
        return FromJson(Json::parse(text.begin(), text.end()));
    } catch (const Json::parse_error& e) {
        error = e.what();
        return std::nullopt;
    }
}

std::string JsonValue::Dump(int indent) const {
    // Text that is not UTF-8 (a player's input, a damaged save) is printed with replacement characters, not thrown.
    return ToJson(*this).dump(indent, ' ', false, Json::error_handler_t::replace);
}

std::string JsonValue::Describe(size_t maxLength) const {
    std::string text = Dump(-1);
    if (text.size() > maxLength) text = text.substr(0, maxLength) + "...";
    return text;
}

}  // namespace Engine
