/*
 * Checks how the controller opens, fades, replaces and closes windows, on an interface built from
 * the first scene's template. The tests show windows through the controller, step real time into
 * or past a fade, and then compare callbacks, window events, pointer flags and what the controller
 * finds. The waits are chosen around one fade: after 0.15 s it is still running, after 0.25 s it
 * is over. A hidden window is destroyed soon after its fade, so a test that looks at it later
 * keeps an Engine::Ref or an event record instead of the plain pointer.
 */
#include <fmt/format.h>

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Entity.h"
#include "engine/input/scripted/ScriptedInput.h"
#include "engine/time/Time.h"
#include "engine/ui/UiGroup.h"
#include "engine/ui/UiRect.h"
#include "game/ui/HintScreen.h"
#include "game/ui/LoadingScreen.h"
#include "game/ui/lobby/LobbyScreen.h"
#include "game/ui/UIScreenBase.h"
#include "tests/game/ui/UiTest.h"
#include "tests/support/CaseName.h"

using Tarvolin::UI::HintScreen;
using Tarvolin::UI::LoadingScreen;
using Tarvolin::UI::LobbyScreen;
using Tarvolin::UI::UIController;
using Tarvolin::UI::UIScreenBase;

namespace {

class UIScreenTest : public Tarvolin::Testing::UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        ui = &CreateUi();
    }

    /// Counts a window's events from now on, for as long as it is kept.
    struct Events {
        int shown = 0, onHide = 0, hided = 0;
        std::vector<Engine::Subscription> counting;
    };
    // The handlers hold a raw pointer because the record owns their subscriptions; a shared
    // pointer captured in them could make the record keep itself alive. The caller must hold the
    // returned record while it wants counts, and can still read it after the window is gone.
    static std::shared_ptr<Events> Watch(UIScreenBase& screen) {
        auto events = std::make_shared<Events>();
        Events* counts = events.get();
        events->counting.push_back(screen.Shown.Add([counts] { ++counts->shown; }));
        events->counting.push_back(screen.OnHide.Add([counts] { ++counts->onHide; }));
        events->counting.push_back(screen.Hided.Add([counts] { ++counts->hided; }));
        return events;
    }
    // Reads both flags of the window's group and fails the test if they differ. It does not fit a
    // window after SetEnabled(false), which separates the two flags; that test reads the group
    // directly.
    static bool PointerOn(UIScreenBase& screen) {
        auto* group = screen.GetEntity().Find<Engine::UiGroup>();
        EXPECT_EQ(group->Interactable(), group->BlocksPointer()) << "interaction and hit-testing switch together";
        return group->Interactable();
    }
    // Counts window components below the controller, not what GetScreen finds. A removed window
    // may still be in the tree during the same frame, so step a frame before expecting it to be
    // gone.
    [[nodiscard]] size_t OpenCount() const { return ui->GetEntity().FindAllBelow<UIScreenBase>().size(); }
    /// The back key pressed and let go, one frame each.
    void PressBack() {
        Engine::ScriptedInput::PressKey(Engine::EKey::Escape);
        Frames(1);
        Engine::ScriptedInput::ReleaseKey(Engine::EKey::Escape);
        Frames(1);
    }

    // Set by SetUp and not owned here: the controller belongs to the entity copied into the scene.
    UIController* ui = nullptr;
};

/// A window class without a template.
class MissingScreen final : public UIScreenBase {
public:
    // The template is looked up by this name, which is why the expected error contains
    // "Screens/MissingScreen".
    static constexpr std::string_view ClassName = "MissingScreen";
};

struct Record : Tarvolin::UI::UIScreenParameters {
    int value = 0;
};
// Unrelated to Record except for the shared base, so reading one as the other has to give null.
struct OtherRecord : Tarvolin::UI::UIScreenParameters {};

// The parameter is the game's time scale, which the fade must ignore.
class FadeAtTimeScale : public UIScreenTest, public ::testing::WithParamInterface<float> {};

}  // namespace

