#pragma once
// Reflection of authored fields. A type lists the fields it exposes to authoring, in declaration order:
//
//     void Reflect(Fields& f) { f.Field("speed", speed, {0, 20}); f.Field("target", target); f.Enum("team", team, {"Neutral", "Player", "Enemy"}); }
//
// The same function reads an object from JSON (keys absent keep the constructor's value; a value of the wrong type
// is reported with file, entity path and field, and keeps it too, as does a number beyond what the field can hold)
// and writes it back in declaration order.
//
// Supported field types: bool, int32_t, int64_t, float (optionally with an authoring range), double, std::string,
// enums (numbers; names through Enum(...) or an EnumNames(E) function beside the enum), Vector2 ([x, y]),
// Vector3 ([x, y] or [x, y, z]), Color ([r, g, b], [r, g, b, a] or "#RRGGBB[AA]"), Range, JsonValue (kept as is),
// records (any type with a Reflect(Fields&) member, e.g. IdRecord, LocalizationKey), Ref<Entity>, Ref<Transform>,
// Ref<component> (a path inside the same template), path references (TemplateRef, AssetRef<T>, SceneRef), and
// std::vector of any of these.
//
// Reflect also runs on detached instances (a template's values are checked when it is read, Template::Peek), so it
// must not reach for the entity; work that needs it belongs in the lifecycle hooks.
#include <cstdint>
#include <initializer_list>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/assets/FieldsContext.h"
#include "engine/assets/JsonValue.h"
#include "engine/assets/Range.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace Engine {

class Entity;
class Transform;

template <typename T>
concept Reflectable = requires(T& record, Fields& fields) { record.Reflect(fields); };

/// References authored as a path string relative to assets/: TemplateRef, AssetRef<T>, SceneRef.
template <typename T>
concept PathReference = requires(T& ref, const T& constRef, std::string path) {
    { constRef.Path() } -> std::convertible_to<std::string_view>;
    ref.SetPath(std::move(path));
};

/// An enum is authored by name when a function `std::span<const std::string_view> EnumNames(EMyEnum)` sits beside
/// it (found by argument-dependent lookup); names[i] names value i, and an empty name leaves a value unnamed.
template <typename E>
concept NamedEnum = std::is_enum_v<E> && requires(E e) {
    { EnumNames(e) } -> std::convertible_to<std::span<const std::string_view>>;
};

/// The visitor a Reflect(Fields&) function receives; one instance is one pass over one JSON object.
class Fields {
public:
    enum class EMode { Read, Write };

    /// Reads the fields present in `object` into `record`; returns false (with an error) when it is not an object.
    template <Reflectable T>
    static bool Read(const JsonValue& object, T& record, const FieldsContext& context = {}) {
        return Run(EMode::Read, const_cast<JsonValue&>(object), context, [&](Fields& f) { record.Reflect(f); });
    }
    /// Writes every field of `record`, in declaration order, into `object` (which becomes an object).
    /// Reflect is not const, but a writing pass only reads the record.
    template <Reflectable T>
    static void Write(const T& record, JsonValue& object, const FieldsContext& context = {}) {
        Run(EMode::Write, object, context, [&](Fields& f) { const_cast<T&>(record).Reflect(f); });
    }

    Fields(const Fields&) = delete;
    Fields& operator=(const Fields&) = delete;

    /// A field of any supported type.
    template <typename T>
    void Field(std::string_view key, T& value) {
        if (!EnterKey(key)) return;
        Value(value);
        LeaveKey();
    }
    /// A float authored within `authoringRange`; a value outside it is clamped on read, with a warning.
    void Field(std::string_view key, float& value, Range authoringRange);
    /// An enum authored by name (or by number): names[i] names value i.
    template <typename E>
        requires std::is_enum_v<E>
    void Enum(std::string_view key, E& value, std::initializer_list<std::string_view> names) {
        if (!EnterKey(key)) return;
        EnumValue(value, std::span<const std::string_view>(names.begin(), names.size()));
        LeaveKey();
    }

    [[nodiscard]] EMode Mode() const { return mode; }
    [[nodiscard]] bool IsReading() const { return mode == EMode::Read; }
    [[nodiscard]] bool IsWriting() const { return mode == EMode::Write; }

