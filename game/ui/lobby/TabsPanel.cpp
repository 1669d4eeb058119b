/*
 * Runs the lobby's tab row: it evens out the tab names' font size on the first frame and plays the
 * unlock of a tab as one coroutine. CheckForTabsUnlock picks the tab from the completed-levels
 * count and passes it to UnlockTabFeature, which starts PresentUnlock on this panel; a caller with
 * its own tab can go there directly. The static NewLevelComplete gates the check and is cleared
 * midway through the presentation. The member presenting marks the stretch in which controls are
 * disabled, so that OnDestroyed knows whether it has to restore them.
 */
#include "game/ui/lobby/TabsPanel.h"

#include <algorithm>
#include <limits>
#include <memory>

#include "engine/assets/Fields.h"
#include "engine/core/Entity.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/routines/Routine.h"
#include "engine/routines/Routines.h"
#include "engine/routines/Wait.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiControl.h"
#include "engine/ui/UiGroup.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/UiTweens.h"
#include "engine/ui/Utf8.h"
#include "game/core/Global.h"
#include "game/core/StaticRegistries.h"
#include "game/progress/PlayerProgress.h"
#include "game/ui/UIController.h"
#include "game/ui/lobby/FeatureUnlockScreen.h"
#include "game/ui/lobby/TabButton.h"

