/*
 * Checks how pointer input finds its way to UI elements: hit testing, presses and clicks, drags,
 * the wheel, blocking and clipping, and the controls on top of them. Input is queued as scripted
 * events or as SDL mouse events, a frame lets the router deliver it, and the outcome is read from
 * `clicks`, from a Recorder's event list or from the router itself. Elements must have been laid
 * out by a frame before they can be hit, so the tests run one after building their scene. Canvas
 * positions go through `Screen`, which maps two canvas units to one screen pixel.
 */
#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "engine/input/Input.h"
#include "engine/input/sdl/SdlInputBackend.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputBlocker.h"
#include "engine/ui/PointerRouter.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Slider.h"
#include "engine/ui/UiClip.h"
#include "engine/ui/UiGroup.h"
#include "tests/engine/ui/UiTestSupport.h"

using namespace Engine;
using Engine::Testing::UiTest;

namespace {
/// Writes down every pointer event it receives.
class Recorder final : public UiComponent, public IPointerHandler {
public:
    // These switches answer the Accepts calls below. A test turns one off, even between frames, to
    // make the router look further up the tree for a handler.
    bool press = true;
    bool drag = true;
    bool wheel = true;
    std::vector<std::string> events;

    [[nodiscard]] bool AcceptsPress() const override { return press; }
    [[nodiscard]] bool AcceptsDrag() const override { return drag; }
    [[nodiscard]] bool AcceptsWheel() const override { return wheel; }
    void OnPointerEnter(const PointerEvent&) override { events.push_back("enter"); }
    void OnPointerExit(const PointerEvent&) override { events.push_back("exit"); }
    void OnPointerPress(const PointerEvent&) override { events.push_back("press"); }
    void OnPointerRelease(const PointerEvent&) override { events.push_back("release"); }
    void OnPointerClick(const PointerEvent&) override { events.push_back("click"); }
    void OnDragStart(const PointerEvent&) override { events.push_back("drag start"); }
    void OnDrag(const PointerEvent&) override { events.push_back("drag"); }
    void OnDragEnd(const PointerEvent&) override { events.push_back("drag end"); }
    void OnWheel(const PointerEvent&) override { events.push_back("wheel"); }
};

class PointerRouting : public UiTest {
protected:
    Button& MakeButton(const std::string& name, Vector2 centre, Vector2 size = {200, 100}, Transform* parent = nullptr) {
        Button& button = Box(name, centre, size, parent).GetEntity().Add<Button>();
        // The name is captured by value, since the parameter is gone when the click comes.
        // `clicks` thus holds the button names in the order they were clicked.
        subscriptions.push_back(button.Clicked.Add([this, name] { clicks.push_back(name); }));
        return button;
    }
    std::vector<std::string> Names(const std::vector<Entity*>& hits) const {
        std::vector<std::string> names;
        for (Entity* e : hits) names.push_back(e->Name());
        return names;
    }
    std::vector<std::string> clicks;
    // Keeps the click callbacks connected for the whole test. It comes after `clicks`, so it is
    // destroyed before the list the callbacks write to.
    std::vector<Subscription> subscriptions;
};
}  // namespace

TEST_F(PointerRouting, HitTestListsEveryHitEntityTopFirstInSiblingOrder) {
    Image& back = Box("Back", {}, {400, 400});
    Image& middle = Box("Middle", {}, {300, 300});
    Box("MiddleChild", {}, {100, 100}, &middle.GetTransform());
    Box("Front", {}, {200, 200});
    Box("Elsewhere", {400, 0}, {100, 100});
    Frames(1);
    using Names = std::vector<std::string>;
    // The local alias hides the fixture's method of the same name, hence the explicit `this`.
    EXPECT_EQ(this->Names(PointerRouter::HitTest(Screen({0, 0}))), (Names{"Front", "MiddleChild", "Middle", "Back"}));
    // A point 120 from the centre misses Front, which reaches 100, and MiddleChild, which reaches
    // 50, but is still inside Middle at 150 and Back at 200.
    EXPECT_EQ(this->Names(PointerRouter::HitTest(Screen({120, 0}))), (Names{"Middle", "Back"}));

    back.GetTransform().SetAsLastSibling();
    Frames(1);
    EXPECT_EQ(this->Names(PointerRouter::HitTest(Screen({0, 0}))), (Names{"Back", "Front", "MiddleChild", "Middle"}));
    middle.SetHitTestable(false);
    // No frame is needed here: hit testing reads the flag at the time of the call.
    EXPECT_EQ(this->Names(PointerRouter::HitTest(Screen({120, 0}))), (Names{"Back"}));
}

