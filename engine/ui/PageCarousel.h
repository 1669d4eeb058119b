#pragma once
#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/ui/UiComponent.h"

namespace Engine {

class ScrollView;

/// Pages on a scroll view (the content's active children, in sibling order, along the scroll's axis: horizontal
/// when enabled, else vertical) that always come to rest with one page centred in the viewport. A drag ends on the
/// nearest page, or on the next one in the drag's direction when released fast enough. Motion runs on real time.
class PageCarousel final : public UiComponent {
public:
    /// Raised with the page's index when a page comes to rest centred (after a snap or a jump).
    Event<int> PageCentred;

    [[nodiscard]] int PageCount() const;
    /// The page the carousel rests on or is moving to.
    [[nodiscard]] int CurrentPage() const { return page; }
    /// Moves to a page (clamped to the pages there are): sliding there, or at once.
    void JumpToPage(int index, bool animate = true);
    void NextPage() { JumpToPage(page + 1); }
    void PreviousPage() { JumpToPage(page - 1); }

    /// Seconds a snap takes (an ease-out to the page).
    [[nodiscard]] float SnapSeconds() const { return snapSeconds; }
    void SetSnapSeconds(float value) { snapSeconds = value; }
    /// Release speed (canvas units per second) from which a drag turns the page even when the nearest page is
    /// still the one it started on.
    [[nodiscard]] float SwipeSpeed() const { return swipeSpeed; }
    void SetSwipeSpeed(float value) { swipeSpeed = value; }

    void AddRequiredComponents(Entity& entity) override;
    void OnCreated() override;
    void OnAfterFrame() override;
    void Reflect(Fields& fields) override;
    const char* TypeName() const override { return "PageCarousel"; }

private:
    [[nodiscard]] int Axis() const;
    /// How far the content must move on the axis to centre page `index` (0 when there is no such page).
    [[nodiscard]] float ShiftToCentre(int index) const;
    [[nodiscard]] int NearestPage() const;
    void DragEnded();

    Ref<ScrollView> scroll;
    int startPage = 0;
    float snapSeconds = 0.25f;
    float swipeSpeed = 800;

    int page = 0;
    bool immediate = true;  // the first placement, and jumps without animation, land at once
    bool rested = false;    // PageCentred was raised for the current page
    int dragStartPage = 0;
    bool snapping = false;
    float snapFrom = 0;     // where the content was on the axis when the snap began
    float snapElapsed = 0;  // real seconds
    Subscription dragStartSubscription;  // on the scroll view's events, for as long as this carousel lives
    Subscription dragEndSubscription;
};

}  // namespace Engine
