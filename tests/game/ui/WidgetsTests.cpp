/*
 * Exercises the shared widgets the way a player would: small canvases are built from inline
 * templates, scripted presses and drags act on them, and colours, offsets, events and enabled
 * flags are read back. A frame is usually run after building and after each input, because the
 * widgets react during frames; where a change must be immediate, the test checks it without one.
 * Coordinates (270, 480) are the centre of the headless view, where the buttons under test lie.
 * The fixtures look up the parts once and keep plain pointers to components owned by the scene.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/assets/ComponentTypes.h"
#include "engine/assets/Fields.h"
#include "engine/core/Entity.h"
#include "engine/input/scripted/ScriptedInput.h"
#include "engine/render/Sprite.h"
#include "engine/time/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/ScrollView.h"
#include "game/ui/common/AnimatedToggle.h"
#include "game/ui/common/ButtonUI.h"
#include "game/ui/common/CurrencyIcon.h"
#include "game/ui/common/ScrollDisableButton.h"
#include "tests/game/core/TestAssets.h"
#include "tests/game/ui/UiTest.h"

using Engine::ScriptedInput;

namespace {

using Tarvolin::Testing::UiTest;
using WidgetTest = UiTest;

// The path starts below the root and leaves out the root's own name: "Button/Label", not
// "Canvas/Button/Label". The references inside the templates are written in the same form.
Engine::Transform& Find(Engine::Entity& root, std::string_view path) {
    Engine::Transform* found = root.GetTransform().FindChild(path);
    EXPECT_NE(found, nullptr) << path;
    return *found;
}

/// A 400 × 200 button at the canvas centre, with a label 10 units above its middle.
constexpr std::string_view SwitcherCanvas = R"({
  "name": "Canvas", "components": [{ "type": "Canvas" }],
  "children": [{
    "name": "Button",
    "components": [
      { "type": "UiRect", "size": [400, 200] },
      { "type": "Image", "color": [0.2, 0.6, 0.2, 1] },
      { "type": "Button", "transition": "Scale" },
      { "type": "ButtonStateSwitcher", "centerLabel": "Button/Label", "labelOffsetWhenPressed": -8,
        "graphicComponents": [
          { "graphicTarget": "Button", "disabledColor": [0.5, 0.5, 0.5, 1] },
          { "graphicTarget": "Button/Blocker", "disabledColor": [0, 0, 0, 1] },
          { "graphicTarget": "Button/Label", "disabledColor": [0.3, 0.3, 0.3, 1] }
        ] }
    ],
    "children": [
      { "name": "Label", "components": [{ "type": "UiRect", "offset": [0, 10], "size": [300, 100] },
                                        { "type": "Text", "text": "Play", "color": [1, 1, 1, 1], "hitTestable": false }] },
      { "name": "Blocker", "components": [{ "type": "InputBlocker", "hitTestable": false }] }
    ]
  }]
})";

// Builds SwitcherCanvas anew for each test and keeps the parts that the switcher changes. The
// template contains one wrong entry on purpose, so an error is already in the log when a test
// begins.
class ButtonStateSwitcherTest : public UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        Engine::Entity& root = FromJson(SwitcherCanvas);
        Engine::Entity& buttonEntity = Find(root, "Button").GetEntity();
        button = buttonEntity.Find<Engine::Button>();
        image = buttonEntity.Find<Engine::Image>();
        label = Find(root, "Button/Label").GetEntity().Find<Engine::Text>();
        // Lets the switcher start and read the authored colours and label offset before a test
        // changes the state.
        Frames(1);
    }
    // The authored offset is 10; it is the resting value that the press tests compare with.
    [[nodiscard]] float LabelY() const { return Engine::UiRect::Of(label->GetEntity())->Offset().y; }

    Engine::Button* button = nullptr;
    Engine::Image* image = nullptr;
    Engine::Text* label = nullptr;
};

}  // namespace

TEST_F(ButtonStateSwitcherTest, AnEntryThatIsNeitherAnImageNorATextIsLoggedAndLeftOut) {
    // Entry 1 points at Blocker, which carries an InputBlocker and neither an Image nor a Text.
    // The message must contain the index so that the author of a template can find the entry.
    EXPECT_TRUE(HasLog(Engine::ELogLevel::Error, {"graphicComponents[1]", "GraphicComponent"}));
    button->SetInteractable(false);
    Frames(1);
    EXPECT_EQ(image->GetColor(), (Engine::Color{0.5f, 0.5f, 0.5f, 1})) << "the other entries still follow the state";
}

TEST_F(ButtonStateSwitcherTest, AnInactiveButtonShowsTheDisabledColoursAndTheAuthoredOnesOnceActiveAgain) {
    // The button can be inactive through either of two flags, and both have to look the same. The
    // second round also starts from the state the first one restored, so a colour that was not put
    // back would show up.
    for (bool viaEnabledFlag : {false, true}) {
        SCOPED_TRACE(viaEnabledFlag ? "enabled flag" : "interactable flag");
        if (viaEnabledFlag) button->SetEnabled(false);
        else button->SetInteractable(false);
        // The switcher follows the button's state frame by frame, so the colours are compared
        // after the next frame.
        Frames(1);
        EXPECT_EQ(image->GetColor(), (Engine::Color{0.5f, 0.5f, 0.5f, 1}));
        EXPECT_EQ(label->GetColor(), (Engine::Color{0.3f, 0.3f, 0.3f, 1}));
        if (viaEnabledFlag) button->SetEnabled(true);
        else button->SetInteractable(true);
        Frames(1);
        // Compared exactly, as the authored colours must come back without any rounding left over
        // from the change.
        EXPECT_EQ(image->GetColor(), (Engine::Color{0.2f, 0.6f, 0.2f, 1}));
        EXPECT_EQ(label->GetColor(), (Engine::Color{1, 1, 1, 1}));
    }
}

TEST_F(ButtonStateSwitcherTest, HoldingTheButtonDarkensItAndSinksTheLabelUntilReleased) {
    // The middle of the view, and so the middle of the 400 × 200 button.
    ScriptedInput::Press(270, 480);
    Frames(1);
    Engine::Color pressed = image->GetColor();
    // Pressing multiplies the colour channels by 0.87, here 0.2 to 0.174 and 0.6 to 0.522. Alpha
    // is left alone, so the button does not turn translucent.
    EXPECT_NEAR(pressed.r, 0.2f * 0.87f, 1e-5f);
    EXPECT_NEAR(pressed.g, 0.6f * 0.87f, 1e-5f);
    EXPECT_FLOAT_EQ(pressed.a, 1);
    // The resting offset of 10 plus labelOffsetWhenPressed, which is -8.
    EXPECT_FLOAT_EQ(LabelY(), 2);
    ScriptedInput::Release();
    Frames(1);
    EXPECT_EQ(image->GetColor(), (Engine::Color{0.2f, 0.6f, 0.2f, 1}));
    EXPECT_FLOAT_EQ(LabelY(), 10);
}

TEST_F(ButtonStateSwitcherTest, PressingAnInactiveButtonChangesNothing) {
    button->SetInteractable(false);
    Frames(1);
    // The press lands on the button, but the disabled look must win: no darkening on top of the
    // grey, and the label stays at 10.
    ScriptedInput::Press(270, 480);
    Frames(1);
    EXPECT_EQ(image->GetColor(), (Engine::Color{0.5f, 0.5f, 0.5f, 1}));
    EXPECT_FLOAT_EQ(LabelY(), 10);
}

namespace {

/// A 600 × 600 scroll view at the canvas centre over a 600 × 2000 content with a button in its middle.
constexpr std::string_view ScrollCanvas = R"({
  "name": "Canvas", "components": [{ "type": "Canvas" }],
  "children": [{
    "name": "Scroll",
    "components": [{ "type": "UiRect", "size": [600, 600] }, { "type": "Image" },
                   { "type": "ScrollView", "content": "Scroll/Content", "horizontal": false, "vertical": true,
                     "inertia": false }],
    "children": [{
      "name": "Content",
      "components": [{ "type": "UiRect", "size": [600, 2000] }, { "type": "Image" }],
      "children": [{ "name": "Button", "components": [{ "type": "UiRect", "size": [300, 150] }, { "type": "Image" },
                                                      { "type": "Button" }] }]
    }]
  }]
})";

// The parameter says whether the button carries the component. The run without it proves that the
// same drag would otherwise scroll.
class ScrollDisableButtonTest : public UiTest, public ::testing::WithParamInterface<bool> {};

}  // namespace

TEST_P(ScrollDisableButtonTest, ADragThatStartsOnTheButtonScrollsOnlyWithoutTheComponent) {
    bool withComponent = GetParam();
    Engine::Entity& root = FromJson(ScrollCanvas);
    Engine::Entity& buttonEntity = Find(root, "Scroll/Content/Button").GetEntity();
    // Added before the first frame, so it is in place when the press arrives.
    if (withComponent) buttonEntity.Add<Tarvolin::UI::ScrollDisableButton>();
    auto* scroll = Find(root, "Scroll").GetEntity().Find<Engine::ScrollView>();
    Engine::UiRect* content = scroll->Content();
    Frames(1);
    // Moves from (270, 480) to (270, 580) in five steps of 20 pixels, which is 200 canvas units,
    // and leaves the pointer held. The checks that follow therefore see the state in the middle of
    // the drag.
    PressAndMove(Screen({0, 0}), Screen({0, 200}));
    EXPECT_EQ(scroll->Enabled(), !withComponent);
    if (withComponent) EXPECT_FLOAT_EQ(content->Offset().y, 0) << "held on the button: no scrolling";
    else EXPECT_GT(content->Offset().y, 100) << "the control case: the drag scrolls";
    ScriptedInput::Release();
    Frames(1);
    // Holds in both runs: the component must switch the view on again, and without it the view was
    // never switched off.
    EXPECT_TRUE(scroll->Enabled()) << "switched on again on release";
}

INSTANTIATE_TEST_SUITE_P(WithAndWithout, ScrollDisableButtonTest, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "WithTheComponent" : "WithoutTheComponent"; });

// A button that is deactivated while held may never hear of the release, so the component must
// free the scroll view as it goes away. Otherwise the list would stay frozen.
TEST_F(WidgetTest, AScrollViewFrozenByItsButtonIsReleasedWhenTheButtonGoesAwayWhileHeld) {
    Engine::Entity& root = FromJson(ScrollCanvas);
    Engine::Entity& buttonEntity = Find(root, "Scroll/Content/Button").GetEntity();
    buttonEntity.Add<Tarvolin::UI::ScrollDisableButton>();
    auto* scroll = Find(root, "Scroll").GetEntity().Find<Engine::ScrollView>();
    Frames(1);
    ScriptedInput::Press(270, 480);
    Frames(1);
    // Makes sure the view really is frozen first; without that, the final check would prove
    // nothing.
    ASSERT_FALSE(scroll->Enabled());
    // No release and no further frame follow, so the view has to be enabled again within this
    // call.
    buttonEntity.Activate(false);
    EXPECT_TRUE(scroll->Enabled());
}

namespace {

/// A switch that starts as `initial` (authored) and records its changes.
class ProbeToggle final : public Tarvolin::UI::AnimatedToggle {
public:
    // One entry for each raised change, in order, with the new state as its value. An empty list
    // shows that a change was silent.
    std::vector<bool> changes;
    int subscribed = 0;

    // The base class reads the knob, fill and duration fields, so it must be called as well; this
    // adds the starting state to what a template can set.
    void Reflect(Engine::Fields& fields) override {
        AnimatedToggle::Reflect(fields);
        fields.Field("initial", initial);
    }
    // The same name as in the registration and in the "type" of the template below.
    [[nodiscard]] const char* TypeName() const override { return "ProbeToggle"; }

protected:
    void SubscribeOnStateChange() override {
        ++subscribed;
        // The handler captures this, so the subscription is kept in a member and does not outlive
        // the toggle. Dropping the returned subscription would end the recording at once.
        changeSubscription = OnStateChange.Add([this](bool on) { changes.push_back(on); });
    }
    bool GetInitialState() override { return initial; }

private:
    bool initial = false;
    Engine::Subscription changeSubscription;
};

/// A 200 × 80 switch whose knob rests at x = -60 and goes to x = 60 when on.
std::string ToggleCanvas(bool initial) {
    // The template is split around the value of "initial" so that the bare word true or false can
    // be put in as a JSON literal.
    return std::string(R"({
  "name": "Canvas", "components": [{ "type": "Canvas" }],
  "children": [{
    "name": "Switch",
    "components": [{ "type": "UiRect", "size": [200, 80] },
                   { "type": "ProbeToggle", "knobTransform": "Switch/Knob", "knobRightPosition": 60,
                     "fill": "Switch/Fill", "moveDuration": 0.2, "initial": )") +
           (initial ? "true" : "false") + R"( }],
    "children": [
      { "name": "Fill", "components": [{ "type": "UiRect", "size": [200, 80] },
                                       { "type": "Image", "imageType": "Filled", "fillAmount": 0.5 }] },
      { "name": "Knob", "components": [{ "type": "UiRect", "offset": [-60, 0], "size": [80, 80] },
                                       { "type": "Image" }] }
    ]
  }]
})";
}

class AnimatedToggleTest : public UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        // Must happen before Make builds a template, since the type name is resolved while the
        // entity is created.
        Engine::ComponentTypes::Register<ProbeToggle>("ProbeToggle");
    }
    // Builds another switch and points knob and fill at it. After a second call the two refer to
    // the newer switch, while the older one stays in the scene. No frame is run here, so the
    // caller still sees the toggle before its start.
    ProbeToggle& Make(bool initial) {
        Engine::Entity& root = FromJson(ToggleCanvas(initial));
        knob = Engine::UiRect::Of(Find(root, "Switch/Knob").GetEntity());
        fill = Find(root, "Switch/Fill").GetEntity().Find<Engine::Image>();
        return *Find(root, "Switch").GetEntity().Find<ProbeToggle>();
    }
    [[nodiscard]] float KnobX() const { return knob->Offset().x; }

    Engine::UiRect* knob = nullptr;
    Engine::Image* fill = nullptr;
};

}  // namespace

TEST_F(AnimatedToggleTest, BeforeItsFirstFrameItSubscribesAndTakesItsInitialStateAtOnceWithoutAnEvent) {
    for (bool initial : {true, false}) {
        SCOPED_TRACE(initial);
        ProbeToggle& toggle = Make(initial);
        Frames(1);
        // Exactly one subscription: a second one would record each change twice.
        EXPECT_EQ(toggle.subscribed, 1);
        EXPECT_EQ(toggle.IsOn(), initial);
        // The knob is authored at -60, so reaching 60 within a single frame shows that the
        // starting state is set without the 0.2 s slide.
        EXPECT_FLOAT_EQ(KnobX(), initial ? 60 : -60);
        // The fill is authored at 0.5, so both end values differ from it. For a switch that starts
        // off, this is what shows the state was applied, because the knob already rests at -60.
        EXPECT_FLOAT_EQ(fill->FillAmount(), initial ? 1 : 0);
        EXPECT_TRUE(toggle.changes.empty());
    }
}

TEST_F(AnimatedToggleTest, AClickSlidesTheKnobAndFillsOverTheMoveDurationOnRealTimeRaisingTheEventAsItStarts) {
    ProbeToggle& toggle = Make(false);
    Frames(1);
    // Stops game time, so a slide that moves at all must be running on real time.
    Engine::Time::SetTimeScale(0);
    toggle.Click();
    EXPECT_EQ(toggle.changes, std::vector<bool>{true}) << "raised as the animation starts";
    // Halfway through the 0.2 s duration the knob has to be strictly between its ends, which rules
    // out a jump.
    RealSeconds(0.1f);
    EXPECT_GT(KnobX(), -60);
    EXPECT_LT(KnobX(), 60);
    // 0.25 s in total, past the end of the slide.
    RealSeconds(0.15f);
    EXPECT_FLOAT_EQ(KnobX(), 60);
    EXPECT_FLOAT_EQ(fill->FillAmount(), 1);
    // Slides back towards off and raises false. The next wait of 0.05 s leaves this slide
    // unfinished.
    toggle.Click();
    RealSeconds(0.05f);
    // Turns the switch on again at once, in the middle of the slide to off.
    toggle.ChangeState(true, true);
    EXPECT_FLOAT_EQ(KnobX(), 60) << "an instant change stops the running slide";
    // Longer than what was left of the slide. Had it gone on running, the knob would now be at
    // -60.
    RealSeconds(0.3f);
    EXPECT_FLOAT_EQ(KnobX(), 60);
    EXPECT_EQ(toggle.changes, (std::vector<bool>{true, false})) << "the instant change raised nothing";
}

namespace {

// On and Off are the looks for the two states, and Off starts inactive to match a button that
// starts interactable. Both are also listed under "texts", so a label reaches the look that is
// hidden at the time.
constexpr std::string_view ButtonUiCanvas = R"({
  "name": "Canvas", "components": [{ "type": "Canvas" }],
  "children": [{
    "name": "Button",
    "components": [{ "type": "UiRect", "size": [400, 200] }, { "type": "Image" }, { "type": "Button" },
                   { "type": "ButtonUI", "button": "Button", "activeStateObjects": ["Button/On"],
                     "inactiveStateObjects": ["Button/Off"], "texts": ["Button/On", "Button/Off"] }],
    "children": [
      { "name": "On", "components": [{ "type": "Text", "hitTestable": false }] },
      { "name": "Off", "active": false, "components": [{ "type": "Text", "hitTestable": false }] }
    ]
  }]
})";

}  // namespace

TEST_F(WidgetTest, ButtonUiSwitchesItsLooksWithItsStateLabelsEveryTextAndRaisesClicked) {
    Engine::Entity& root = FromJson(ButtonUiCanvas);
    auto* buttonUi = Find(root, "Button").GetEntity().Find<Tarvolin::UI::ButtonUI>();
    Engine::Entity& on = Find(root, "Button/On").GetEntity();
    Engine::Entity& off = Find(root, "Button/Off").GetEntity();
    int clicked = 0;
    // The subscription is kept in a local so that counting lasts for the whole test.
    Engine::Subscription counting = buttonUi->Clicked.Add([&] { ++clicked; });
    Frames(1);
    // Press and release each get a frame of their own, so the button sees the pointer go down and
    // come up and takes it as a click.
    ScriptedInput::Press(270, 480);
    Frames(1);
    ScriptedInput::Release();
    Frames(1);
    EXPECT_EQ(clicked, 1);

    // The looks must switch inside this call; no frame is run before they are checked.
    buttonUi->SetInteractable(false);
    EXPECT_FALSE(buttonUi->Interactable());
    EXPECT_FALSE(on.IsActive());
    EXPECT_TRUE(off.IsActive());
    ScriptedInput::Press(270, 480);
    Frames(1);
    ScriptedInput::Release();
    Frames(1);
    EXPECT_EQ(clicked, 1) << "a non-interactable button does not click";
    buttonUi->SetInteractable(true);
    EXPECT_TRUE(on.IsActive());
    EXPECT_FALSE(off.IsActive());

    // Off is inactive here and must still take the text, otherwise an old label would appear at
    // the next change of state.
    buttonUi->SetText("Play");
    EXPECT_EQ(on.Find<Engine::Text>()->GetText(), "Play");
    EXPECT_EQ(off.Find<Engine::Text>()->GetText(), "Play");
}

namespace {

// Writes its own sprites and parameter document, so the tests do not depend on the icons of the
// game. The document gives an icon to currency 1 alone, which leaves currency 0 for the failure
// case.
class CurrencyIconTest : public UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        assets = std::make_unique<Tarvolin::Testing::TestAssets>();
        const char* square = R"(<svg xmlns="http://www.w3.org/2000/svg" width="8" height="8"><rect width="8" height="8"/></svg>)";
        assets->Write("Sprites/Gem.svg", square);
        assets->Write("Sprites/Old.svg", square);
        assets->Write("Parameters/GeneralParameters.json",
                      R"({"currencyIcons": [{"currencyType": 1, "sprite": "Sprites/Gem.svg"}]})");
    }
    // The image starts with Old.svg, so a sprite that was replaced can be told from one that was
    // kept. Call it after SetUp has written the files, as the template names them; the tests read
    // the result without running a frame.
    Engine::Image& Icon(int currency) {
        Engine::Entity& root = FromJson(R"({"name": "Canvas", "components": [{"type": "Canvas"}], "children": [
            {"name": "Icon", "components": [{"type": "Image", "sprite": "Sprites/Old.svg"},
                                            {"type": "CurrencyIcon", "currencyType": )" + std::to_string(currency) + "}]}]}");
        return *Find(root, "Icon").GetEntity().Find<Engine::Image>();
    }
    std::unique_ptr<Tarvolin::Testing::TestAssets> assets;
};

}  // namespace

TEST_F(CurrencyIconTest, ItShowsTheIconTheGeneralParametersGiveItsCurrency) {
    Engine::Image& image = Icon(1);
    // The path is read through this pointer, so a missing sprite must end the test here.
    ASSERT_NE(image.GetSprite(), nullptr);
    EXPECT_EQ(image.GetSprite()->Path(), "Sprites/Gem.svg");
    EXPECT_FALSE(LoggedProblems());
}

TEST_F(CurrencyIconTest, ACurrencyWithoutAnIconIsLoggedAndTheImageKeepsItsSprite) {
    Engine::Image& image = Icon(0);
    // The message names the list that lacks the entry, and the authored sprite stays instead of
    // leaving the image empty.
    EXPECT_TRUE(HasLog(Engine::ELogLevel::Error, {"currencyIcons"}));
    ASSERT_NE(image.GetSprite(), nullptr);
    EXPECT_EQ(image.GetSprite()->Path(), "Sprites/Old.svg");
}