TEST_F(PointerRouting, AGroupCascadesOpacityInteractivityAndHitTestingToItsSubtree) {
    Image& outerPanel = Box("Outer", {}, {600, 600});
    UiGroup& outer = outerPanel.GetEntity().Add<UiGroup>();
    Image& innerPanel = Box("Inner", {}, {400, 400}, &outerPanel.GetTransform());
    UiGroup& inner = innerPanel.GetEntity().Add<UiGroup>();
    Button& button = MakeButton("Button", {}, {200, 100}, &innerPanel.GetTransform());
    outer.SetOpacity(0.5f);
    inner.SetOpacity(0.5f);
    Frames(1);
    // Starts at an impossible value, so the check fails if the button was never drawn.
    float buttonAlpha = -1;
    for (auto& draw : Null().Draws())
        if (draw.source == button.GetRect().Graphics().front()->InstanceId()) buttonAlpha = draw.vertices[0].color.a;
    // Two groups at 0.5 each give 0.5 × 0.5 = 0.25.
    EXPECT_NEAR(buttonAlpha, 0.25f, 1e-5f) << "opacities multiply down the tree";

    outer.SetInteractable(false);
    EXPECT_FALSE(button.IsInteractive());
    Tap(Screen({0, 0}));
    EXPECT_TRUE(clicks.empty()) << "a control under a non-interactable group does not click";
    outer.SetInteractable(true);
    Tap(Screen({0, 0}));
    EXPECT_EQ(clicks, std::vector<std::string>{"Button"});

    inner.SetBlocksPointer(false);
    std::vector<Entity*> hits = PointerRouter::HitTest(Screen({0, 0}));
    // Inner and its button both drop out, as the group covers its own element too. Outer lies
    // above that group in the tree and is still hit.
    ASSERT_EQ(hits.size(), 1u) << "the pointer passes through the inner subtree";
    EXPECT_EQ(hits[0], &outerPanel.GetEntity());
}

TEST_F(PointerRouting, APressAndReleaseOverAButtonClicksIt) {
    Button& button = MakeButton("Play", {0, 300});
    Frames(1);
    ScriptedInput::Press(Screen({0, 300}).x, Screen({0, 300}).y);
    Frames(1);
    EXPECT_TRUE(button.IsPressed());
    EXPECT_TRUE(clicks.empty()) << "a press alone is not a click";
    ScriptedInput::Release();
    Frames(1);
    EXPECT_FALSE(button.IsPressed());
    EXPECT_EQ(clicks, std::vector<std::string>{"Play"});

    ScriptedInput::Press(Screen({50, 310}).x, Screen({50, 310}).y);  // a tap inside one frame
    // Press and release are both queued before the frame runs. The router must handle both in
    // order rather than see only the final, released state.
    ScriptedInput::Release();
    Frames(1);
    EXPECT_EQ(clicks.size(), 2u);
}

TEST_F(PointerRouting, ATapOutsideOrAReleaseAwayFromTheButtonDoesNothing) {
    MakeButton("Play", {0, 300});
    Frames(1);
    Tap(Screen({0, -300}));
    Tap(Screen({150, 300}));  // just past the right edge
    // Pressed on the button but released 600 units below it: a click needs both ends on the same
    // button.
    ScriptedInput::Press(Screen({0, 300}).x, Screen({0, 300}).y);
    Frames(1);
    ScriptedInput::MoveTo(Screen({0, -300}).x, Screen({0, -300}).y);
    Frames(1);
    ScriptedInput::Release();
    Frames(1);
    EXPECT_TRUE(clicks.empty());
}

