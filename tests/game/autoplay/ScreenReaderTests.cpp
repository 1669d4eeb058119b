/*
 * Checks which buttons ScreenReader::Buttons offers on a canvas, and that GesturePlayer turns a
 * tap or a drag into pointer events that the UI receives. Each test lays out boxes, runs a frame,
 * and only then reads the screen or plays a gesture. Clicks come back through the buttons' Clicked
 * event into a list of names, and drags through a recorder component on the dragged box. A gesture
 * moves on only when it is stepped, so the tests alternate steps with frames.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/Button.h"
#include "engine/ui/IPointerHandler.h"
#include "engine/ui/UiComponent.h"
#include "engine/ui/UiGroup.h"
#include "game/autoplay/GesturePlayer.h"
#include "game/autoplay/ScreenReader.h"
#include "tests/engine/ui/UiTestSupport.h"

using Engine::Entity;
using Engine::Image;
using Engine::IPointerHandler;
using Engine::PointerEvent;
using Engine::Subscription;
using Engine::UiComponent;
using Engine::UiGroup;
using Engine::Vector2;
using Engine::Testing::UiTest;
using Tarvolin::Autoplay::Choice;
using Tarvolin::Autoplay::GesturePlayer;
using Tarvolin::Autoplay::ScreenReader;

namespace {
/// Writes down where a drag began and ended.
class DragRecorder final : public UiComponent, public IPointerHandler {
public:
    std::vector<Vector2> starts, ends;
    [[nodiscard]] bool AcceptsDrag() const override { return true; }
    void OnDragStart(const PointerEvent& event) override { starts.push_back(event.position); }
    void OnDragEnd(const PointerEvent& event) override { ends.push_back(event.position); }
};

// Holds the clicks and their subscriptions for one test, so both start empty each time.
class ReadingTheScreen : public UiTest {
protected:
    Engine::Button& MakeButton(const std::string& name, Vector2 centre) {
        Engine::Button& button = Box(name, centre, {200, 120}).GetEntity().Add<Engine::Button>();
        // The name is captured by value because the argument may be a temporary that is gone long
        // before a click. The subscription is stored in the fixture to keep it for the whole test.
        subscriptions.push_back(button.Clicked.Add([this, name] { clicks.push_back(name); }));
        return button;
    }
    // Keeps the order in which the reader returns the choices, so a comparison checks order as
    // well as content.
    std::vector<std::string> Offered() {
        std::vector<std::string> names;
        for (const Choice& choice : ScreenReader::Buttons(canvas->GetEntity())) names.push_back(choice.name);
        return names;
    }
    /// Steps the gesture frame by frame until it is over, and one frame more for its last event to happen.
    void Play(GesturePlayer& gesture) {
        while (gesture.IsBusy()) {
            gesture.Step();
            Frames(1);
        }
        Frames(1);
    }
    std::vector<std::string> clicks;
    std::vector<Subscription> subscriptions;
};
}  // namespace

TEST_F(ReadingTheScreen, OffersOnlyTheButtonsATapWouldReach) {
    MakeButton("Open", {-300, 0});
    MakeButton("Disabled", {0, 300}).SetInteractable(false);
    MakeButton("Covered", {300, 0});
    Box("Cover", {300, 0}, {400, 400});  // a later sibling draws, and catches taps, over it
    Entity& hidden = MakeButton("Inactive", {0, -300}).GetEntity();
    hidden.Activate(false);
    Frames(1);
    EXPECT_EQ(Offered(), (std::vector<std::string>{"Open"}));
}

TEST_F(ReadingTheScreen, OffersNothingUnderAGroupThatLetsThePointerThrough) {
    Image& panel = Box("Panel", {}, {800, 800});
    // Being a child of the panel puts this box under the panel's group, which is the only thing
    // that changes between the two readings.
    Image& inside = Box("Inside", {}, {200, 120}, &panel.GetTransform());
    inside.GetEntity().Add<Engine::Button>();
    UiGroup& group = panel.GetEntity().Add<UiGroup>();
    Frames(1);
    EXPECT_EQ(Offered(), (std::vector<std::string>{"Inside"}));
    group.SetBlocksPointer(false);  // a window fading in
    Frames(1);
    EXPECT_TRUE(Offered().empty());
}

TEST_F(ReadingTheScreen, ATapOnTheOfferedPointClicksTheButton) {
    MakeButton("Play", {120, -400});
    Frames(1);
    std::vector<Choice> choices = ScreenReader::Buttons(canvas->GetEntity());
    // Stops the test here on a wrong count, since the first choice is read next.
    ASSERT_EQ(choices.size(), 1u);
    GesturePlayer gesture;
    gesture.Tap(choices[0].at);
    Play(gesture);
    EXPECT_EQ(clicks, (std::vector<std::string>{"Play"}));
}

TEST_F(ReadingTheScreen, ADragBeginsWhereAskedAndEndsWhereReleased) {
    Image& card = Box("Card", {0, -600}, {200, 300});
    auto& recorder = card.GetEntity().Add<DragRecorder>();
    Frames(1);
    Vector2 from = CentreOf(card.GetRect());
    // Differs from the start point in y alone, so y is what tells the two apart when the recorded
    // start is checked.
    Vector2 via = from + Vector2{0, 30};
    Vector2 to{400, 800};
    GesturePlayer gesture;
    gesture.Drag(from, via, to, 6);
    Play(gesture);
    ASSERT_EQ(recorder.starts.size(), 1u);
    ASSERT_EQ(recorder.ends.size(), 1u);
    // The drag is reported as starting at the second point, where the pointer had moved to, and
    // not at the point of the press.
    EXPECT_FLOAT_EQ(recorder.starts[0].y, via.y);
    EXPECT_FLOAT_EQ(recorder.ends[0].x, to.x);
    EXPECT_FLOAT_EQ(recorder.ends[0].y, to.y);
}