namespace Tarvolin::Meta::UI::Tabs {

bool TabsPanel::NewLevelComplete = false;

namespace {

void ForgetNewLevelComplete() { TabsPanel::NewLevelComplete = false; }
// The comma expression registers the reset while statics are initialised and gives the constant
// its value; the constant exists only to make that call happen.
const bool tabsPanelFlagRegistered = (StaticRegistries::Add(&ForgetNewLevelComplete), true);

constexpr const char* tabsPanelLogSource = "TabsPanel";

}  // namespace

void TabsPanel::Reflect(Engine::Fields& fields) {
    fields.Field("leaderboardButton", leaderboardButton);
    fields.Field("cardsButton", cardsButton);
}

// Controls are restored only while presenting, so a DisableAll made elsewhere is not undone when
// the panel goes.
void TabsPanel::OnDestroyed() {
    StaticSceneService::OnDestroyed();
    if (presenting) Engine::UiControl::RestoreAll();
}

void TabsPanel::OnFirstFrame() { UnifyNameSizes(); }

void TabsPanel::UnifyNameSizes() const {
    std::vector<Engine::Text*> names;
    for (TabButton* tab : GetEntity().FindAllBelow<TabButton>(true))
        if (Engine::Text* name = tab->NameText()) names.push_back(name);
    if (names.empty()) return;
    float smallest = std::numeric_limits<float>::max();
    // An auto-sized name counts with the size it settled on, any other with its set size: 28 and
    // 24 chosen beside a fixed 30 give 24 for all.
    for (Engine::Text* name : names) smallest = std::min(smallest, name->AutoSize() ? name->ChosenSize() : name->FontSize());
    for (Engine::Text* name : names) {
        // Auto-sizing goes off first, since a name still fitting itself could leave the shared
        // size again; its limits are passed back unchanged.
        name->SetAutoSize(false, name->MinSize(), name->MaxSize());
        name->SetFontSize(smallest);
    }
}

// The check itself leaves NewLevelComplete as it is, also when no tab matches; PresentUnlock
// clears it.
Engine::RoutineHandle TabsPanel::CheckForTabsUnlock() {
    if (!NewLevelComplete || !Progress::PlayerProgress::HasInstance()) return {};
    int completed = Progress::PlayerProgress::Instance().CompletedLevelsCount();
    TabButton* unlocked = nullptr;
    // There is no break, so a later match replaces an earlier one.
    for (TabButton* tab : GetEntity().FindAllBelow<TabButton>(true))
        if (tab->RequiredLevel() == completed) unlocked = tab;
    if (!unlocked) return {};
    return UnlockTabFeature(*unlocked, false);
}

Engine::RoutineHandle TabsPanel::UnlockTabFeature(TabButton& tabToUnlock, bool skipDelay) {
    return Engine::StartRoutine(*this, PresentUnlock(&tabToUnlock, skipDelay));
}

// The tab is held as a Ref and tested again after the waits, because it or the popup may be gone
// by the time the routine resumes.
Engine::Routine TabsPanel::PresentUnlock(Engine::Ref<TabButton> tab, bool skipDelay) {
    co_await Engine::EndOfFrame();
    // Nothing else may start meanwhile: a second presentation, a tab switch, a match.
    Engine::UiControl::DisableAll();
    // Set with no wait after DisableAll, so the panel cannot be destroyed between the two with the
    // controls left off.
    presenting = true;
    if (!skipDelay) co_await Engine::WaitRealSeconds(UnlockDelay);

    Tarvolin::UI::UIController* ui = Global::UIController();
    Engine::Ref<FeatureUnlockScreen> screen = ui ? ui->ShowPopup<FeatureUnlockScreen>() : nullptr;
    if (screen && tab) {
        std::string name = tab->NameText() ? Engine::Utf8::ToUpper(tab->NameText()->GetText()) : std::string();
        screen->SetFeature(tab->Icon() ? tab->Icon()->GetSprite() : nullptr, name, "");
        co_await Engine::WaitRealSeconds(FeatureShowSeconds);
        // Made outside the co_await expression: the compiler destroys a capturing temporary there twice.
        Engine::Wait untilHeld = Engine::Until([screen] { return !screen || Engine::Input::PointerHeld(); });
        // A popup that disappears also ends the wait; otherwise the controls would stay disabled
        // until the next press. A pointer already held ends it at once.
        co_await untilHeld;
        if (screen && screen->RootGroup())
            Engine::UiTweens::Fade(*screen->RootGroup(), 0, FeatureFadeSeconds).SetUnscaled(true);
        // The fade is not awaited itself: this pause of 1.25 s covers its 1 s and leaves a quarter
        // second before the flight.
        co_await Engine::WaitRealSeconds(FeatureFadeWait);
    } else {
        Engine::Log::Error(tabsPanelLogSource, "the feature unlock popup could not be shown: the tab unlocks "
                                               "without it");
    }

    // Reached with or without the popup. Left set, the flag would let the next CheckForTabsUnlock
    // present the same tab again at the same level count.
    NewLevelComplete = false;
    Engine::UiRect* flying = screen ? screen->IconTransform() : nullptr;
    Engine::UiRect* target = tab && tab->Icon() ? Engine::UiRect::Of(tab->Icon()->GetEntity()) : nullptr;
    if (flying && target) {
        const Engine::Canvas* canvas = ui ? ui->MainCanvas() : nullptr;
        float canvasScale = canvas ? canvas->ScaleFactor() : 1.f;
        const Engine::Transform* flyingParent = flying->GetTransform().Parent();
        float parentScale = flyingParent ? flyingParent->LossyScale().x : 1.f;
        // The local scale that gives the icon the target's world scale under its own parent: a
        // target at 1.2 under a parent at 0.5 needs 2.4. A parent scale of zero falls back to 1 to
        // avoid the division.
        float scale = parentScale != 0 ? target->GetTransform().LossyScale().x / parentScale : 1.f;
        Engine::Tween::Scale(flying->GetTransform(), scale, IconFlightSeconds).SetUnscaled(true);
        Engine::UiTweens::Size(*flying, target->Size(), IconFlightSeconds).SetUnscaled(true);
        // The jump works in world units, so the arc is multiplied by the canvas scale: 300 units
        // at 0.5 rise 150. The end point is read once, as the flight starts.
        Engine::Tween::Jump(flying->GetTransform(), target->WorldPosition(), IconFlightHeight * canvasScale,
                            IconFlightSeconds)
            .SetEase(Engine::EEase::Linear)
            .SetUnscaled(true);
        co_await Engine::WaitRealSeconds(IconFlightSeconds);
    }
    if (tab) tab->Unlock();
    if (screen) {
        // The flown icon is switched off before Hide, so it does not lie over the tab's own icon
        // while the popup closes.
        if (Engine::UiRect* icon = screen->IconTransform()) icon->GetEntity().Activate(false);
        screen->Hide();
    }
    Engine::UiControl::RestoreAll();
    presenting = false;
}

}  // namespace Tarvolin::Meta::UI::Tabs
