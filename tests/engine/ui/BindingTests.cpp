/*
 * Checks that a click in a window built from JSON reaches an operation on another entity's
 * component by name. The fixture registers a small component and its Add operation, Window parses
 * the JSON and copies the template under the canvas, and a tap then runs the control's bindings.
 * The component's count and the error log show which bindings ran and which could not.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/assets/ComponentTypes.h"
#include "engine/assets/JsonValue.h"
#include "engine/assets/Template.h"
#include "engine/assets/Templates.h"
#include "engine/ui/Button.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UiActions.h"
#include "tests/engine/ui/UiTestSupport.h"

using namespace Engine;
using Engine::Testing::UiTest;

namespace {
/// A component with an operation windows bind to.
class Counter final : public Component {
public:
    int count = 0;
    void Add() { ++count; }
    // The same string registers the type and its operation and names both in the JSON, so change
    // them together.
    const char* TypeName() const override { return "BindingTestCounter"; }
};

class Bindings : public UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        // Registered before any window is built, because the template refers to the type by this
        // name.
        ComponentTypes::Register<Counter>("BindingTestCounter");
        UiActions::Register<Counter>("BindingTestCounter", "Add", &Counter::Add);
    }
    /// A window copied from an authored template under the canvas.
    Entity& Window(const std::string& json) {
        std::string error;
        auto document = JsonValue::Parse(json, error);
        EXPECT_TRUE(document) << error;
        // Kept in the fixture, so the template lives on after Window returns its copy.
        window = Template::FromJson(*document, "Window.json");
        Entity& root = Templates::Copy(*window, &Root());
        Frames(2);
        return root;
    }
    std::shared_ptr<Template> window;
};

// The two controls sit 300 to either side of the centre and are 100 high, so a tap at either
// offset hits just one. Broken lists an unregistered operation, then a target without the
// component, then a good binding, which is reached only if both failures are passed over.
constexpr const char* Authored = R"({
  "name": "Window",
  "components": [{"type": "UiRect", "anchorMin": [0, 0], "anchorMax": [1, 1], "size": [0, 0]}],
  "children": [
    {"name": "Target", "components": [{"type": "BindingTestCounter"}]},
    {"name": "Add", "components": [
      {"type": "UiRect", "offset": [0, 300], "size": [200, 100]},
      {"type": "Image"},
      {"type": "Button", "onClick": [{"target": "Target", "component": "BindingTestCounter", "operation": "Add"},
                                     {"target": "Target", "component": "BindingTestCounter", "operation": "Add"}]}]},
    {"name": "Broken", "components": [
      {"type": "UiRect", "offset": [0, -300], "size": [200, 100]},
      {"type": "Image"},
      {"type": "Toggle", "onClick": [{"target": "Target", "component": "BindingTestCounter", "operation": "Remove"},
                                     {"target": "Add", "component": "BindingTestCounter", "operation": "Add"},
                                     {"target": "Target", "component": "BindingTestCounter", "operation": "Add"}]}]}
  ]
})";
}  // namespace

TEST_F(Bindings, AClickCallsTheNamedOperationOnTheTemplatesComponent) {
    Entity& root = Window(Authored);
    Counter* counter = root.GetTransform().FindChild("Target")->GetEntity().Find<Counter>();
    ASSERT_NE(counter, nullptr);
    Tap(Screen({0, 300}));
    EXPECT_EQ(counter->count, 2) << "each binding in order";
}

TEST_F(Bindings, ABindingToNothingIsReportedAndTheClickGoesOn) {
    Entity& root = Window(Authored);
    Counter* counter = root.GetTransform().FindChild("Target")->GetEntity().Find<Counter>();
    Toggle* toggle = root.GetTransform().FindChild("Broken")->GetEntity().Find<Toggle>();
    // Cleared so that the errors found below come from the tap and not from building the window.
    ClearLog();
    Tap(Screen({0, -300}));
    EXPECT_TRUE(toggle->IsOn());
    EXPECT_EQ(counter->count, 1) << "the good binding still runs";
    EXPECT_TRUE(HasLog(ELogLevel::Error, {"BindingTestCounter.Remove", "no operation"}));
    EXPECT_TRUE(HasLog(ELogLevel::Error, {"entity 'Add' has no 'BindingTestCounter'"}));
}

TEST_F(Bindings, TheToolkitsOwnOperationsAreRegistered) {
    // Find takes type and operation joined by a dot, while Register takes them apart. SetUp above
    // registers none of these names.
    for (const char* name : {"UiGroup.Show", "UiGroup.Hide", "PageCarousel.NextPage", "PageCarousel.PreviousPage",
                             "Toggle.Switch", "TextInput.Focus"})
        EXPECT_NE(UiActions::Find(name), nullptr) << name;
}
