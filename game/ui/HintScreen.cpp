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
#include "game/ui/UiExtensions.h"
#include "game/ui/UiTrail.h"

namespace Tarvolin::UI {
namespace {
template <typename T>
void SetShown(const Engine::Ref<T>& part, bool shown) {
    if (part) part->GetEntity().SetActive(shown);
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
    if (textRoot) defaultTextPosition = textRoot->AnchoredPosition();
    SetShown(textRoot, false);
    SetShown(shadowImage, false);
    SetShown(handPointer, false);
    SetShown(circle, false);
}

void HintScreen::OnAfterFrame() { PlaceArrow(); }

void HintScreen::SetTarget(Engine::Entity& value, Engine::Vector2 offset, float angle) {
    target = &value;
    targetOffset = offset;
    PlaceArrow();
    if (!arrow) return;
    UiExtensions::ScaleAppear(arrow->GetTransform(), AppearingSpeed, nullptr, Engine::EEase::OutBack);
    if (angle != 0) arrow->GetTransform().SetRotation(angle);
    ToggleArrowVisibility(true);
}

void HintScreen::PlaceArrow() {
    if (!target || !arrow) return;
    if (textAttachedToPointer && !attachmentReported) {
        Engine::Log::Warning("HintScreen", "Not implemented yet: the hint text does not follow the arrow");
        attachmentReported = true;
    }
    if (const Engine::UiRect* element = Engine::UiRect::Of(*target)) {
        arrow->SetWorldPosition(element->WorldPosition());
    } else {
        if (!mainCamera) mainCamera = Engine::Camera::Main();
        if (!mainCamera) return;
        arrow->SetWorldPosition(mainCamera->WorldToScreenPoint(target->GetTransform().Position()));
    }
    arrow->SetAnchoredPosition(arrow->AnchoredPosition() + targetOffset);
}

void HintScreen::SetText(const std::string& text) {
    SetShown(textRoot, true);
    if (hintText) hintText->SetText(text);
}

void HintScreen::ToggleArrowVisibility(bool isVisible) {
    if (arrow) arrow->GetEntity().GetOrAddComponent<Engine::UiGroup>().SetOpacity(isVisible ? 1.f : 0.f);
}

void HintScreen::ToggleShadowVisibility(bool isVisible) { SetShown(shadowImage, isVisible); }

void HintScreen::SetTextOffset(Engine::Vector2 offset) {
    if (textRoot) textRoot->SetAnchoredPosition(textRoot->AnchoredPosition() + offset);
}

void HintScreen::SetPointerAngle(float angle) {
    if (arrow) arrow->GetTransform().SetLocalRotation(angle);
}

void HintScreen::AttachTextToDefaultPosition() {
    textAttachedToPointer = false;
    if (!textRoot) return;
    textRoot->SetPivot({0.5f, 1});
    textRoot->SetAnchoredPosition(defaultTextPosition);
}

void HintScreen::AttachTextToPointer(float anchorY) {
    textAttachedToPointer = true;
    attachmentReported = false;
    if (textRoot) textRoot->SetPivot({0.5f, anchorY});
}

void HintScreen::SlidePointer(Engine::Vector2 startViewport, Engine::Vector2 endViewport) {
    Engine::Canvas* canvas = Engine::UiRect::Of(GetEntity())->GetCanvas();
    if (!canvas) return;
    StartSlide(UiExtensions::ViewportToCanvasPosition(*canvas, startViewport).XY(),
               UiExtensions::ViewportToCanvasPosition(*canvas, endViewport).XY(), true);
}

void HintScreen::SlidePointer(const Engine::Entity& from, const Engine::Entity& to) {
    Engine::Canvas* canvas = Engine::UiRect::Of(GetEntity())->GetCanvas();
    if (!canvas) return;
    StartSlide(UiExtensions::WorldToCanvasPosition(*canvas, from.GetTransform().Position()).XY(),
               UiExtensions::WorldToCanvasPosition(*canvas, to.GetTransform().Position()).XY(), false);
}

void HintScreen::SetHandShown(bool shown, bool clearTrail) const {
    if (!handPointer) return;
    if (Engine::Transform* parent = handPointer->GetTransform().Parent()) parent->GetEntity().SetActive(shown);
    if (clearTrail && trail) trail->Clear();
}

void HintScreen::StartSlide(Engine::Vector2 from, Engine::Vector2 to, bool clearTrail) {
    if (!handPointer) {
        Engine::Log::Error("HintScreen", "'" + GetEntity().Name() + "': no handPointer to demonstrate the drag with");
        return;
    }
    slide.Kill();
    SetShown(circle, true);
    SetShown(handPointer, true);
    Engine::Sequence chain = Engine::Sequence::Create(*this);
    chain.AppendCallback([this, from, clearTrail] {
        SetHandShown(true, clearTrail);
        if (pointerAnimator) pointerAnimator->Play("Slide");
        if (circle) circle->SetAnchoredPosition(from);
        if (handPointer) handPointer->SetAnchoredPosition(from);
    });
    chain.AppendInterval(SlideHideAt);
    chain.AppendCallback([this, clearTrail] { SetHandShown(false, clearTrail); });
    chain.AppendInterval(SlideLoopSeconds - SlideHideAt);
    chain.Insert(SlideMoveStart, Engine::UiTweens::Move(*handPointer, to, SlideMoveSeconds).SetEase(Engine::EEase::Linear));
    chain.SetLoops(-1, Engine::ELoopType::Restart);
    slide = chain;
}

}  // namespace Tarvolin::UI
