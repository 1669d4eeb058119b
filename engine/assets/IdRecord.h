#pragma once
#include <cstdint>

#include "engine/assets/Fields.h"

namespace Engine {

/// An identifier authored as {"id": n}: the base of the typed ids of authored tables (derive to get a distinct type).
struct IdRecord {
    int32_t id = 0;

    void Reflect(Fields& f) { f.Field("id", id); }
    bool operator==(const IdRecord&) const = default;
};

}  // namespace Engine
