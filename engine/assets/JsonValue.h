#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace Engine {

/// A JSON value as authored or saved: null, bool, integer, number, string, array or object. Object members keep
/// their document order, so a record written field by field reads back in declaration order. Parsing and printing
/// live in the .cpp so that no header depends on a JSON library.
class JsonValue {
public:
    enum class EKind { Null, Bool, Integer, Number, String, Array, Object };
    using Array = std::vector<JsonValue>;
    using Member = std::pair<std::string, JsonValue>;
    using Object = std::vector<Member>;

    JsonValue() = default;
    JsonValue(std::nullptr_t) {}                           // NOLINT: reads as JSON null
    JsonValue(bool value) : value(value) {}                // NOLINT
    JsonValue(int value) : value(int64_t(value)) {}        // NOLINT
    JsonValue(int64_t value) : value(value) {}             // NOLINT
    JsonValue(double value) : value(value) {}              // NOLINT
    JsonValue(std::string value) : value(std::move(value)) {}  // NOLINT
    JsonValue(const char* value) : value(std::string(value)) {}  // NOLINT
    JsonValue(Array items) : value(std::move(items)) {}    // NOLINT
    JsonValue(Object members) : value(std::move(members)) {}  // NOLINT

    [[nodiscard]] EKind Kind() const { return EKind(value.index()); }
    [[nodiscard]] bool IsNull() const { return Kind() == EKind::Null; }
    [[nodiscard]] bool IsBool() const { return Kind() == EKind::Bool; }
    /// Integer or number.
    [[nodiscard]] bool IsNumber() const { return Kind() == EKind::Integer || Kind() == EKind::Number; }
    [[nodiscard]] bool IsInteger() const { return Kind() == EKind::Integer; }
    [[nodiscard]] bool IsString() const { return Kind() == EKind::String; }
    [[nodiscard]] bool IsArray() const { return Kind() == EKind::Array; }
    [[nodiscard]] bool IsObject() const { return Kind() == EKind::Object; }

    /// The typed accessors assert the kind (check it first).
    [[nodiscard]] bool AsBool() const;
    [[nodiscard]] int64_t AsInteger() const;
    /// Integer or number as a double.
    [[nodiscard]] double AsNumber() const;
    [[nodiscard]] const std::string& AsString() const;
    [[nodiscard]] const Array& Items() const;
    [[nodiscard]] Array& Items();
    [[nodiscard]] const Object& Members() const;
    [[nodiscard]] Object& Members();

    /// The member with this key of an object; null when absent or when this is not an object.
    [[nodiscard]] const JsonValue* Find(std::string_view key) const;
    [[nodiscard]] JsonValue* Find(std::string_view key);
    /// Sets a member of an object (turning null into an empty object); a new key goes last. Returns the member.
    JsonValue& Set(std::string_view key, JsonValue member);
    /// Adds a member at the end of an object (turning null into an empty object) without looking for the key, which
    /// the caller knows to be new, as when a record's fields are written. Returns the member.
    JsonValue& Append(std::string_view key, JsonValue member);

    /// Arrays and objects nested deeper than this are refused by Parse (the outermost one is level 1). Copying,
    /// comparing, printing and destroying a value recurse once per level, so the bound keeps the stack safe from
    /// damaged or hostile text; real documents nest about 10 deep.
    static constexpr int MaxNestingDepth = 64;

    /// Parses JSON text in time linear in its length; on failure returns nothing and sets `error` (with line and
    /// column). A key given twice keeps its first place and its last value. A number beyond the range of a double
    /// (1e400) reads as an infinite number, which the field readers report as out of range.
    [[nodiscard]] static std::optional<JsonValue> Parse(std::string_view text, std::string& error);
    /// JSON text; indent < 0 gives one line. Integers print as integers, other numbers in their shortest form that
    /// reads back the same (with ".0" when whole), numbers that are not finite as null, and text that is not UTF-8
    /// (a player's input, a damaged save) with a replacement character for each bad sequence.
    [[nodiscard]] std::string Dump(int indent = 2) const;
    /// For messages: the value in one line, shortened to about `maxLength` characters.
    [[nodiscard]] std::string Describe(size_t maxLength = 60) const;

    bool operator==(const JsonValue&) const = default;

private:
    std::variant<std::monostate, bool, int64_t, double, std::string, Array, Object> value;
};

}  // namespace Engine