TEST_F(PointerRouting, DisabledOrNonInteractableButtonsDoNotClick) {
    // Two ways to turn a button off: disabling the component, and keeping it enabled but not
    // interactable. Neither may click.
    Button& disabled = MakeButton("Disabled", {-300, 0});
    Button& locked = MakeButton("Locked", {300, 0});
    disabled.SetEnabled(false);
    locked.SetInteractable(false);
    Frames(1);
    Tap(Screen({-300, 0}));
    Tap(Screen({300, 0}));
    EXPECT_TRUE(clicks.empty());
    EXPECT_FALSE(locked.Click()) << "nor from code";
}

TEST_F(PointerRouting, DragEventsStartPastTheThresholdAndEndWithTheRelease) {
    Image& pad = Box("Pad", {}, {600, 600});
    Recorder& recorder = pad.GetEntity().Add<Recorder>();
    Frames(1);
    Vector2 start = Screen({0, 0});
    ScriptedInput::Press(start.x, start.y);
    Frames(1);
    ScriptedInput::MoveTo(start.x + 5, start.y);  // 10 reference pixels: under the 20 of the threshold
    Frames(1);
    EXPECT_FALSE(PointerRouter::IsDragging());
    // 40 pixels are 80 units, well past the threshold. This frame yields both the drag start and a
    // first drag, and the next move yields the second drag in the list below.
    ScriptedInput::MoveTo(start.x + 40, start.y);
    Frames(1);
    EXPECT_TRUE(PointerRouter::IsDragging());
    ScriptedInput::MoveTo(start.x + 80, start.y);
    Frames(1);
    ScriptedInput::Release();
    Frames(1);
    using Events = std::vector<std::string>;
    EXPECT_EQ(recorder.events, (Events{"enter", "press", "drag start", "drag", "drag", "release", "drag end"}))
        << "no click after a drag";
}

namespace {
/// Puts a mouse event from a window point into SDL's queue, as the platform does for a real mouse (`which` 0) or
/// for a mouse SDL makes up from a touch (SDL_TOUCH_MOUSEID).
void PushMouse(Uint32 type, Vector2 screen, Uint32 which = 0) {
    // Zeroed first, so the fields not set below hold no stray values.
    SDL_Event event{};
    event.type = type;
    // The headless view fills its 540 x 960 window: window y runs down, screen y up.
    int x = int(screen.x), y = int(960 - screen.y);
    if (type == SDL_MOUSEMOTION) {
        event.motion.which = which;
        event.motion.x = x;
        event.motion.y = y;
        event.motion.state = SDL_BUTTON_LMASK;
    } else {
        event.button.which = which;
        event.button.button = SDL_BUTTON_LEFT;
        event.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
        event.button.clicks = 1;
        event.button.x = x;
        event.button.y = y;
    }
    // A fatal assert is possible because the function returns void. It leaves only this helper,
    // not the test that called it.
    ASSERT_EQ(SDL_PushEvent(&event), 1) << SDL_GetError();
}

/// Pointer routing fed by the backend a window uses: SDL's own event queue.
class SdlPointerRouting : public PointerRouting {
protected:
    void SetUp() override {
        // The base runs first, since the backend set at the end has to replace the input it put in
        // place.
        PointerRouting::SetUp();
        ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_EVENTS), 0) << SDL_GetError();
        // Drops events already waiting in SDL's queue, so that the tests see only those they push.
        SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
        // Window points reach the router through the renderer's own conversion, so the y flip in
        // `PushMouse` is undone on the way in.
        Input::Use(std::make_unique<SdlInputBackend>(&Renderer::WindowToScreen));
    }
    void TearDown() override {
        PointerRouting::TearDown();
        SDL_QuitSubSystem(SDL_INIT_EVENTS);  // SDL counts starts, so this only undoes ours
    }
};
}  // namespace

