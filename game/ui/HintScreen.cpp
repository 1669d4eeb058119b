/*
 * Drives the hint window's arrow, text, shadow and looping drag demonstration. SetTarget stores a
 * target and an offset, and OnAfterFrame then runs PlaceArrow so the arrow keeps up with a target
 * that moves. Both SlidePointer overloads turn their two points into canvas positions and pass
 * them to StartSlide, which replaces the sequence held in slide; afterwards they record the end
 * point for SlideEndViewport. The scene parts are references that may be unset, and a part that is
 * unset is skipped.
 */
#include "game/ui/HintScreen.h"

#include "engine/anim/Animator.h"
#include "engine/assets/Fields.h"
#include "engine/core/Entity.h"
#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "engine/tween/Sequence.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiGroup.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/UiTweens.h"
#include "game/ui/UIExtensions.h"
#include "game/ui/common/UITrail.h"

namespace Tarvolin::UI {
namespace {
template <typename T>
void SetShown(const Engine::Ref<T>& part, bool shown) {
    // This switches the whole entity on or off, unlike ToggleArrowVisibility, which changes
    // opacity and leaves the arrow's entity active.
    if (part) part->GetEntity().Activate(shown);
}
}  // namespace

void HintScreen::Reflect(Engine::Fields& fields) {
    fields.Field("shadowImage", shadowImage);
    fields.Field("textRoot", textRoot);
    fields.Field("hintText", hintText);
    fields.Field("arrow", arrow);
    fields.Field("circle", circle);
    fields.Field("pointerAnimator", pointerAnimator);
    fields.Field("handPointer", handPointer);
    fields.Field("trail", trail);
}

void HintScreen::OnCreated() {
    UIScreenBase::OnCreated();
    // Recorded before anything here can move the text, because SetTextOffset shifts the same
    // offset that AttachTextToDefaultPosition later restores.
    if (textRoot) defaultTextPosition = textRoot->Offset();
    SetShown(textRoot, false);
    SetShown(shadowImage, false);
    SetShown(handPointer, false);
    SetShown(circle, false);
}

void HintScreen::OnAfterFrame() { PlaceArrow(); }

void HintScreen::SetTarget(Engine::Entity& value, Engine::Vector2 offset, float angle) {
    target = &value;
    targetOffset = offset;
    // Placed at once, so the arrow does not grow in at the previous target's position while
    // waiting for OnAfterFrame.
    PlaceArrow();
    if (!arrow) return;
    UIExtensions::ScaleAppear(arrow->GetTransform(), AppearingSpeed, nullptr, Engine::EEase::OutBack);
    // An angle of 0 leaves the arrow's present rotation alone, including one set for an earlier
    // target; SetPointerAngle(0) is the call that straightens it.
    if (angle != 0) arrow->GetTransform().SetRotation(angle);
    ToggleArrowVisibility(true);
}

void HintScreen::PlaceArrow() {
    if (!target || !arrow) return;
    if (textAttachedToPointer && !attachmentReported) {
        Engine::Log::Warning("HintScreen", "Not implemented yet: the hint text does not follow the arrow");
        attachmentReported = true;
    }
    // An interface element already has a position the arrow can take directly; a world entity has
    // to be projected through the camera first.
    if (const Engine::UiRect* element = Engine::UiRect::Of(*target)) {
        arrow->SetWorldPosition(element->WorldPosition());
    } else {
        if (!mainCamera) mainCamera = Engine::Camera::Main();
        if (!mainCamera) return;
        arrow->SetWorldPosition(mainCamera->WorldToScreenPoint(target->GetTransform().Position()));
    }
    // The position was rewritten just above, so the offset is added to a fresh base each frame and
    // does not build up.
    arrow->SetOffset(arrow->Offset() + targetOffset);
}

void HintScreen::SetText(const std::string& text) {
    SetShown(textRoot, true);
    if (hintText) hintText->SetText(text);
}

void HintScreen::ToggleArrowVisibility(bool isVisible) {
    if (arrow) arrow->GetEntity().FindOrAdd<Engine::UiGroup>().SetOpacity(isVisible ? 1.f : 0.f);
}

void HintScreen::ToggleShadowVisibility(bool isVisible) { SetShown(shadowImage, isVisible); }

void HintScreen::SetTextOffset(Engine::Vector2 offset) {
    // Offsets add up: two calls with (0, 10) move the text by 20 in all.
    if (textRoot) textRoot->SetOffset(textRoot->Offset() + offset);
}

void HintScreen::SetPointerAngle(float angle) {
    if (arrow) arrow->GetTransform().SetLocalRotation(angle);
}

void HintScreen::AttachTextToDefaultPosition() {
    textAttachedToPointer = false;
    if (!textRoot) return;
    textRoot->SetPivot({0.5f, 1});
    textRoot->SetOffset(defaultTextPosition);
}

void HintScreen::AttachTextToPointer(float anchorY) {
    textAttachedToPointer = true;
    attachmentReported = false;
    if (textRoot) textRoot->SetPivot({0.5f, anchorY});
}

void HintScreen::SlidePointer(Engine::Vector2 startViewport, Engine::Vector2 endViewport) {
    Engine::Canvas* canvas = Engine::UiRect::Of(GetEntity())->GetCanvas();
    if (!canvas) return;
    StartSlide(UIExtensions::ViewportToCanvasPosition(*canvas, startViewport).XY(),
               UIExtensions::ViewportToCanvasPosition(*canvas, endViewport).XY(), true);
    // StartSlide clears slideEndViewport, so it must be set after that call.
    if (slide.IsActive()) slideEndViewport = endViewport;
}

void HintScreen::SlidePointer(const Engine::Entity& from, const Engine::Entity& to) {
    Engine::Canvas* canvas = Engine::UiRect::Of(GetEntity())->GetCanvas();
    if (!canvas) return;
    StartSlide(UIExtensions::WorldToCanvasPosition(*canvas, from.GetTransform().Position()).XY(),
               UIExtensions::WorldToCanvasPosition(*canvas, to.GetTransform().Position()).XY(), false);
    const Engine::Camera* camera = Engine::Camera::Main();
    // Both ends are measured once, at the call; if the entities move later, the loop and this end
    // point stay where they were. Without a main camera the end point stays empty.
    if (slide.IsActive() && camera) slideEndViewport = camera->WorldToViewportPoint(to.GetTransform().Position()).XY();
}

void HintScreen::SetHandShown(bool shown, bool clearTrail) const {
    if (!handPointer) return;
    // Toggles the hand's parent rather than the hand, so whatever else hangs under that parent
    // appears and disappears with it.
    if (Engine::Transform* parent = handPointer->GetTransform().Parent()) parent->GetEntity().Activate(shown);
    if (clearTrail && trail) trail->Clear();
}

void HintScreen::StartSlide(Engine::Vector2 from, Engine::Vector2 to, bool clearTrail) {
    if (!handPointer) {
        Engine::Log::Error("HintScreen", "'" + GetEntity().Name() + "': no handPointer to demonstrate the drag with");
        return;
    }
    // The old loop has to end first, or two sequences would move the same hand.
    slide.Kill();
    slideEndViewport.reset();
    SetShown(circle, true);
    // OnCreated switched the hand's own entity off, so it is switched on here once; from then on
    // SetHandShown works through the parent.
    SetShown(handPointer, true);
    Engine::Sequence chain = Engine::Sequence::Create(*this);
    // Runs at the start of every pass and puts the hand back at the start point before the move
    // begins.
    chain.AppendCallback([this, from, clearTrail] {
        SetHandShown(true, clearTrail);
        if (pointerAnimator) pointerAnimator->Play("Slide");
        if (circle) circle->SetOffset(from);
        if (handPointer) handPointer->SetOffset(from);
    });
    chain.AppendInterval(SlideHideAt);
    chain.AppendCallback([this, clearTrail] { SetHandShown(false, clearTrail); });
    // Pads the pass to its full length: 2.5 - 2.0 leaves the hand hidden for 0.5 seconds.
    chain.AppendInterval(SlideLoopSeconds - SlideHideAt);
    // Inserted at an absolute time, so it runs alongside the intervals: the hand moves from 0.7 to
    // 1.4 seconds, then rests until it hides at 2.0.
    chain.Insert(SlideMoveStart, Engine::UiTweens::Move(*handPointer, to, SlideMoveSeconds).SetEase(Engine::EEase::Linear));
    chain.SetLoops(-1, Engine::ELoopType::Restart);
    slide = chain;
}

}  // namespace Tarvolin::UI
