#pragma once

namespace Engine {

class Fields;

/// Space kept free inside a layout group's rect, in canvas units; authored as {"left": 0, "right": 0, "top": 0,
/// "bottom": 0}.
struct UiPadding {
    float left = 0, right = 0, top = 0, bottom = 0;
    void Reflect(Fields& fields);
};

}  // namespace Engine
