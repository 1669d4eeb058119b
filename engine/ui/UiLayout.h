#pragma once
#include <cstdint>

#include "engine/core/Math.h"

namespace Engine {

class Canvas;
struct UiMatrix;
class UiRect;

/// The layout pass. Once a frame (EFrameStage::Layout, after OnAfterFrame) it places every root canvas and walks
/// its tree top-down: an element is fitted to its content (FitToContent), placed in its parent's rect, has its
/// drawing geometry recorded, and lets its layout group arrange its children before they are visited. The walk
/// is cheap arithmetic per element; what is costly to recompute (text measuring and rendering) is cached by the
/// components until their inputs change.
class UiLayout {
public:
    /// Lays out every active root canvas.
    static void Run();
    /// Lays out, now, the whole tree `rect` belongs to (so its parents' sizes are current).
    static void Refresh(UiRect& rect);
    /// What the element asks of a layout group this pass, in canvas units per axis: its LayoutElement's preferred
    /// sizes, else its own layout group's, else its graphics' (a text's block), else 0.
    [[nodiscard]] static Vector2 PreferredSize(UiRect& rect);

private:
    static void LayOut(Canvas& canvas);
    static void Visit(UiRect& rect, const UiMatrix& parentWorld, const Rect& parentRect, bool root);
};

}  // namespace Engine
