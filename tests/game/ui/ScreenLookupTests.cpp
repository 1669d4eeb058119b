// Finding an open window by its class answers as a walk of the active tree below the controller would: the first
// window in tree order, none under an inactive entity, none outside the controller, none once it is hiding.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/Entity.h"
#include "game/ui/LoadingScreen.h"
#include "game/ui/UIScreenBase.h"
#include "tests/game/ui/UiTest.h"
#include "tests/support/CaseName.h"

using Tarvolin::UI::LoadingScreen;

namespace {

struct LookupCase {
    std::string name;
    std::string tree;   // a template copied into the popups layer
    std::string found;  // the entity name of the window found; empty for none
};

class ScreenLookup : public Tarvolin::Testing::UiTest, public testing::WithParamInterface<LookupCase> {};

TEST_P(ScreenLookup, FindsTheFirstActiveWindowInTreeOrder) {
    Tarvolin::UI::UIController& ui = CreateUi();
    (void)FromJson(GetParam().tree, &ui.PopupsLayer()->GetTransform());
    // No frame has run since the tree was copied in, so a window must be found as soon as it is
    // made.
    LoadingScreen* found = ui.GetScreen<LoadingScreen>();
    if (GetParam().found.empty()) {
        EXPECT_EQ(found, nullptr);
    } else {
        ASSERT_NE(found, nullptr);
        EXPECT_EQ(found->GetEntity().Name(), GetParam().found);
    }
}

// The first case tells a depth-first walk from a breadth-first one: going level by level would
// meet Shallow first, while going down Branch meets Deep. The second has a parent answer before
// its children. In the third, Asleep is not marked inactive itself, only the entity above it is,
// so the whole chain of parents counts.
const LookupCase LookupCases[] = {
    {"an earlier branch before a shallower window",
     R"({"name": "Holder", "children": [
         {"name": "Branch", "children": [{"name": "Deep", "components": [{"type": "LoadingScreen"}]}]},
         {"name": "Shallow", "components": [{"type": "LoadingScreen"}]}]})",
     "Deep"},
    {"a parent window before the one below it",
     R"({"name": "Parent", "components": [{"type": "LoadingScreen"}],
         "children": [{"name": "Child", "components": [{"type": "LoadingScreen"}]}]})",
     "Parent"},
    {"a window under an inactive entity is passed over",
     R"({"name": "Holder", "children": [
         {"name": "Off", "active": false, "children": [{"name": "Asleep", "components": [{"type": "LoadingScreen"}]}]},
         {"name": "Awake", "components": [{"type": "LoadingScreen"}]}]})",
     "Awake"},
    {"an inactive window alone is not found",
     R"({"name": "Off", "active": false, "components": [{"type": "LoadingScreen"}]})", ""},
};
// Each row of the table becomes a test of its own, so a new case needs only a new row.
INSTANTIATE_TEST_SUITE_P(Trees, ScreenLookup, testing::ValuesIn(LookupCases), Tarvolin::Testing::ByName{});

// These tests build their own trees and take no LookupCase, so their fixture has no parameter.
class ScreenLookupOrder : public Tarvolin::Testing::UiTest {};

TEST_F(ScreenLookupOrder, TreeOrderDecidesNotTheOrderTheWindowsWereMade) {
    Tarvolin::UI::UIController& ui = CreateUi();
    Engine::Transform& layer = ui.PopupsLayer()->GetTransform();
    (void)FromJson(R"({"name": "MadeFirst", "components": [{"type": "LoadingScreen"}]})", &layer);
    Engine::Entity& later = FromJson(R"({"name": "MadeLater", "components": [{"type": "LoadingScreen"}]})", &layer);
    // This sets the two orders against each other: by creation MadeFirst would be found, by place
    // in the tree MadeLater.
    later.GetTransform().SetAsFirstSibling();
    ASSERT_NE(ui.GetScreen<LoadingScreen>(), nullptr);
    EXPECT_EQ(ui.GetScreen<LoadingScreen>()->GetEntity().Name(), "MadeLater");
}

TEST_F(ScreenLookupOrder, AWindowOutsideTheControllerIsNotFound) {
    Tarvolin::UI::UIController& ui = CreateUi();
    (void)FromJson(R"({"name": "Elsewhere", "components": [{"type": "LoadingScreen"}]})");
    // The window was made without a parent, so it is active but not below the controller.
    EXPECT_EQ(ui.GetScreen<LoadingScreen>(), nullptr);
}

TEST_F(ScreenLookupOrder, AHidingOrDestroyedWindowGivesWayToTheNextOne) {
    Tarvolin::UI::UIController& ui = CreateUi();
    Engine::Transform& layer = ui.PopupsLayer()->GetTransform();
    Engine::Entity& first = FromJson(R"({"name": "First", "components": [{"type": "LoadingScreen"}]})", &layer);
    (void)FromJson(R"({"name": "Second", "components": [{"type": "LoadingScreen"}]})", &layer);
    // No frame runs between this call and the next lookup, so the window must be passed over from
    // the moment it starts hiding, even while its entity may still be in the tree.
    first.Find<LoadingScreen>()->Hide();
    ASSERT_NE(ui.GetScreen<LoadingScreen>(), nullptr);
    EXPECT_EQ(ui.GetScreen<LoadingScreen>()->GetEntity().Name(), "Second") << "a hiding window is passed over";
    // Time for the hidden window to be destroyed; the reference to First must not be used after
    // this.
    Frames(30);
    ASSERT_NE(ui.GetScreen<LoadingScreen>(), nullptr) << "the destroyed window left the list cleanly";
    EXPECT_EQ(ui.GetScreen<LoadingScreen>()->GetEntity().Name(), "Second");
}

}  // namespace
