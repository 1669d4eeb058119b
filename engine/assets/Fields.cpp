/*
 * Carries values between C++ objects and JSON, with the same reflect function serving both reading
 * and writing. Run opens the root record and calls that function; each field enters its key,
 * converts the value there and leaves again. The stack of entered keys and indexes gives both the
 * JSON node being visited and the location shown in messages, so every successful enter needs its
 * matching leave. While reading, a value that does not fit is reported through the context and the
 * target keeps what it had, so one bad field does not stop the rest.
 */
#include "engine/assets/Fields.h"

#include <charconv>
#include <cmath>
#include <fmt/format.h>
#include <limits>

#include "engine/assets/Assets.h"
#include "engine/core/Log.h"

namespace Engine {
namespace {

// A double, so that a number is compared before it is narrowed: converting a double beyond float's
// range is undefined behaviour.
constexpr double floatLimit = std::numeric_limits<float>::max();

/// The double that prints like the float does (0.1f as 0.1, not 0.10000000149011612).
double ShortestDouble(float value) {
    // Infinity and NaN are passed through, as there are no digits to shorten.
    if (!std::isfinite(value)) return value;
    char text[32];
    // Without a precision, to_chars prints the shortest text that reads back as the same float,
    // which fits easily in 32 characters.
    auto printed = std::to_chars(text, text + sizeof text, value);
    double result = value;
    std::from_chars(text, printed.ptr, result);
    return result;
}

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

/// "#RRGGBB" or "#RRGGBBAA".
bool ParseHexColor(const std::string& text, Color& out) {
    if ((text.size() != 7 && text.size() != 9) || text[0] != '#') return false;
    // Alpha starts at 1, so the six-digit form gives an opaque colour.
    float channels[4] = {1, 1, 1, 1};
    // Each step takes two digits: i = 0, 2, 4 (and 6 with alpha) fills channel i / 2. In "#FF8000"
    // the second pair "80" is 8 * 16 + 0 = 128, so green becomes 128 / 255, about 0.502.
    for (size_t i = 0; i + 1 < text.size(); i += 2) {
        int high = HexDigit(text[i + 1]), low = HexDigit(text[i + 2]);
        if (high < 0 || low < 0) return false;
        channels[i / 2] = float(high * 16 + low) / 255.f;
    }
    // Written only once every digit has proved valid, so a bad text leaves the caller's colour
    // unchanged.
    out = {channels[0], channels[1], channels[2], channels[3]};
    return true;
}

/// Reads an array of `min`..`max` numbers into `out`; false when it is anything else.
bool ReadNumbers(const JsonValue& value, size_t min, size_t max, float* out) {
    if (!value.IsArray() || value.Items().size() < min || value.Items().size() > max) return false;
    // All items are checked before the first is stored, so `out` is untouched on failure. It must
    // have room for `max` floats; a shorter list leaves the remaining ones as they were.
    for (auto& item : value.Items())
        if (!item.IsNumber()) return false;
    for (size_t i = 0; i < value.Items().size(); ++i) out[i] = float(value.Items()[i].AsNumber());
    return true;
}

/// An integer, or a number without a fractional part (3.0), within the 64-bit range.
bool ReadWholeNumber(const JsonValue& value, int64_t& out) {
    if (value.IsInteger()) {
        out = value.AsInteger();
        return true;
    }
    if (!value.IsNumber()) return false;
    double number = value.AsNumber();
    // The limit lies just below 2^63 (about 9.22e18), which keeps the cast below defined. 3.0
    // becomes 3 and 3.5 is refused; NaN fails the first test and infinity the second.
    if (std::trunc(number) != number || std::fabs(number) >= 9.2e18) return false;
    out = int64_t(number);
    return true;
}

JsonValue Numbers(std::initializer_list<float> values) {
    JsonValue::Array items;
    for (float v : values) items.emplace_back(ShortestDouble(v));
    return items;
}

}  // namespace

Fields::Fields(EMode mode, JsonValue& root, const FieldsContext& context) : mode(mode), context(context) {
    // The bottom step stands for the root and has no name, which is why Where starts at index 1.
    // The root is held by pointer and must outlive this object.
    path.push_back({&root, {}, 0});
}

// False only when the root being read is not an object. Errors in single fields do not change the
// result; they reach the caller through the context.
bool Fields::Run(EMode mode, JsonValue& root, const FieldsContext& context, const std::function<void(Fields&)>& reflect) {
    Fields fields(mode, root, context);
    if (!fields.BeginRecord()) return false;
    reflect(fields);
    return true;
}

std::string Fields::Where() const {
    std::string field;
    // Steps without a key are list elements: "waves", index 2, "speed" gives "waves[2].speed".
    // With the source "a.json" and no location, the result is "a.json: field 'waves[2].speed'".
    for (size_t i = 1; i < path.size(); ++i) {
        if (path[i].key.empty()) field += fmt::format("[{}]", path[i].index);
        else field += fmt::format("{}{}", field.empty() ? "" : ".", path[i].key);
    }
    std::string detail(context.location);
    if (!field.empty()) detail += fmt::format("{}field '{}'", detail.empty() ? "" : ", ", field);
    if (context.source.empty() || detail.empty()) return context.source.empty() ? detail : std::string(context.source);
    return fmt::format("{}: {}", context.source, detail);
}

void Fields::Error(std::string_view message) {
    std::string where = Where();
    std::string full = where.empty() ? std::string(message) : fmt::format("{}: {}", where, message);
    // The list and the log are independent: a reload in Assets collects errors with the log
    // switched off, and refuses the record if there are any.
    if (context.errors) context.errors->push_back(full);
    if (context.report) Log::Error("Assets", full);
}

// For values that were replaced by a usable one. Warnings do not go into the error list, so they
// do not make Assets::Reload refuse a record.
void Fields::Warning(std::string_view message) {
    std::string where = Where();
    std::string full = where.empty() ? std::string(message) : fmt::format("{}: {}", where, message);
    if (context.warnings) context.warnings->push_back(full);
    if (context.report) Log::Warning("Assets", full);
}

// Returns false, after a warning, when a number or an item of a list exceeds `limit`; the caller
// then keeps its old value, which `kept` shows in the message. Anything that is not a number
// passes, so that the caller's own type check can report it. With double's maximum as the limit,
// every finite number passes.
bool Fields::InRange(double limit, const JsonValue& kept) {
    const JsonValue& read = Current();
    auto check = [&](const JsonValue& number, std::string_view what) {
        if (!number.IsNumber() || std::fabs(number.AsNumber()) <= limit) return true;
        double value = number.AsNumber();
        std::string shown = std::isfinite(value) ? number.Describe()
                                                 : std::string(value > 0 ? "a number too large" : "a negative number too large");
        Warning(fmt::format("{}{} is out of range; keeping {}", what, shown, kept.Describe()));
        return false;
    };
    if (!read.IsArray()) return check(read, "");
    for (size_t i = 0; i < read.Items().size(); ++i)
        if (!check(read.Items()[i], fmt::format("item {}, ", i))) return false;
    return true;
}

bool Fields::EnterKey(std::string_view key) {
    if (IsReading()) {
        const JsonValue* member = Current().Find(key);
        // A missing key is no error: the caller skips the field, which keeps its default.
        if (!member) return false;
        // The path uses one pointer type for both modes; while reading, the conversions in this
        // class do not change the document through it.
        path.push_back({const_cast<JsonValue*>(member), key, 0});
    } else {
        // A record's keys are written once each, in declaration order, into an object BeginRecord emptied.
        path.push_back({&Current().Append(key, {}), key, 0});
    }
    return true;
}

// Must run before the next key is entered, since that key is looked up in, or appended to, the
// record now on top of the stack.
void Fields::LeaveKey() { path.pop_back(); }

// `count` goes in when writing, as the number of elements to come, and comes out when reading, as
// the number found.
bool Fields::BeginList(size_t& count) {
    if (IsWriting()) {
        Current() = JsonValue::Array{};
        Current().Items().reserve(count);  // element addresses stay valid while they are visited
        return true;
    }
    if (!Current().IsArray()) {
        Error(fmt::format("expected a list, got {}", Current().Describe()));
        return false;
    }
    count = Current().Items().size();
    return true;
}

// Writing appends whatever `index` says, so elements must be visited in order and number no more
// than the count given to BeginList; a regrowth would move elements still pointed to. When
// reading, `index` must be below the count BeginList returned.
void Fields::EnterIndex(size_t index) {
    auto& items = Current().Items();
    if (IsWriting()) items.emplace_back();
    path.push_back({IsWriting() ? &items.back() : &items[index], {}, index});
}

void Fields::LeaveIndex() { path.pop_back(); }

// When writing, replaces whatever the node held with an empty object. When reading, it only checks
// the type.
bool Fields::BeginRecord() {
    if (IsWriting()) {
        Current() = JsonValue::Object{};
        // Records have a handful of fields; room for them up front spares a regrowth at the 2nd, 3rd and 5th key.
        Current().Members().reserve(8);
        return true;
    }
    if (!Current().IsObject()) {
        Error(fmt::format("expected an object, got {}", Current().Describe()));
        return false;
    }
    return true;
}

void Fields::Field(std::string_view key, float& value, Range authoringRange) {
    if (!EnterKey(key)) return;
    Value(value);
    // With the range 0..1, an authored 1.5 is stored by Value, then reported and lowered to 1. The
    // number test skips a field whose value had the wrong type and was already reported. This runs
    // before LeaveKey so that the warning still names the field.
    if (IsReading() && Current().IsNumber() && !authoringRange.Contains(value)) {
        float clamped = authoringRange.Clamp(value);
        Warning(fmt::format("{} is outside {}..{}; using {}", value, authoringRange.min, authoringRange.max, clamped));
        value = clamped;
    }
    LeaveKey();
}

void Fields::Value(bool& value) {
    if (IsWriting()) {
        Current() = value;
    } else if (Current().IsBool()) {
        value = Current().AsBool();
    } else {
        Error(fmt::format("expected true or false, got {}", Current().Describe()));
    }
}

void Fields::Value(int64_t& value) {
    if (IsWriting()) Current() = value;
    else if (!InRange(std::numeric_limits<double>::max(), value)) return;
    else if (!ReadWholeNumber(Current(), value)) Error(fmt::format("expected a whole number, got {}", Current().Describe()));
}

void Fields::Value(int32_t& value) {
    if (IsWriting()) {
        Current() = int64_t(value);
        return;
    }
    // Read at 64 bits first so that the fit can be tested: 3000000000 is a whole number but
    // exceeds 2147483647, so it is reported and the old value stays.
    int64_t wide = 0;
    if (!InRange(std::numeric_limits<double>::max(), value)) return;
    if (!ReadWholeNumber(Current(), wide)) Error(fmt::format("expected a whole number, got {}", Current().Describe()));
    else if (wide < std::numeric_limits<int32_t>::min() || wide > std::numeric_limits<int32_t>::max())
        Error(fmt::format("{} does not fit a 32-bit whole number", wide));
    else value = int32_t(wide);
}

void Fields::Value(double& value) {
    if (IsWriting()) {
        Current() = value;
    } else if (Current().IsNumber()) {
        if (InRange(std::numeric_limits<double>::max(), value)) value = Current().AsNumber();
    } else {
        Error(fmt::format("expected a number, got {}", Current().Describe()));
    }
}

void Fields::Value(float& value) {
    if (IsWriting()) {
        Current() = ShortestDouble(value);
    } else if (Current().IsNumber()) {
        // 1e39 is a valid double but exceeds float's maximum of about 3.4e38, so it is reported
        // and the old value kept.
        if (InRange(floatLimit, ShortestDouble(value))) value = float(Current().AsNumber());
    } else {
        Error(fmt::format("expected a number, got {}", Current().Describe()));
    }
}

void Fields::Value(std::string& value) {
    if (IsWriting()) {
        Current() = value;
    } else if (Current().IsString()) {
        value = Current().AsString();
    } else {
        Error(fmt::format("expected a text, got {}", Current().Describe()));
    }
}

void Fields::Value(Vector2& value) {
    if (IsWriting()) {
        Current() = Numbers({value.x, value.y});
        return;
    }
    float xy[2];
    // Has to precede ReadNumbers, which narrows each item to float without looking at its size.
    if (!InRange(floatLimit, Numbers({value.x, value.y}))) return;
    if (ReadNumbers(Current(), 2, 2, xy)) value = {xy[0], xy[1]};
    else Error(fmt::format("expected [x, y], got {}", Current().Describe()));
}

void Fields::Value(Vector3& value) {
    if (IsWriting()) {
        Current() = Numbers({value.x, value.y, value.z});
        return;
    }
    if (!InRange(floatLimit, Numbers({value.x, value.y, value.z}))) return;
    float xyz[3] = {value.x, value.y, value.z};  // [x, y] leaves z as it was
    if (ReadNumbers(Current(), 2, 3, xyz)) value = {xyz[0], xyz[1], xyz[2]};
    else Error(fmt::format("expected [x, y] or [x, y, z], got {}", Current().Describe()));
}

void Fields::Value(Color& value) {
    if (IsWriting()) {
        Current() = Numbers({value.r, value.g, value.b, value.a});
        return;
    }
    if (!InRange(floatLimit, Numbers({value.r, value.g, value.b, value.a}))) return;
    // A list of three numbers gives alpha 1, not the alpha the colour had before; a missing z in a
    // Vector3, by contrast, is kept.
    float rgba[4] = {1, 1, 1, 1};
    if (ReadNumbers(Current(), 3, 4, rgba)) value = {rgba[0], rgba[1], rgba[2], rgba[3]};
    else if (!Current().IsString() || !ParseHexColor(Current().AsString(), value))
        Error(fmt::format("expected [r, g, b, a] or \"#RRGGBB[AA]\", got {}", Current().Describe()));
}

void Fields::Value(Range& value) {
    if (IsWriting()) {
        Current() = JsonValue::Object{{"min", ShortestDouble(value.min)}, {"max", ShortestDouble(value.max)}};
        return;
    }
    float pair[2];
    // Only the list form is checked here; in the object form each bound goes through Field, which
    // checks it by itself.
    if (Current().IsArray() && !InRange(floatLimit, JsonValue::Array{ShortestDouble(value.min), ShortestDouble(value.max)}))
        return;
    // Accepts [2, 5] as well as {"min": 2, "max": 5}. In the object form a missing bound keeps its
    // value. A list of the wrong length or with other items falls through to BeginRecord, which
    // reports it.
    if (ReadNumbers(Current(), 2, 2, pair)) {
        value = {pair[0], pair[1]};
    } else if (BeginRecord()) {
        Field("min", value.min);
        Field("max", value.max);
    }
}

// Takes over the node as it is, whatever its type, so nothing is reported here.
void Fields::Value(JsonValue& value) {
    if (IsWriting()) Current() = value;
    else value = Current();
}

void Fields::PathValue(std::string& assetPath) {
    if (IsWriting()) {
        Current() = assetPath;
        return;
    }
    const JsonValue& authored = Current();
    // Null and an empty text both mean no asset. A path that is refused leaves the earlier one in
    // place. Whether the file exists is not checked here; that shows when the asset is loaded.
    if (authored.IsNull()) {
        assetPath.clear();
    } else if (!authored.IsString()) {
        Error(fmt::format("expected an asset path, got {}", authored.Describe()));
    } else if (!authored.AsString().empty() && !Assets::IsSafePath(authored.AsString())) {
        Error(fmt::format("asset path {} leaves the assets folder", authored.Describe()));
    } else {
        assetPath = authored.AsString();
    }
}

void Fields::ReferenceValue(const Object* current, ReferenceRequest&& request) {
    if (IsWriting()) {
        // Without a writer in the context, a reference is saved as null.
        Current() = context.writeReference ? context.writeReference(current) : JsonValue();
        return;
    }
    // Resolving is left to the context's hook, which takes over the request. Without a hook only
    // null can be applied, as nothing here can turn authored data into an object.
    if (context.readReference) {
        context.readReference(*this, Current(), std::move(request));
    } else if (Current().IsNull()) {
        request.assign(nullptr);
    } else {
        Error(fmt::format("reference {} is left empty: references resolve only inside templates and scenes",
                          Current().Describe()));
    }
}

void Fields::RawEnumValue(int32_t& raw, std::span<const std::string_view> names) {
    if (IsWriting()) {
        // The position in `names` is the enum value, and an empty name marks a gap. With {"Idle",
        // "", "Run"}, 2 is written as "Run" and 1 as the number 1.
        if (raw >= 0 && size_t(raw) < names.size() && !names[size_t(raw)].empty()) Current() = std::string(names[size_t(raw)]);
        else Current() = int64_t(raw);
        return;
    }
    if (Current().IsString()) {
        const std::string& name = Current().AsString();
        for (size_t i = 0; i < names.size(); ++i)
            if (!names[i].empty() && names[i] == name) {
                raw = int32_t(i);
                return;
            }
        std::string known;
        for (auto n : names)
            if (!n.empty()) known += known.empty() ? std::string(n) : fmt::format(", {}", n);
        Error(fmt::format("unknown name {} (expected one of: {})", Current().Describe(), known));
        return;
    }
    // Not a text, so it is read as a plain whole number. This is how a value without a name,
    // written as a number above, comes back.
    Value(raw);
}

}  // namespace Engine