TEST_P(FadeAtTimeScale, OnShownIsCalledOnlyAfterTheRealTimeFadeNeverSynchronously) {
    // Set before the window opens, so the whole fade runs under it. A fade on game time would
    // never end at scale 0, and at scale 3 it would have advanced 0.45 s by the first check, long
    // past its end.
    Engine::Time::SetTimeScale(GetParam());
    int shown = 0;
    LobbyScreen* screen = ui->ShowScreen<LobbyScreen>(nullptr, [&] { ++shown; });
    // Stops the test here if nothing was shown, since the lines below dereference the window.
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(shown, 0) << "never inside ShowScreen";
    // Together the two waits bracket the end of the fade: not finished at 0.15 s, finished at 0.15
    // + 0.1 = 0.25 s.
    RealSeconds(0.15f);
    EXPECT_EQ(shown, 0);
    EXPECT_LT(screen->GetEntity().Find<Engine::UiGroup>()->Opacity(), 1.f);
    RealSeconds(0.1f);
    EXPECT_EQ(shown, 1);
    EXPECT_FLOAT_EQ(screen->GetEntity().Find<Engine::UiGroup>()->Opacity(), 1.f);
    RealSeconds(0.5f);
    EXPECT_EQ(shown, 1) << "once";
}

INSTANTIATE_TEST_SUITE_P(Scales, FadeAtTimeScale, ::testing::Values(1.f, 0.f, 3.f), [](const auto& info) {
    // A gtest case name may not contain spaces or dots, so the readable text is converted first.
    return Tarvolin::Testing::ToCaseName(fmt::format("time scale {}", info.param));
});

TEST_F(UIScreenTest, InteractionIsOffDuringTheFadeInAndFromTheStartOfTheFadeOut) {
    LobbyScreen* screen = ui->ShowScreen<LobbyScreen>();
    EXPECT_FALSE(PointerOn(*screen));
    RealSeconds(0.1f);
    EXPECT_FALSE(PointerOn(*screen));
    // Brings the total to 0.25 s, past the end of the fade-in.
    RealSeconds(0.15f);
    EXPECT_TRUE(PointerOn(*screen));
    screen->Hide();
    EXPECT_FALSE(PointerOn(*screen));
    // Stays inside the fade-out on purpose: the window still exists here, so the plain pointer may
    // be used.
    RealSeconds(0.1f);
    EXPECT_FALSE(PointerOn(*screen));
}

TEST_F(UIScreenTest, HideRaisesOnHideAtOnceAndHidedWhenTheFadeEndsThenTheWindowIsDestroyed) {
    LobbyScreen* screen = ui->ShowScreen<LobbyScreen>();
    // Lets the fade-in finish first, so the hide starts from a fully open window and its Shown
    // event is not among the counts.
    RealSeconds(0.25f);
    auto events = Watch(*screen);
    // Turns false once the window is destroyed, which the plain pointer cannot show.
    Engine::Ref<LobbyScreen> ref = screen;
    screen->Hide();
    EXPECT_EQ(events->onHide, 1) << "synchronously";
    EXPECT_TRUE(screen->IsHidden());
    EXPECT_EQ(events->hided, 0);
    RealSeconds(0.15f);
    EXPECT_EQ(events->hided, 0);
    EXPECT_TRUE(ref);
    RealSeconds(0.1f);
    EXPECT_EQ(events->hided, 1);
    EXPECT_EQ(events->onHide, 1);
    // Hided is raised while the window still exists; the destruction is checked one frame later.
    Frames(1);
    EXPECT_FALSE(ref);
}

TEST_F(UIScreenTest, HideScreenDuringAHideFadeCallsOnHiddenAtOnce) {
    ui->ShowScreen<LobbyScreen>();
    RealSeconds(0.25f);
    int firstHidden = 0, secondHidden = 0;
    // This call finds the open window and starts its fade, so its callback has to wait for the end
    // of that fade.
    ui->HideScreen<LobbyScreen>([&] { ++firstHidden; });
    EXPECT_EQ(firstHidden, 0);
    ui->HideScreen<LobbyScreen>([&] { ++secondHidden; });
    EXPECT_EQ(secondHidden, 1) << "the hiding window is not found, so nothing is waited for";
    EXPECT_EQ(ui->GetScreen<LobbyScreen>(), nullptr);
    RealSeconds(0.25f);
    // The second call neither replaced nor dropped the first callback, and neither of them runs
    // twice.
    EXPECT_EQ(firstHidden, 1) << "the first caller still hears when the window is gone";
    EXPECT_EQ(secondHidden, 1);
}

TEST_F(UIScreenTest, HideScreenOfAClassThatIsNotOpenCallsOnHiddenAtOnce) {
    int hidden = 0;
    ui->HideScreen<LobbyScreen>([&] { ++hidden; });
    EXPECT_EQ(hidden, 1);
}

