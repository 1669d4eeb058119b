/*
 * Keeps a scroll view's content resting with one page centred. Jumps and drag ends only record the
 * target page and reset the snap state; OnAfterFrame does the moving, frame by frame, and raises
 * PageCentred on arrival. Pages and their distances are measured afresh whenever needed, so no
 * page list can go stale.
 */
#include "engine/ui/PageCarousel.h"

#include <cmath>
#include <limits>
#include <vector>

#include "engine/assets/Fields.h"
#include "engine/core/Entity.h"
#include "engine/time/Time.h"
#include "engine/ui/ScrollView.h"
#include "engine/tween/Ease.h"
#include "engine/ui/UiRect.h"

namespace Engine {
namespace {
constexpr float Resting = 0.5f;  // canvas units from centred that count as centred

// Page indices are positions in this filtered list, so hiding a page renumbers the ones after it.
// A missing scroll view or content gives an empty list.
std::vector<UiRect*> Pages(const ScrollView* scroll) {
    std::vector<UiRect*> pages;
    UiRect* content = scroll ? scroll->Content() : nullptr;
    if (!content) return pages;
    for (Transform* child : content->GetTransform().Children()) {
        Entity& entity = child->GetEntity();
        if (!entity.IsActive() || entity.IsDestroying()) continue;
        if (UiRect* rect = UiRect::Of(entity)) pages.push_back(rect);
    }
    return pages;
}
}  // namespace

void PageCarousel::AddRequiredComponents(Entity& entity) {
    UiComponent::AddRequiredComponents(entity);
    scroll = &entity.FindOrAdd<ScrollView>();
}

int PageCarousel::PageCount() const { return int(Pages(scroll.Get()).size()); }

int PageCarousel::Axis() const { return scroll && !scroll->Horizontal() ? 1 : 0; }

float PageCarousel::ShiftToCentre(int index) const {
    std::vector<UiRect*> pages = Pages(scroll.Get());
    if (index < 0 || index >= int(pages.size())) return 0;
    UiRect& view = scroll->Viewport();
    const UiRect& target = *pages[size_t(index)];
    Vector2 centre = target.LocalRect().Center();
    // Goes through world space because the page and the viewport have different local spaces. If
    // the page's centre lies 300 right of the view's, the shift is -300.
    Vector2 inView = view.GetTransform().InverseTransformPoint(target.GetTransform().TransformPoint({centre.x, centre.y, 0})).XY();
    Vector2 shift = scroll->ViewArea().Center() - inView;
    return Axis() == 0 ? shift.x : shift.y;
}

int PageCarousel::NearestPage() const {
    int best = 0;
    float nearest = std::numeric_limits<float>::max();
    for (int i = 0; i < PageCount(); ++i)
        if (float distance = std::fabs(ShiftToCentre(i)); distance < nearest) {
            nearest = distance;
            best = i;
        }
    return best;
}

// Clearing `rested` makes the event fire again, even for a jump to the current page. An immediate
// jump still pending stays immediate if an animated one follows before the content rests.
void PageCarousel::JumpToPage(int index, bool animate) {
    int count = PageCount();
    page = count > 0 ? Math::Clamp(index, 0, count - 1) : 0;
    rested = false;
    immediate = immediate || !animate;
    snapping = false;
}

void PageCarousel::DragEnded() {
    int target = NearestPage();
    float release = scroll ? (Axis() == 0 ? scroll->Velocity().x : scroll->Velocity().y) : 0;
    // A fast release counts only if the drag has not already reached another page, so one swipe
    // does not skip a page. At the default 800, a horizontal release at -1000 from page 2 goes to
    // 3; JumpToPage clamps a step past either end.
    if (target == dragStartPage && std::fabs(release) >= swipeSpeed) {
        // Content moving left (or up) brings the next page in.
        bool forward = Axis() == 0 ? release < 0 : release > 0;
        target += forward ? 1 : -1;
    }
    if (scroll) scroll->StopMovement();
    JumpToPage(target);
}

void PageCarousel::OnCreated() {
    page = startPage;
    if (ScrollView* s = scroll.Get()) {
        dragStartSubscription = s->DragStarted.Add([this] {
            // Takes the nearest page, not `page`, since the drag may interrupt a slide that is
            // still far from its target.
            dragStartPage = NearestPage();
            rested = false;
        });
        dragEndSubscription = s->DragEnded.Add([this] { DragEnded(); });
    }
}

void PageCarousel::OnAfterFrame() {
    ScrollView* s = scroll.Get();
    UiRect* content = s ? s->Content() : nullptr;
    // Until the first layout pass the pages are not in their places yet: nothing to centre on.
    if (!content || !content->IsLaidOut() || s->IsDragging() || PageCount() == 0) return;
    // Pages may have gone since the last frame, and startPage was never checked against the count.
    page = Math::Clamp(page, 0, PageCount() - 1);
    float shift = ShiftToCentre(page);
    if (std::fabs(shift) >= Resting) {
        s->StopMovement();
        Vector2 position = content->Offset();
        float& at = Axis() == 0 ? position.x : position.y;
        if (!snapping) {
            snapping = true;
            snapFrom = at;
            snapElapsed = 0;
        }
        snapElapsed += Time::UnscaledDeltaTime();
        // The target is measured again every frame, so pages that move meanwhile (a layout pass) are still met.
        float progress = immediate || snapSeconds <= 0 ? 1.f : Ease(EEase::OutCubic, snapElapsed / snapSeconds);
        // `at + shift` stays the same target as the content moves: sliding from 0 to -300, at -150
        // the remaining shift is -150.
        at = Math::LerpUnclamped(snapFrom, at + shift, progress);
        s->SetContentPosition(position);
        // Measured again after the move, so an arrival can be reported in the same frame.
        shift = ShiftToCentre(page);
    }
    if (std::fabs(shift) < Resting) {
        snapping = false;
        // A page that drifts off after resting is brought back without a second event. The flags
        // are set before Raise so that a handler calling JumpToPage does not have its request
        // overwritten.
        if (!rested) {
            immediate = false;
            rested = true;
            PageCentred.Raise(page);
        }
    }
}

void PageCarousel::Reflect(Fields& f) {
    f.Field("startPage", startPage);
    f.Field("snapSeconds", snapSeconds, {0, 5});
    f.Field("swipeSpeed", swipeSpeed);
}

}  // namespace Engine
