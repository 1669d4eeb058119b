#pragma once
#include "engine/ui/LinearLayout.h"

namespace Engine {

/// Children left to right (see LinearLayout).
class RowLayout final : public LinearLayout {
public:
    RowLayout() : LinearLayout(0) {}
    const char* TypeName() const override { return "RowLayout"; }
};

}  // namespace Engine
