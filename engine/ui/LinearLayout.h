#pragma once
#include "engine/ui/LayoutGroup.h"

namespace Engine {

/// Children one after another along an axis, `spacing` apart: RowLayout left to right, ColumnLayout top to bottom.
/// With control of a size a child gets its preferred size on that axis (LayoutElement, else its content, else 0);
/// with expansion as well, children share the spare room along the axis and fill the group across it. Without
/// control a child keeps its own size on that axis.
class LinearLayout : public LayoutGroup {
public:
    [[nodiscard]] float Spacing() const { return spacing; }
    void SetSpacing(float value) { spacing = value; }
    [[nodiscard]] bool ControlChildWidth() const { return controlChildWidth; }
    void SetControlChildWidth(bool value) { controlChildWidth = value; }
    [[nodiscard]] bool ControlChildHeight() const { return controlChildHeight; }
    void SetControlChildHeight(bool value) { controlChildHeight = value; }
    [[nodiscard]] bool ExpandWidth() const { return expandWidth; }
    void SetExpandWidth(bool value) { expandWidth = value; }
    [[nodiscard]] bool ExpandHeight() const { return expandHeight; }
    void SetExpandHeight(bool value) { expandHeight = value; }

    void Arrange() override;
    [[nodiscard]] Vector2 PreferredSize() override;
    void Reflect(Fields& fields) override;

protected:
    /// 0: along x (a row), 1: along y (a column).
    explicit LinearLayout(int axis) : axis(axis) {}

private:
    /// Each child's size before any expansion.
    [[nodiscard]] Vector2 ChildSize(UiRect& child) const;
    [[nodiscard]] bool Controls(int which) const { return which == 0 ? controlChildWidth : controlChildHeight; }
    [[nodiscard]] bool Expands(int which) const { return which == 0 ? expandWidth : expandHeight; }

    int axis;
    float spacing = 0;
    bool controlChildWidth = false;
    bool controlChildHeight = false;
    bool expandWidth = false;
    bool expandHeight = false;
};

}  // namespace Engine
