/*
 * Drives a carousel of three pages by drags and by calls, and checks which page it settles on and
 * when it reports that. The fixture builds the viewport, the scroll view and a row of pages that
 * sizes itself, so the content's x offset tells the position: 0 for the first page and 600 less
 * for each one after. Each PageCentred event is written to `centred`, which lets the tests check
 * how often it fires as well as the final page.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/ui/FitToContent.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/PageCarousel.h"
#include "engine/ui/RowLayout.h"
#include "engine/ui/ScrollView.h"
#include "tests/engine/ui/UiTestSupport.h"

using namespace Engine;
using Engine::Testing::UiTest;

namespace {
/// Three 600-unit pages in a row behind a 600 × 400 viewport at the canvas centre.
class Carousel : public UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        Image& viewport = Box("Carousel", {}, {600, 400});
        carousel = &viewport.GetEntity().Add<PageCarousel>();
        // Only the carousel was added, and the scroll view is looked up on the same entity: the
        // carousel brings one with it.
        scroll = viewport.GetEntity().Find<ScrollView>();
        scroll->SetHorizontal(true);
        scroll->SetVertical(false);
        scroll->SetInertia(false);
        Image& pages = Box("Pages", {}, {0, 0}, &viewport.GetTransform());
        content = &pages.GetRect();
        // Pins the content to the viewport's left edge and stretches it over the full height. With
        // the pivot on the left as well, an x offset of 0 shows page 0, whatever the content's
        // width.
        content->SetAnchors({0, 0}, {0, 1});
        content->SetPivot({0, 0.5f});
        auto& row = pages.GetEntity().Add<RowLayout>();
        row.SetControlChildWidth(true);
        row.SetControlChildHeight(true);
        row.SetExpandHeight(true);
        // The content starts with no width and grows to the sum of its pages, 3 × 600 = 1800.
        pages.GetEntity().Add<FitToContent>().SetFitWidth(true);
        for (int i = 0; i < 3; ++i)
            Box("Page" + std::to_string(i), {}, {100, 100}, &pages.GetTransform())
                .GetEntity()
                .Add<LayoutElement>()
                .SetPreferredWidth(600);
        scroll->SetContent(content);
        // Subscribed before the first frame, so the event for the starting page is caught too.
        centredSubscription = carousel->PageCentred.Add([this](int page) { centred.push_back(page); });
        Frames(3);
    }
    [[nodiscard]] float ContentX() const { return content->Offset().x; }

    PageCarousel* carousel = nullptr;
    ScrollView* scroll = nullptr;
    UiRect* content = nullptr;
    std::vector<int> centred;
    // Declared after `centred`, so it is destroyed before the vector its callback writes to.
    Subscription centredSubscription;
};
}  // namespace

TEST_F(Carousel, RestsOnItsFirstPageAtStart) {
    EXPECT_EQ(carousel->PageCount(), 3);
    EXPECT_EQ(carousel->CurrentPage(), 0);
    EXPECT_NEAR(ContentX(), 0, 0.5f);
    EXPECT_EQ(centred, std::vector<int>{0});
}

TEST_F(Carousel, ADragSnapsToTheNearestPageOrOnWhenSwipedFast) {
    struct Case {
        const char* what;
        float canvasDistance;  // leftward
        int frames;
        int page;
    };
    // Half a page is 300 units, so 120 falls short and 360 passes it. The swipe covers the same
    // 120 as the slow drag, but at 60 units a frame instead of 4, and that speed alone turns the
    // page.
    const Case cases[] = {
        {"a slow short drag springs back", 120, 30, 0},
        {"past half a page goes on", 360, 40, 1},
        {"a fast short swipe goes on", 120, 2, 1},
    };
    for (const Case& c : cases) {
        carousel->JumpToPage(0, false);
        Frames(2);
        // Cleared after the jump has settled, so that only the events of the drag are compared.
        centred.clear();
        Drag(Screen({100, 0}), Screen({100 - c.canvasDistance, 0}), c.frames);
        Seconds(1);
        EXPECT_EQ(carousel->CurrentPage(), c.page) << c.what;
        EXPECT_NEAR(ContentX(), -600.f * float(c.page), 0.5f) << c.what;
        // Exactly one event is expected, even when the carousel springs back to the page it came
        // from.
        EXPECT_EQ(centred, std::vector<int>{c.page}) << c.what;
    }
}

TEST_F(Carousel, JumpingCentresThePageAtOnceOrBySliding) {
    carousel->JumpToPage(2, false);
    Frames(1);
    EXPECT_NEAR(ContentX(), -1200, 0.5f);
    EXPECT_EQ(centred.back(), 2);
    carousel->PreviousPage();
    Frames(1);
    // The slide runs from -1200 to -600, so anything below -700 after one frame is still on its
    // way.
    EXPECT_LT(ContentX(), -700.f) << "sliding, not there yet";
    Seconds(1);
    EXPECT_NEAR(ContentX(), -600, 0.5f);
    EXPECT_EQ(centred.back(), 1);
    carousel->JumpToPage(7);
    // No frame runs in between: the current page changes with the call, not when the slide
    // arrives.
    EXPECT_EQ(carousel->CurrentPage(), 2) << "clamped to the pages there are";
}