    /// Reports bad authored data at the current field (for checks of a Reflect function's own); the value is the
    /// caller's to fix. Messages name the file, the location and the field path ("waves[2].count").
    void Error(std::string_view message);
    void Warning(std::string_view message);
    /// "file: location, field 'path'", for messages reported after the pass.
    [[nodiscard]] std::string Where() const;

private:
    struct Step {
        JsonValue* node;
        std::string_view key;  // empty for an array element
        size_t index;
    };

    Fields(EMode mode, JsonValue& root, const FieldsContext& context);
    static bool Run(EMode mode, JsonValue& root, const FieldsContext& context, const std::function<void(Fields&)>& reflect);

    [[nodiscard]] JsonValue& Current() const { return *path.back().node; }
    bool EnterKey(std::string_view key);
    void LeaveKey();
    /// Reading: `count` becomes the authored length; false (with an error) when the value is not an array.
    bool BeginList(size_t& count);
    void EnterIndex(size_t index);
    void LeaveIndex();
    /// False (with an error) when reading a value that is not an object.
    bool BeginRecord();
    /// Reading: whether the number being read, or each number of the list being read, is within ±`limit`. A number
    /// beyond it (1e400 reads as infinite) is warned about, naming `kept`, the value the field keeps: one number out
    /// of range costs its field, never the whole document.
    bool InRange(double limit, const JsonValue& kept);

    void Value(bool& value);
    void Value(int32_t& value);
    void Value(int64_t& value);
    void Value(float& value);
    void Value(double& value);
    void Value(std::string& value);
    void Value(Vector2& value);
    void Value(Vector3& value);
    void Value(Color& value);
    void Value(Range& value);
    void Value(JsonValue& value);
    void PathValue(std::string& assetPath);
    void ReferenceValue(const Object* current, ReferenceRequest&& request);
    void RawEnumValue(int32_t& raw, std::span<const std::string_view> names);

    template <typename E>
    void EnumValue(E& value, std::span<const std::string_view> names) {
        auto raw = static_cast<int32_t>(value);
        RawEnumValue(raw, names);
        if (IsReading()) value = static_cast<E>(raw);
    }

    template <typename T>
    void Value(std::vector<T>& list) {
        size_t count = list.size();
        if (!BeginList(count)) return;
        if (IsReading()) {
            list.clear();
            list.resize(count);
        }
        for (size_t i = 0; i < count; ++i) {
            EnterIndex(i);
            if constexpr (std::is_same_v<T, bool>) {  // std::vector<bool> hands out proxies, not references
                bool item = list[i];
                Value(item);
                list[i] = item;
            } else {
                Value(list[i]);
            }
            LeaveIndex();
        }
    }

    template <typename T>
    void Value(Ref<T>& ref) {
        ReferenceRequest request;
        if constexpr (std::is_same_v<T, Entity>) {
            request.kind = EReferenceKind::Entity;
        } else if constexpr (std::is_same_v<T, Transform>) {
            request.kind = EReferenceKind::Transform;
        } else {
            static_assert(std::is_base_of_v<Component, T>, "Fields: Ref<T> fields point at an Entity, a Transform or a component");
            request.kind = EReferenceKind::Component;
            request.matches = [](const Component& c) { return dynamic_cast<const T*>(&c) != nullptr; };
        }
        request.assign = [&ref](Object* target) { ref = dynamic_cast<T*>(target); };
        ReferenceValue(ref.Get(), std::move(request));
    }

    template <typename T>
    void Value(T& value) {
        if constexpr (std::is_enum_v<T>) {
            if constexpr (NamedEnum<T>) {
                EnumValue(value, EnumNames(value));
            } else {
                static_assert(sizeof(T) <= sizeof(int32_t), "Fields: enums are stored as 32-bit numbers");
                auto raw = static_cast<int32_t>(value);
                Value(raw);
                if (IsReading()) value = static_cast<T>(raw);
            }
        } else if constexpr (PathReference<T>) {
            std::string assetPath(value.Path());
            PathValue(assetPath);
            if (IsReading() && assetPath != value.Path()) value.SetPath(std::move(assetPath));
        } else if constexpr (Reflectable<T>) {
            if (BeginRecord()) value.Reflect(*this);
        } else {
            static_assert(sizeof(T) == 0, "Fields: unsupported field type (give it a Reflect(Fields&) member)");
        }
    }

    EMode mode;
    const FieldsContext& context;
    std::vector<Step> path;  // from the root object to the value being visited
};

}  // namespace Engine