TEST_F(UIScreenTest, ShowScreenTwiceRemovesTheFirstWindowWithoutAFadeRaisingOnHideAndHided) {
    LobbyScreen* first = ui->ShowScreen<LobbyScreen>();
    RealSeconds(0.25f);
    auto events = Watch(*first);
    Engine::Ref<LobbyScreen> firstRef = first;
    // The same class is already open, so this call removes the first window before it returns. Its
    // events have been raised by then, but the object lives until the next frame, which is why
    // first can still be read below.
    LobbyScreen* second = ui->ShowScreen<LobbyScreen>();
    EXPECT_NE(first, second);
    EXPECT_EQ(events->onHide, 1);
    EXPECT_EQ(events->hided, 1) << "at once, no fade";
    EXPECT_FALSE(first->GetEntity().IsActive()) << "off the screen in this very frame";
    EXPECT_EQ(ui->GetScreen<LobbyScreen>(), second);
    Frames(1);
    EXPECT_FALSE(firstRef);
    EXPECT_EQ(OpenCount(), 1u);
}

TEST_F(UIScreenTest, ShowingAClassAgainWhileItHidesFindsTheNewWindow) {
    ui->ShowScreen<LobbyScreen>();
    RealSeconds(0.25f);
    ui->HideScreen<LobbyScreen>();
    // Two windows of the class exist at this point, the one fading out and the new one. Lookups
    // must skip the first although it is still in the tree.
    LobbyScreen* again = ui->ShowScreen<LobbyScreen>();
    EXPECT_EQ(ui->GetScreen<LobbyScreen>(), again) << "the hiding window in front of it does not hide it";
    int hidden = 0;
    ui->HideScreen<LobbyScreen>([&] { ++hidden; });
    EXPECT_EQ(hidden, 0) << "it waits for the new window's fade";
    // Long enough for both fade-outs, so after one more frame neither window is left.
    RealSeconds(0.25f);
    EXPECT_EQ(hidden, 1);
    Frames(1);
    EXPECT_EQ(OpenCount(), 0u);
}

TEST_F(UIScreenTest, WindowsOfDifferentClassesStayOpenInTheirLayers) {
    // Drops what the set-up logged, so the log checks below judge these two calls alone.
    ClearLog();
    LobbyScreen* lobby = ui->ShowScreen<LobbyScreen>();
    LoadingScreen* loading = ui->ShowPopup<LoadingScreen>();
    RealSeconds(0.25f);
    EXPECT_EQ(ui->GetScreen<LobbyScreen>(), lobby);
    EXPECT_EQ(ui->GetScreen<LoadingScreen>(), loading);
    EXPECT_EQ(lobby->GetTransform().Parent()->GetEntity().Name(), "ScreensLayer");
    EXPECT_EQ(loading->GetTransform().Parent(), &ui->PopupsLayer()->GetTransform());
    EXPECT_TRUE(HasLog(Engine::ELogLevel::Info, {"Show screen: LobbyScreen"}));
    EXPECT_FALSE(HasLog(Engine::ELogLevel::Info, {"Show screen: LoadingScreen"})) << "popups are not logged";
    EXPECT_FALSE(LoggedProblems());
}

TEST_F(UIScreenTest, AWindowReadsItsParametersAsItsOwnRecordType) {
    auto record = std::make_shared<Record>();
    record->value = 7;
    LobbyScreen* screen = ui->ShowScreen<LobbyScreen>(record);
    // The next line dereferences the record, so a null must end the test here.
    ASSERT_NE(screen->GetParameters<Record>(), nullptr);
    EXPECT_EQ(screen->GetParameters<Record>()->value, 7);
    EXPECT_EQ(screen->GetParameters<OtherRecord>(), nullptr) << "a foreign record reads as none";
    EXPECT_EQ(ui->ShowPopup<HintScreen>()->GetParameters<Record>(), nullptr) << "no record reads as none";
}

TEST_F(UIScreenTest, AWindowWithoutATemplateIsLoggedAndNotShown) {
    bool shown = false;
    EXPECT_EQ(ui->ShowScreen<MissingScreen>(nullptr, [&] { shown = true; }), nullptr);
    EXPECT_TRUE(HasLog(Engine::ELogLevel::Error, {"Screens/MissingScreen"}));
    // Longer than a fade, so a callback that was merely delayed would have run by now.
    RealSeconds(0.3f);
    EXPECT_FALSE(shown);
    EXPECT_EQ(OpenCount(), 0u);
}

