#pragma once
#include <string>

#include "engine/core/Object.h"

namespace Engine {

class Component;
class Entity;
class Fields;

/// An authored call of a named operation (see UiActions) on a component of the same template, made on a click:
/// {"target": "Path/In/Template", "component": "TypeName", "operation": "Operation"}. Without a target the
/// control's own entity is meant. A binding that names nothing that exists is reported when it is called, and
/// the click goes on without it.
struct UiBinding {
    Ref<Entity> target;
    std::string component;
    std::string operation;

    /// Calls the operation on the first component of the type on the target; `owner` is the clicked control.
    void Invoke(const Component& owner) const;
    void Reflect(Fields& fields);
};

}  // namespace Engine
