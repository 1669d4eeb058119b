/*
 * Lays children out in a line, with the same code for rows and columns: `axis` is the direction of
 * the line and `cross` the other one. Arrange measures the children, shares out or aligns the
 * spare room, then places them. PreferredSize adds up the same ChildSize results without moving
 * anything.
 */
#include "engine/ui/LinearLayout.h"

#include <algorithm>

#include "engine/assets/Fields.h"
#include "engine/ui/UiLayout.h"
#include "engine/ui/UiRect.h"

namespace Engine {
namespace {
// Returns a reference, so callers can also write to the chosen component.
float& On(Vector2& v, int axis) { return axis == 0 ? v.x : v.y; }
}  // namespace

Vector2 LinearLayout::ChildSize(UiRect& child) const {
    Vector2 current = child.Size();
    Vector2 preferred = Controls(0) || Controls(1) ? UiLayout::PreferredSize(child) : current;
    return {Controls(0) ? preferred.x : current.x, Controls(1) ? preferred.y : current.y};
}

void LinearLayout::Arrange() {
    std::vector<UiRect*> children = ArrangedChildren();
    if (children.empty()) return;
    int cross = 1 - axis;
    Rect own = GetRect().LocalRect();
    Vector2 inner = InnerSize();
    std::vector<Vector2> sizes;
    sizes.reserve(children.size());
    // The early return above matters here: with no children the unsigned size() - 1 would wrap
    // round.
    float total = spacing * float(children.size() - 1);
    for (UiRect* child : children) {
        sizes.push_back(ChildSize(*child));
        total += On(sizes.back(), axis);
    }
    float spare = On(inner, axis) - total;
    if (Controls(axis) && Expands(axis) && spare > 0) {
        // With 320 units inside and a total of 260, three children get 20 more each. The spare
        // room is then used up, so alignment along the axis no longer shifts them.
        for (Vector2& size : sizes) On(size, axis) += spare / float(sizes.size());
        spare = 0;
    }
    if (Controls(cross) && Expands(cross))
        for (Vector2& size : sizes) On(size, cross) = On(inner, cross);

    // Alignment as fractions in the right-and-down frame the children are placed in.
    Vector2 align = AlignmentFraction(childAlignment);
    Vector2 fraction{align.x, 1 - align.y};
    // Children too long for the group start at the padding edge and run past the far end, whatever
    // the alignment.
    float along = std::max(0.f, spare) * On(fraction, axis);
    for (size_t i = 0; i < children.size(); ++i) {
        Vector2 offset;
        On(offset, axis) = along;
        // This may be negative: a child of 140 centred in 100 starts at -20 and sticks out equally
        // on both sides.
        On(offset, cross) = (On(inner, cross) - On(sizes[i], cross)) * On(fraction, cross);
        offset += Vector2{padding.left, padding.top};
        PlaceChild(*children[i], own, offset, sizes[i]);
        along += On(sizes[i], axis) + spacing;
    }
}

Vector2 LinearLayout::PreferredSize() {
    std::vector<UiRect*> children = ArrangedChildren();
    int cross = 1 - axis;
    Vector2 result;
    for (UiRect* child : children) {
        Vector2 size = ChildSize(*child);
        On(result, axis) += On(size, axis);
        On(result, cross) = std::max(On(result, cross), On(size, cross));
    }
    if (!children.empty()) On(result, axis) += spacing * float(children.size() - 1);
    return result + Vector2{padding.left + padding.right, padding.top + padding.bottom};
}

void LinearLayout::Reflect(Fields& f) {
    LayoutGroup::Reflect(f);
    f.Field("spacing", spacing);
    f.Field("controlChildWidth", controlChildWidth);
    f.Field("controlChildHeight", controlChildHeight);
    f.Field("expandWidth", expandWidth);
    f.Field("expandHeight", expandHeight);
}

}  // namespace Engine
