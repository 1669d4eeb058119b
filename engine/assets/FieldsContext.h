#pragma once
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/JsonValue.h"

namespace Engine {

class Component;
class Fields;
class Object;

/// What a reference field (`Ref<Entity>`, `Ref<Transform>`, `Ref<SomeComponent>`) points at.
enum class EReferenceKind { Entity, Transform, Component };

/// One reference field being read: the pass's reader resolves it, at once or after the whole tree exists.
struct ReferenceRequest {
    EReferenceKind kind = EReferenceKind::Entity;
    /// For EReferenceKind::Component: whether a component is of the field's type.
    bool (*matches)(const Component&) = nullptr;
    /// Stores the resolved object (the Entity, its Transform or the matching component), or null. It writes into the
    /// record being read, so it must be called while that record still exists.
    std::function<void(Object*)> assign;
};

/// Where one reflection pass reads or writes, and how it reports problems and resolves references.
/// The strings viewed must outlive the pass.
struct FieldsContext {
    std::string_view source;    ///< the file named in messages ("Templates/Unit.json"); may be empty
    std::string_view location;  ///< what is read, e.g. "entity 'Unit/Body', component 'Health'"; may be empty
    bool report = true;         ///< false: problems are not logged (the same data was checked before, or the
                                ///< caller logs what it collects)
    std::vector<std::string>* errors = nullptr;  ///< when set, also collects every error message
    std::vector<std::string>* warnings = nullptr;  ///< when set, also collects every warning message
    /// Resolves an authored reference; unset: only null is accepted (anything else is an error, the field stays null).
    std::function<void(Fields&, const JsonValue& authored, ReferenceRequest&& request)> readReference;
    /// The JSON value of a referenced object (null when the object is null); unset: references are written as null.
    std::function<JsonValue(const Object*)> writeReference;
};

}  // namespace Engine