// A mouse drag as the window receives it (the pointer moved onto the pad, pressed, moved in steps, released)
// reaches a drag handler exactly as the scripted drag above does.
TEST_F(SdlPointerRouting, AMouseDragFromTheWindowReachesTheDragHandlerAsAScriptedOneDoes) {
    Image& pad = Box("Pad", {}, {600, 600});
    Recorder& recorder = pad.GetEntity().Add<Recorder>();
    Frames(1);
    Vector2 start = Screen({0, 0});
    PushMouse(SDL_MOUSEMOTION, start);
    PushMouse(SDL_MOUSEBUTTONDOWN, start);
    Frames(1);
    // The same steps of 5, 40 and 80 pixels as in the scripted test, so the two expected event
    // lists can be compared directly.
    PushMouse(SDL_MOUSEMOTION, start + Vector2{5, 0});
    Frames(1);
    EXPECT_FALSE(PointerRouter::IsDragging());
    PushMouse(SDL_MOUSEMOTION, start + Vector2{40, 0});
    Frames(1);
    EXPECT_TRUE(PointerRouter::IsDragging());
    PushMouse(SDL_MOUSEMOTION, start + Vector2{80, 0});
    Frames(1);
    // Released where the last motion ended, so the release adds no further drag.
    PushMouse(SDL_MOUSEBUTTONUP, start + Vector2{80, 0});
    Frames(1);
    using Events = std::vector<std::string>;
    EXPECT_EQ(recorder.events, (Events{"enter", "press", "drag start", "drag", "drag", "release", "drag end"}));
}

// On a touch screen SDL also makes up mouse events from each touch; the finger events already carry the touch, so
// the made-up ones must not press or drag a second time.
TEST_F(SdlPointerRouting, MouseEventsMadeUpFromATouchAreNotASecondPointer) {
    Image& pad = Box("Pad", {}, {600, 600});
    Recorder& recorder = pad.GetEntity().Add<Recorder>();
    Frames(1);
    Vector2 start = Screen({0, 0});
    PushMouse(SDL_MOUSEBUTTONDOWN, start, SDL_TOUCH_MOUSEID);
    // 80 pixels is far past the drag threshold, so these events would press and drag the pad if
    // they were not filtered out.
    PushMouse(SDL_MOUSEMOTION, start + Vector2{80, 0}, SDL_TOUCH_MOUSEID);
    Frames(1);
    PushMouse(SDL_MOUSEBUTTONUP, start + Vector2{80, 0}, SDL_TOUCH_MOUSEID);
    Frames(1);
    EXPECT_FALSE(Input::PointerHeld());
    // Only the press is looked for; other events, such as an enter, would not fail the test.
    EXPECT_TRUE(std::find(recorder.events.begin(), recorder.events.end(), "press") == recorder.events.end());
}

namespace {
/// A press on a button, a slide while held, a release: where the button sits and how far the finger slid.
struct SlideCase {
    // Doubles as the suffix of the test's name, so it must be unique and hold only letters, digits
    // and underscores.
    const char* name;
    bool inScrollView;
    Vector2 slide;  // canvas units
    bool clicks;
};
// googletest finds this by argument lookup, which is why it sits in the same namespace as the
// struct. Without it, a failure would print the raw bytes of the case.
void PrintTo(const SlideCase& c, std::ostream* out) { *out << c.name; }

class SlidTap : public PointerRouting, public ::testing::WithParamInterface<SlideCase> {};
}  // namespace

TEST_P(SlidTap, ClicksUnlessADragHandlerTookTheSlideOrItEndedOffTheButton) {
    const SlideCase& c = GetParam();
    Transform* parent = nullptr;
    ScrollView* scroll = nullptr;
    if (c.inScrollView) {
        Image& viewport = Box("Viewport", {}, {800, 600});
        // The content is twice as tall as the viewport, so there is room to scroll when the slide
        // is taken.
        scroll = &viewport.GetEntity().Add<ScrollView>();
        Image& content = Box("Content", {}, {800, 1200}, &viewport.GetTransform());
        scroll->SetContent(&content.GetRect());
        parent = &content.GetTransform();
    }
    Button& button = MakeButton("Play", {}, {200, 100}, parent);
    Frames(1);
    Vector2 from = CentreOf(button.GetRect());
    ScriptedInput::Press(from.x, from.y);
    Frames(1);
    Vector2 to = from + c.slide / 2;  // canvas units are half a screen pixel here
    ScriptedInput::MoveTo(to.x, to.y);
    Frames(1);
    // Holds even for the slide that leaves the button: the button stays pressed until the release,
    // and only then is it decided that there is no click.
    EXPECT_EQ(button.IsPressed(), !c.inScrollView) << "a scroll view's drag cancels the press; nothing else does";
    ScriptedInput::Release();
    Frames(1);
    EXPECT_FALSE(button.IsPressed());
    EXPECT_EQ(clicks.size(), c.clicks ? 1u : 0u);
    if (scroll) {
        EXPECT_NE(scroll->Content()->Offset(), (Vector2{})) << "the scroll view took the slide";
    }
}

