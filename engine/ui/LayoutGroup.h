#pragma once
#include <vector>

#include "engine/core/Math.h"
#include "engine/ui/EAlignment.h"
#include "engine/ui/UiComponent.h"
#include "engine/ui/UiPadding.h"

namespace Engine {

/// Base of the groups that arrange their children's rects (RowLayout, ColumnLayout, GridLayout). While enabled it
/// re-arranges them at every layout pass, writing their anchors (the parent's top-left), offsets and,
/// where it controls them, sizes into the children's own fields; so a group switched off leaves every child where
/// it last put it. Children that are inactive or whose LayoutElement ignores layout are left alone.
///
/// To arrange once and then let the children keep their places: RefreshNow(), then SetEnabled(false).
class LayoutGroup : public UiComponent {
public:
    [[nodiscard]] const UiPadding& Padding() const { return padding; }
    void SetPadding(UiPadding value) { padding = value; }
    /// Where the children's block sits when it is smaller than the group, and each child across a row or column.
    [[nodiscard]] EAlignment ChildAlignment() const { return childAlignment; }
    void SetChildAlignment(EAlignment value) { childAlignment = value; }

    /// Runs the layout of this element's subtree now instead of at the frame's layout pass.
    void RefreshNow();

    /// Layout pass: places the children inside the rect as it is now.
    virtual void Arrange() = 0;
    /// The size the children need with padding, in canvas units.
    [[nodiscard]] virtual Vector2 PreferredSize() = 0;

    /// "padding" and "childAlignment"; derived groups reflect these first.
    void Reflect(Fields& fields) override;

protected:
    /// The children this group arranges, in sibling order.
    [[nodiscard]] std::vector<UiRect*> ArrangedChildren() const;
    /// Puts `child` with its top-left corner `offset` right and down from this rect's top-left, at `size`;
    /// `own` is this group's LocalRect(), measured once per arrangement.
    static void PlaceChild(UiRect& child, const Rect& own, Vector2 offset, Vector2 size);
    /// Inner size: the rect less the padding (never negative).
    [[nodiscard]] Vector2 InnerSize() const;

    UiPadding padding;
    EAlignment childAlignment = EAlignment::UpperLeft;
};

}  // namespace Engine