TEST_F(UIScreenTest, TemporarilyHideDeactivatesTheSameWindowWithItsScaleAndUnhideBringsItBack) {
    LobbyScreen* screen = ui->ShowScreen<LobbyScreen>();
    RealSeconds(0.25f);
    // Attached after the fade-in, because the Shown event of the first opening would spoil the
    // zero expected at the end.
    auto events = Watch(*screen);
    screen->TemporarilyHide();
    EXPECT_FALSE(PointerOn(*screen));
    RealSeconds(0.3f);
    EXPECT_FALSE(screen->GetEntity().IsActive());
    EXPECT_EQ(screen->GetTransform().LocalScale(), (Engine::Vector3{1, 1, 1}));
    // Being put away for a while is not the same state as Hide: the window survives and can come
    // back, although GetScreen passes over it while it is inactive.
    EXPECT_FALSE(screen->IsHidden());
    EXPECT_EQ(ui->GetScreen<LobbyScreen>(), nullptr) << "an inactive window is not found";
    // Activates the window at once, but pointer input returns only after the animation, as on a
    // first opening.
    screen->Unhide();
    EXPECT_TRUE(screen->GetEntity().IsActive());
    EXPECT_FALSE(PointerOn(*screen));
    RealSeconds(0.3f);
    EXPECT_TRUE(PointerOn(*screen));
    EXPECT_EQ(screen->GetTransform().LocalScale(), (Engine::Vector3{1, 1, 1}));
    // The counts never go below zero, so a sum of zero means that none of the three events was
    // raised.
    EXPECT_EQ(events->onHide + events->hided + events->shown, 0) << "no event either way";
}

TEST_F(UIScreenTest, SetEnabledSwitchesHitTestingAlone) {
    LobbyScreen* screen = ui->ShowScreen<LobbyScreen>();
    RealSeconds(0.25f);
    // Read directly, because PointerOn expects the two flags to agree and here they must differ.
    auto* group = screen->GetEntity().Find<Engine::UiGroup>();
    screen->SetEnabled(false);
    EXPECT_FALSE(group->BlocksPointer());
    EXPECT_TRUE(group->Interactable());
    EXPECT_TRUE(screen->Enabled()) << "the component itself stays enabled";
}

TEST_F(UIScreenTest, TheBackKeyHidesTheTopPopupAloneWithItsFade) {
    HintScreen* lower = ui->ShowPopup<HintScreen>();
    // The later popup becomes the top one. A different class lets each window be told apart by its
    // type.
    LobbyScreen* top = ui->ShowPopup<LobbyScreen>();
    RealSeconds(0.25f);
    ASSERT_EQ(ui->TopPopup(), top);
    auto topEvents = Watch(*top);
    auto lowerEvents = Watch(*lower);
    Engine::Ref<LobbyScreen> topRef = top;
    // Its two frames fall inside the fade, so OnHide has been raised and Hided has not.
    PressBack();
    EXPECT_EQ(topEvents->onHide, 1) << "hiding began";
    EXPECT_EQ(topEvents->hided, 0) << "and fades out first";
    EXPECT_EQ(lowerEvents->onHide, 0);
    RealSeconds(0.25f);
    EXPECT_EQ(topEvents->hided, 1);
    EXPECT_FALSE(topRef);
    EXPECT_EQ(ui->TopPopup(), lower);

    PressBack();
    // The lower popup has only begun to fade, so its pointer is still valid here.
    EXPECT_TRUE(lower->IsHidden()) << "the next press takes the next popup";
    RealSeconds(0.25f);
    EXPECT_EQ(ui->TopPopup(), nullptr);
}

TEST_F(UIScreenTest, TheBackKeyDoesNothingWithoutAPopup) {
    // Opened with ShowScreen, so it sits outside the popups that the back key looks at.
    LobbyScreen* screen = ui->ShowScreen<LobbyScreen>();
    RealSeconds(0.25f);
    PressBack();
    RealSeconds(0.25f);
    EXPECT_FALSE(screen->IsHidden()) << "a screen is not a popup";
    EXPECT_EQ(ui->GetScreen<LobbyScreen>(), screen);
    EXPECT_FALSE(LoggedProblems());
}

TEST_F(UIScreenTest, TheBackKeyLeavesTheLoadingWindowAndWhatIsUnderIt) {
    HintScreen* hint = ui->ShowPopup<HintScreen>();
    LoadingScreen* loading = ui->ShowPopup<LoadingScreen>();
    RealSeconds(0.25f);
    // The loading window is on top and takes the key without reacting. The wait that follows would
    // complete a fade if either window had started one.
    PressBack();
    RealSeconds(0.25f);
    EXPECT_FALSE(loading->IsHidden()) << "only the scene loader takes it away";
    EXPECT_FALSE(hint->IsHidden()) << "the key did not pass it to the popup below";
}
