#pragma once
#include "engine/ui/LinearLayout.h"

namespace Engine {

/// Children top to bottom (see LinearLayout).
class ColumnLayout final : public LinearLayout {
public:
    ColumnLayout() : LinearLayout(1) {}
    const char* TypeName() const override { return "ColumnLayout"; }
};

}  // namespace Engine
