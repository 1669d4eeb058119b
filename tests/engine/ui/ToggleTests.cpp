/*
 * Taps a row of toggles and checks which are on and which change events they send, both inside a
 * group and outside one. The fixture puts three toggles into one group and records their changes
 * as index and new state. The group turns the first one on during set-up, so the tests begin with
 * toggle 0 on and the other two off.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "tests/engine/ui/UiTestSupport.h"

using namespace Engine;
using Engine::Testing::UiTest;

namespace {
class Toggles : public UiTest {
protected:
    /// Three toggles side by side, in a group on the canvas.
    void SetUp() override {
        UiTest::SetUp();
        group = &canvas->GetEntity().Add<ToggleGroup>();
        for (int i = 0; i < 3; ++i) {
            Image& box = Box("Toggle" + std::to_string(i), {float(i - 1) * 300, 0}, {200, 100});
            Toggle& toggle = box.GetEntity().Add<Toggle>();
            Image& mark = Box("Mark", {}, {50, 50}, &box.GetTransform());
            // The checkmark lies on the box's centre, exactly where TapToggle taps, so it is taken
            // out of hit testing and the tap lands on the box.
            mark.SetHitTestable(false);
            toggle.SetCheckmark(&mark);
            toggle.SetGroup(group);
            // The index is captured by value, because the loop variable is gone by the time an
            // event arrives.
            subscriptions.push_back(toggle.ValueChanged.Add([this, i](bool on) { changes.push_back({i, on}); }));
            toggles.push_back(&toggle);
        }
        Frames(1);
    }
    // Uses the same spacing as SetUp, x = -300, 0 and 300; change both together.
    void TapToggle(int i) { Tap(Screen({float(i - 1) * 300, 0})); }
    [[nodiscard]] std::vector<bool> States() const {
        std::vector<bool> on;
        for (Toggle* t : toggles) on.push_back(t->IsOn());
        return on;
    }

    ToggleGroup* group = nullptr;
    std::vector<Toggle*> toggles;
    std::vector<std::pair<int, bool>> changes;
    // Last of the members, so it is destroyed before the vector its handlers write to.
    std::vector<Subscription> subscriptions;
};
}  // namespace

TEST_F(Toggles, AGroupKeepsExactlyOneOn) {
    EXPECT_EQ(States(), (std::vector<bool>{true, false, false})) << "the first is turned on before the first frame";
    // Drops whatever set-up recorded, so the comparison below sees the tap's events alone.
    changes.clear();
    TapToggle(2);
    EXPECT_EQ(States(), (std::vector<bool>{false, false, true}));
    // The order matters: the old toggle reports off before the new one reports on.
    EXPECT_EQ(changes, (std::vector<std::pair<int, bool>>{{0, false}, {2, true}}));
    EXPECT_FALSE(toggles[0]->Checkmark()->Enabled());
    EXPECT_TRUE(toggles[2]->Checkmark()->Enabled());
    TapToggle(2);
    EXPECT_EQ(States(), (std::vector<bool>{false, false, true})) << "a click does not switch the only one off";
}

TEST_F(Toggles, WithSwitchingOffAllowedAClickTurnsTheOnToggleOff) {
    group->SetAllowSwitchOff(true);
    TapToggle(0);
    // Toggle 0 was the one switched on at set-up, so a single tap leaves the group with none on.
    EXPECT_EQ(States(), (std::vector<bool>{false, false, false}));
    EXPECT_FALSE(group->AnyOn());
}

TEST_F(Toggles, AToggleJoiningAtRunTimeIsExclusiveWithTheOthers) {
    Image& box = Box("Late", {0, 400}, {200, 100});
    Toggle& late = box.GetEntity().Add<Toggle>();
    late.SetIsOn(true);
    EXPECT_TRUE(toggles[0]->IsOn()) << "not in the group yet";
    // Two toggles are on when this one joins. The newcomer keeps its state and toggle 0 is
    // switched off.
    late.SetGroup(group);
    EXPECT_EQ(States(), (std::vector<bool>{false, false, false}));
    EXPECT_TRUE(late.IsOn());
    EXPECT_EQ(group->Toggles().size(), 4u);
    late.SetGroup(nullptr);
    // Turning on another member would switch the late toggle off if it still belonged to the
    // group.
    TapToggle(1);
    EXPECT_TRUE(late.IsOn()) << "after leaving, the group no longer touches it";
}

TEST_F(Toggles, WithoutAGroupAToggleSwitchesOnEveryClickUnlessNotInteractable) {
    toggles[1]->SetGroup(nullptr);
    TapToggle(1);
    EXPECT_TRUE(toggles[1]->IsOn());
    TapToggle(1);
    EXPECT_FALSE(toggles[1]->IsOn());
    toggles[1]->SetInteractable(false);
    // The toggle is off here, so a tap that got through would turn it on.
    TapToggle(1);
    EXPECT_FALSE(toggles[1]->IsOn());
    toggles[1]->SetIsOnWithoutNotify(true);
    // The last event is still the one from the second tap. A notifying call would have added {1,
    // true}.
    EXPECT_EQ(changes.back(), (std::pair<int, bool>{1, false})) << "no event without notify";
}