// The threshold is 20 units. A slide of (24, 12) is about 27 long but stays on the button, which
// reaches 100 sideways and 50 up, and still clicks as nothing there takes drags. (0, 200) ends
// above the button. (0, 24) also stays on it, but the scroll view takes that drag and the click is
// lost.
INSTANTIATE_TEST_SUITE_P(
    Slides, SlidTap,
    ::testing::Values(SlideCase{"UnderTheThresholdOnItsOwn", false, {10, 0}, true},
                      SlideCase{"PastTheThresholdOnItsOwn", false, {24, 12}, true},
                      SlideCase{"PastTheThresholdAndOffTheButton", false, {0, 200}, false},
                      SlideCase{"PastTheThresholdInAScrollView", true, {0, 24}, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(PointerRouting, ADragGoesToTheNearestHandlerThatTakesDragsAndReleasesThePressedOne) {
    Image& pad = Box("Pad", {}, {800, 800});
    Recorder& outer = pad.GetEntity().Add<Recorder>();
    // The pad takes drags but no presses, so the press goes to the button alone.
    outer.press = false;
    Button& button = MakeButton("Button", {}, {200, 100}, &pad.GetTransform());
    Frames(1);
    Drag(Screen({0, 0}), Screen({0, 100}));
    EXPECT_FALSE(button.IsPressed());
    EXPECT_TRUE(clicks.empty());
    // There is no press or release in the list, as the pad never held the press. The enter shows
    // that a parent is told about the pointer even when a child is on top.
    EXPECT_EQ(outer.events, (std::vector<std::string>{"enter", "drag start", "drag", "drag", "drag", "drag", "drag", "drag end"}));
}

TEST_F(PointerRouting, TheWheelGoesToTheNearestHandlerThatTakesItFromTheTopHit) {
    Image& outerPad = Box("Outer", {}, {800, 800});
    Recorder& outer = outerPad.GetEntity().Add<Recorder>();
    Image& innerPad = Box("Inner", {}, {200, 200}, &outerPad.GetTransform());
    Recorder& inner = innerPad.GetEntity().Add<Recorder>();
    // Being the last child it is the top hit, so the wheel has to climb from here to find a
    // handler.
    Box("Label", {}, {100, 100}, &innerPad.GetTransform());  // takes nothing itself
    Frames(1);
    for (bool innerTakesIt : {true, false}) {
        SCOPED_TRACE(innerTakesIt);
        inner.events.clear();
        outer.events.clear();
        inner.wheel = innerTakesIt;
        ScriptedInput::MoveTo(Screen({0, 0}).x, Screen({0, 0}).y);
        ScriptedInput::Wheel(0, 1);
        Frames(1);
        // Exactly one of the two gets the wheel: a handler that takes it stops it from climbing
        // further. Only wheel events are counted, since the lists may hold others, such as an
        // enter.
        EXPECT_EQ(std::count(inner.events.begin(), inner.events.end(), "wheel"), innerTakesIt ? 1 : 0);
        EXPECT_EQ(std::count(outer.events.begin(), outer.events.end(), "wheel"), innerTakesIt ? 0 : 1);
    }
}

TEST_F(PointerRouting, AnInputBlockerSwallowsWhatWasMeantForTheScreenBelow) {
    MakeButton("Below", {});
    Image& dim = Box("Dim", {}, {1080, 1920});
    // With the image off, nothing but the blocker can stop the pointer. The panel spans the whole
    // canvas and comes after the button, so it lies on top.
    dim.SetEnabled(false);
    dim.GetEntity().Add<InputBlocker>();
    Frames(2);  // laid out in the first, hit-tested at the second's input stage
    // No pointer move was scripted: as the blocker covers the canvas, the pointer's starting
    // position is already over it.
    EXPECT_TRUE(PointerRouter::IsPointerOverUi());
    Tap(Screen({0, 0}));
    EXPECT_TRUE(clicks.empty());
}

TEST_F(PointerRouting, ClippedContentIsNotHitOutsideItsClip) {
    Image& viewport = Box("Viewport", {}, {400, 200});
    viewport.GetEntity().Add<UiClip>();
    Box("Inside", {}, {100, 100}, &viewport.GetTransform());
    Box("Outside", {0, 300}, {100, 100}, &viewport.GetTransform());
    Frames(1);
    // The clip reaches 100 units up from the centre, while this box spans 250 to 350. It is a
    // child of the viewport, yet it cannot be hit there.
    EXPECT_EQ(PointerRouter::HitTest(Screen({0, 300})).size(), 0u);
    ASSERT_EQ(PointerRouter::HitTest(Screen({0, 0})).size(), 2u);
    EXPECT_EQ(PointerRouter::HitTest(Screen({0, 0}))[0]->Name(), "Inside");
}

TEST_F(PointerRouting, PointerOverUiFollowsThePointer) {
    Box("Panel", {0, 0}, {200, 200});
    Frames(1);
    ScriptedInput::MoveTo(Screen({0, 0}).x, Screen({0, 0}).y);
    Frames(1);
    EXPECT_TRUE(PointerRouter::IsPointerOverUi());
    // The panel ends 100 units from the centre, so 400 is over bare canvas.
    ScriptedInput::MoveTo(Screen({400, 0}).x, Screen({400, 0}).y);
    Frames(1);
    EXPECT_FALSE(PointerRouter::IsPointerOverUi());
}

TEST_F(PointerRouting, EveryControlCanBeSwitchedOffAndTheSameOnesBackOn) {
    Button& a = MakeButton("A", {-300, 0});
    Button& b = MakeButton("B", {300, 0});
    Slider& slider = Box("Slider", {0, 300}, {400, 50}).GetEntity().Add<Slider>();
    // Set before DisableAll, so that the restore can be seen to bring back only the controls that
    // call switched off.
    b.SetInteractable(false);  // was off before: stays off afterwards
    Frames(1);
    // Sliders count as controls just as buttons do: two buttons and one slider.
    EXPECT_EQ(UiControl::All().size(), 3u);
    UiControl::DisableAll();
    EXPECT_FALSE(a.Interactable());
    EXPECT_FALSE(slider.Interactable());
    Tap(Screen({-300, 0}));
    EXPECT_TRUE(clicks.empty());
    UiControl::RestoreAll();
    EXPECT_TRUE(a.Interactable());
    EXPECT_TRUE(slider.Interactable());
    EXPECT_FALSE(b.Interactable());
    Tap(Screen({-300, 0}));
    EXPECT_EQ(clicks, std::vector<std::string>{"A"});
}

TEST_F(PointerRouting, ASliderFollowsThePressAndTheDragAlongItsTrack) {
    Slider& slider = Box("Slider", {}, {400, 60}).GetEntity().Add<Slider>();
    slider.SetRange(0, 10);
    std::vector<float> values;
    Subscription recording = slider.ValueChanged.Add([&values](float v) { values.push_back(v); });
    Frames(1);
    Tap(Screen({-100, 0}));
    // The track runs from -200 to 200, so -100 is a quarter of the way: 0.25 × 10 = 2.5. A tap
    // alone sets the value, without a drag.
    EXPECT_NEAR(slider.Value(), 2.5f, 1e-3f);
    // Ends 300 units beyond the track. The slider keeps following the drag after the pointer has
    // left it.
    Drag(Screen({0, 0}), Screen({500, 0}));
    EXPECT_NEAR(slider.Value(), 10, 1e-3f) << "clamped at the track's end";
    slider.SetWholeNumbers(true);
    slider.SetValue(3.4f);
    // Whole numbers also apply to values set from code: 3.4 becomes 3.
    EXPECT_EQ(slider.Value(), 3);
    EXPECT_FALSE(values.empty());
}
