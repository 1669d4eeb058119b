/*
 * Walks each canvas tree from parent to child, turning anchors, pivots and local transforms into a
 * recorded matrix and rect per element. Run and Refresh first advance the pass number, which makes
 * remembered preferred sizes stale. Visit then hands the parent's matrix and rect down, and
 * PreferredSize reuses a rect's answer within the pass.
 */
#include "engine/ui/UiLayout.h"

#include "engine/core/Entity.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/FitToContent.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/UiGraphic.h"
#include "engine/ui/UiMatrix.h"
#include "engine/ui/UiRect.h"

namespace Engine {
namespace {
uint64_t pass = 0;  // counts passes so the per-pass memo of preferred sizes knows when it is stale
}  // namespace

void UiLayout::LayOut(Canvas& canvas) {
    canvas.Place();
    Visit(canvas.GetRect(), UiMatrix::World(canvas.GetTransform()), {}, true);
}

void UiLayout::Run() {
    ++pass;
    for (Canvas* canvas : Canvas::Roots()) LayOut(*canvas);
}

void UiLayout::Refresh(UiRect& rect) {
    ++pass;
    UiRect* top = &rect;
    for (UiRect* up = rect.ParentRect(); up; up = up->ParentRect()) top = up;
    if (Canvas* canvas = top->OwnCanvas(); canvas && canvas->IsRoot()) LayOut(*canvas);
    else Visit(*top, UiMatrix::World(top->GetTransform()), {}, true);
}

Vector2 UiLayout::PreferredSize(UiRect& rect) {
    if (rect.preferredPass == pass) return rect.preferredSize;
    // Nothing asked for is nothing: the current size of a child whose size a group controls is the group's own
    // last answer, and feeding it back would let the child grow a little every pass.
    Vector2 size{};
    if (LayoutGroup* group = rect.Layout(); group && group->Enabled()) {
        size = group->PreferredSize();
    } else {
        for (UiGraphic* graphic : rect.Graphics())
            if (graphic->Enabled())
                if (auto wanted = graphic->PreferredSize()) {
                    size = *wanted;
                    break;
                }
    }
    if (const LayoutElement* element = rect.Element(); element && element->Enabled()) {
        // A negative value means no wish, and the axes are separate: 120 by -1 replaces the width
        // and keeps the measured height.
        if (element->PreferredWidth() >= 0) size.x = element->PreferredWidth();
        if (element->PreferredHeight() >= 0) size.y = element->PreferredHeight();
    }
    rect.preferredPass = pass;
    rect.preferredSize = size;
    return size;
}

void UiLayout::Visit(UiRect& rect, const UiMatrix& parentWorld, const Rect& parentRect, bool root) {
    Vector2 parentSize{parentRect.width, parentRect.height};
    Transform& transform = rect.GetTransform();
    UiMatrix world = parentWorld;
    // The root has no parent to stretch within, so its extra size is its whole size.
    Vector2 size = rect.extraSize;
    if (!root) {
        if (const FitToContent* fitter = rect.Fitter(); fitter && fitter->Enabled()) {
            Vector2 wanted = PreferredSize(rect);
            Vector2 span = rect.anchorMax - rect.anchorMin;
            // Leaves in extraSize what the anchored share of the parent does not cover: anchors
            // from 0 to 0.5 in a parent 400 wide, with 260 wanted, give 260 - 200 = 60.
            if (fitter->FitWidth()) rect.extraSize.x = wanted.x - span.x * parentSize.x;
            if (fitter->FitHeight()) rect.extraSize.y = wanted.y - span.y * parentSize.y;
        }
        size = rect.SizeWithin(parentSize);
        rect.Place(parentRect);
        world = parentWorld * UiMatrix::Local(transform);
    }
    rect.laidOut = true;
    rect.laidOutMatrix = world;
    // Local space has the pivot at its origin: a 200 by 100 element with pivot 0.5, 0.5 gets
    // {-100, -50, 200, 100}.
    rect.laidOutRect = {-rect.pivot.x * size.x, -rect.pivot.y * size.y, size.x, size.y};
    const Rect& local = rect.laidOutRect;
    // Must run before the children are visited, because their visits read their transforms: what
    // the group changes there takes effect in this pass.
    if (LayoutGroup* group = rect.Layout(); group && group->Enabled()) group->Arrange();
    for (Transform* child : transform.Children()) {
        Entity& entity = child->GetEntity();
        if (!entity.IsActive() || entity.IsDestroying()) continue;
        if (UiRect* childRect = UiRect::Of(entity)) Visit(*childRect, world, local, false);
    }
}

}  // namespace Engine
